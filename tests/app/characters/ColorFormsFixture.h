/*
 * Builds one screen on the headless backend, with a themed column into which a test puts a colour
 * chooser or a dice form, and offers helpers that use those forms as a person would. Input goes
 * through the backend as taps and keys; the answers are read back from captions, the hex field,
 * the popup manager's top popup and the painted frame. Taps aim at screen rectangles, so a frame
 * has to run between a change of layout and the next tap. Choosing a colour therefore goes: frame,
 * tap the dropdown, find the line, tap it, tap the confirming answer.
 */
#pragma once
// The colour forms in a themed column on the headless backend, with the app's root
// service object over a fresh data folder, the themed popup manager and the real
// string tables. Dropdowns are answered and codes typed through the event system.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/characters/ColorDataForm.h"
#include "app/characters/ColorFormTemplates.h"
#include "app/characters/CustomiseDiceForm.h"
#include "app/characters/SelectColor.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ThemePopups.h"
#include "app/themes/ThemedParts.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/draw/Canvas.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/engine/ui/UITest.h"
#include "tests/vyrui/MustHave.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"
#include "vyrui/Popup/VyrPopupDropdown.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

namespace NoctavisTools::Testing {

// The object, or a test failure (as an exception) when it is missing.
using VyrUITest::Must;
using Engine::Testing::NearColor;

using ColorList = std::vector<std::shared_ptr<ColorData>>;

// Wraps a colour in a shared record, the form in which ColorList holds its entries.
inline std::shared_ptr<ColorData> Record(ColorData cd) { return std::make_shared<ColorData>(std::move(cd)); }
inline std::shared_ptr<ColorData> Custom(Engine::Color color) { return Record(ColorData(color)); }

// GoogleTest makes a new fixture object for each test, so the constructor and destructor are the
// set-up and tear-down, and no form or popup object is carried over.
class ColorFormsFixture : public ::testing::Test {
protected:
    ColorFormsFixture() {
        // The data path and the localization are set before InitializeData, so the services start
        // on the temporary folder and with a language selected.
        Engine::Storage::SetPersistentDataPath(_folder.path());
        Engine::LocalizeStringEvent::SetLocalization(&localization);
        SelectLanguage("en");
        _app._applicationThemeData = &world.CreateRoot("Services").AddComponent<ApplicationThemeData>();
        _app.InitializeData();

        Engine::Element& screen = world.CreateRoot("Screen");
        screen.Stretch();
        ThemedImage(screen, ThemeData::ThemeDataColor::secondaryColor);
        Must(screen.GetComponent<ApplyColorToImage>()).SetColor(ThemeData::ThemeDataColor::secondaryColor);
        column = &screen.AddChild("Column");
        column->Stretch();
        auto& group = column->AddComponent<Engine::VerticalLayoutGroup>();
        group.SetPadding({16.f, 16.f, 16.f, 16.f});
        group.SetSpacing(12.f);
        // Children take the column's full width but keep their own height, so forms stack from the
        // top instead of sharing out the spare height.
        group.SetChildControlSize(true, true);
        group.SetChildForceExpand(true, false);
        Engine::Element& popups = world.CreateRoot("Popups");
        popups.Stretch();  // popups size their cards to the screen
        BuildThemePopupManager(popups);
        // Gives the screen and the popup layer a first layout before a test adds a form.
        backend.RunFrame();
    }
    ~ColorFormsFixture() override {
        // The body runs before the members are destroyed, so the static pointer is cleared while
        // the localization it points to still exists. Left set, it would dangle into the next
        // test.
        Engine::LocalizeStringEvent::SetLocalization(nullptr);
        Engine::Storage::SetPersistentDataPath({});
    }

    GameDataManager& store() { return Must(_app.gameDataManager.get()); }
    // A code without a locale ends in the exception from Must, not in a silent stay on the old
    // language.
    void SelectLanguage(const char* code) { localization.SetSelectedLocale(Must(localization.FindLocale(code))); }
    std::string Wording(const Engine::LocalizedText& text) { return localization.GetString(text); }
    static const SOUITextLocalizeStringCollection& txt() { return ApplicationManager::txt(); }

    // The chooser comes back laid out but without colours; the test calls Initialize on it. Its
    // element belongs to the column, so the reference lasts only until that element is destroyed.
    SelectColor& MakeSelectColor() {
        auto& select = Must(BuildSelectColor(*column).GetComponent<SelectColor>());
        backend.RunFrame();
        return select;
    }
    CustomiseDiceForm& MakeDiceForm() {
        auto& form = Must(BuildCustomiseDiceForm(*column).GetComponent<CustomiseDiceForm>());
        backend.RunFrame();
        return form;
    }

    // --- input ---
    void Tap(const Engine::Element& element) { backend.Tap(element.screenRect().center()); }
    void Open(const VyrUI::UIElements::VyrDropDownPopup& dropdown) {
        backend.RunFrame();  // the layout of the last change
        Tap(Must(dropdown._button).element());
    }
    void Open(const SelectColor& select) { Open(Must(select._colorSelection)); }
    // Opens the dropdown, taps the line with that text and confirms.
    void Choose(const VyrUI::UIElements::VyrDropDownPopup& dropdown, const std::string& line) {
        Open(dropdown);
        // The texts are in line order, so a position found here is also the index that TapLine
        // needs. With repeated texts the first one is taken.
        const std::vector<std::string> lines = Lines();
        const auto found = std::find(lines.begin(), lines.end(), line);
        // This assertion returns from Choose alone: the test goes on, with the popup still open.
        ASSERT_NE(found, lines.end()) << "no line " << line;
        TapLine(static_cast<int>(found - lines.begin()));
        TapAnswer(0);
    }
    void Choose(const SelectColor& select, const std::string& line) { Choose(Must(select._colorSelection), line); }
    // Replaces the hex field's text by typing (an empty text deletes it).
    void TypeCode(const SelectColor& select, const std::string& code) {
        backend.RunFrame();
        Engine::InputField& field = CodeField(select);
        Tap(field.element());
        // Selecting the whole text makes the typed code replace it. Typing an empty string would
        // leave the selection in place, hence the Backspace for an empty code.
        backend.PressKey(Engine::KeyCode::A, Engine::MODIFIER_CTRL);
        if (code.empty()) backend.PressKey(Engine::KeyCode::Backspace);
        else backend.TypeText(code);
        backend.RunFrame();
    }
    static Engine::InputField& CodeField(const SelectColor& select) {
        return Must(Must(Must(select._colorDataForm)._validateVyrInputField).inputField());
    }
    static std::string Code(const SelectColor& select) { return CodeField(select).text(); }
    // Takes the parents into account: a form that is itself active counts as hidden under an
    // inactive element.
    static bool CodeShown(const SelectColor& select) {
        return Must(select._colorDataForm).element().activeInHierarchy();
    }
    static std::string Caption(const VyrUI::UIElements::VyrDropDownPopup& dropdown) {
        return Must(dropdown._buttontext).text();
    }
    static std::string Caption(const SelectColor& select) { return Caption(Must(select._colorSelection)); }

    // --- the dropdown popup on top ---
    static int OpenPopups() { return VyrUI::Popup::VyrPopupManager::currentlyShownPopupNumber(); }
    // Null in three cases: no manager, no open popup, or a last popup of another kind than a
    // dropdown.
    static VyrUI::Popup::VyrPopupDropdown* TopPopup() {
        auto* manager = VyrUI::Popup::VyrPopupManager::Instance();
        if (!manager || manager->GetCurrentPopups().empty()) return nullptr;
        return dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(manager->GetCurrentPopups().back());
    }
    static std::vector<std::string> Lines() {
        std::vector<std::string> texts;
        auto* popup = TopPopup();
        for (int i = 0; popup && i < popup->lineCount(); ++i) {
            auto* line = dynamic_cast<VyrUI::Popup::VyrPopupDropdownValueText*>(popup->GetLine(i));
            // A line of another type still gets an entry, so the positions in the result stay
            // equal to the popup's line indices.
            texts.push_back(line && line->_text ? line->_text->text() : "<no text>");
        }
        return texts;
    }
    // Does nothing when the popup or the line is missing, and runs no frame itself; TapAnswer does
    // that afterwards.
    void TapLine(int index) {
        auto* popup = TopPopup();
        if (auto* line = popup ? popup->GetLine(index) : nullptr) Tap(line->element());
    }
    void TapAnswer(int index) {
        auto* popup = TopPopup();
        if (Engine::Button* button = popup ? popup->GetButton(index) : nullptr) Tap(button->element());
        backend.RunFrame();
    }

    // --- pixels ---
    // The colour painted at a point given in fractions of the element's rectangle.
    Engine::Color PixelIn(const Engine::Element& element, float fx, float fy) {
        backend.CaptureFrame();
        const Engine::Rect r = element.screenRect();
        Engine::Canvas canvas(backend.frame());
        // For a rectangle at x 100 with width 40, fx 0.25 reads column 110. The cast cuts off the
        // fraction, and fx 1 gives the column just past the right edge.
        return canvas.ColorAt(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
    }
    // Writes the frame as <name>.png into $NOCTAVIS_SCREENS_DIR when it is set.
    void Capture(const std::string& name) {
        // The frame is drawn even when no folder is set, so a test paints the same with and
        // without the variable.
        backend.CaptureFrame();
        const char* folder = std::getenv("NOCTAVIS_SCREENS_DIR");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Engine::WritePng(backend.frame(), std::filesystem::path(folder) / (name + ".png")));
    }

private:
    TempFolder _folder;  // made before the store and removed after it
    ApplicationManager _app;

protected:
    Engine::LogCapture log;
    Engine::Localization localization{Engine::AssetPath::Of("strings")};
    // Declared before the backend and the UI system, which are built on it, and so destroyed after
    // them.
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Engine::UISystem ui{world};
    Engine::Element* column = nullptr;
};

}  // namespace NoctavisTools::Testing
