/*
 * Drives the settings screen as a user would and reads back what it shows and writes to disk.
 * Tests put their files in the data folder first, then OpenSettings starts the app and reaches the
 * scene. The accessors walk down from the active view on every call, so they hold only while the
 * settings scene is that view. Taps, typing and dropdown choices first wheel their target into the
 * scroll view, while popups lie outside it and are tapped directly. Frames run after the inputs,
 * so that the next step sees their effect.
 */
#pragma once
// The app on the headless backend with the settings screen opened from the side panel,
// and the taps, scrolls and typing that reach its parts through the real event system.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/characters/ColorDataForm.h"
#include "app/characters/ExtendButton.h"
#include "app/characters/SelectColor.h"
#include "app/themes/ApplicationDataScene.h"
#include "app/themes/SelectTheme.h"
#include "app/themes/ThemeDataForm.h"
#include "engine/services/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/PopupQueries.h"
#include "tests/app/shell/AppFixture.h"
#include "vyrui/Popup/VyrButton.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"
#include "vyrui/Popup/VyrPopupDropdown.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/SimpleButtonView.h"

namespace NoctavisTools::Testing {

class SettingsFixture : public AppFixture {
protected:
    // The read-only switch belongs to Storage as a whole, not to one test, so it is reset here;
    // otherwise a test that turned it on would block the writes of the next.
    ~SettingsFixture() override { Engine::Storage::SetReadOnly(false); }

    // A file in the data folder, written before the app starts.
    void Put(const std::string& relative, const std::string& text) {
        const auto path = Engine::Storage::persistentDataPath() / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Put returns. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Get(const std::string& relative) {
        // A file that does not exist reads as empty text, so use Exists to tell it from an empty
        // one.
        std::ifstream in(Engine::Storage::persistentDataPath() / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& relative) {
        return std::filesystem::exists(Engine::Storage::persistentDataPath() / relative);
    }
    // The files of the theme folder, sorted.
    std::vector<std::string> ThemeFiles() {
        std::vector<std::string> names;
        const auto folder = Engine::Storage::persistentDataPath() / "Theme";
        // Iterating over a folder that does not exist would throw; here it gives an empty list.
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // `extra` lands just before the closing brace, so it needs its own leading comma, as in
    // ,"key":1. Both arguments are pasted in without escaping, so a quote in the name would break
    // the JSON.
    static std::string ThemeFile(const std::string& name, const std::string& extra = "") {
        return R"({"dataType":"Theme","applicationThemeType":"AppTheme","name":")" + name +
               R"(","mainFont":"V5Text","titleFont":"V5Title","primaryColor":[1,1,1,1],"primaryOnColorText":[0,0,0,1])" +
               extra + "}";
    }
    static std::string SettingsFile(const std::string& activeTheme, const std::string& extra = "") {
        return R"({"saveVersion":1,"dataType":"Application","applicationType":"NoctavisTools","activeTheme":")" +
               activeTheme + "\"" + extra + "}";
    }

    // Starts the app and opens the settings through the side panel.
    void OpenSettings() {
        Start();
        OpenPanel();
        TapSceneButton(BaseView::NoctavisView::ApplicationData);
        backend().RunFrames(3);
        // A failed ASSERT leaves only this function; the test body that called it still goes on.
        ASSERT_NE(dynamic_cast<ApplicationDataScene*>(&activeView()), nullptr);
    }

    GameDataManager& store() { return Must(manager().gameDataManager.get()); }
    ApplicationDataScene& scene() { return Must(dynamic_cast<ApplicationDataScene*>(&activeView())); }
    SelectTheme& section() { return Must(scene()._applicationTheme.get()); }
    ThemeDataForm& form() { return Must(section()._themeDataForm.get()); }
    VyrUI::UIElements::LocalizedVyrDropDownPopup& themeSelection() { return Must(section()._themeSelection.get()); }
    Engine::ScrollRect& scroll() { return Must(Find("Screen/Views/ApplicationDataScene/Scroll").GetComponent<Engine::ScrollRect>()); }

    // Wheels the scroll view until `e` lies inside it.
    void ScrollTo(const Engine::Element& e) {
        if (!e.IsChildOf(scroll().element())) return;  // the save bar, a popup
        const Engine::Rect view = scroll().element().screenRect();
        // The rectangle is read again on each turn because the content moves under the wheel. The
        // limit ends the loop for an element that never fits, such as one taller than the view.
        for (int i = 0; i < 200; ++i) {
            const Engine::Rect r = e.screenRect();
            if (r.y >= view.y && r.y + r.height <= view.y + view.height) return;
            // With a view from 100 to 500, an element from 480 to 540 ends too low and gets -1;
            // one that starts at 80 gets +1.
            const float notches = r.y < view.y ? 1.f : -1.f;
            backend().Scroll(view.center(), {0.f, notches});
            backend().RunFrame();
        }
        ADD_FAILURE() << "could not scroll to " << e.name;
    }
    void Tap(const Engine::Element& e) {
        ScrollTo(e);
        TapOn(e);
        backend().RunFrames(2);
    }
    void Tap(const Engine::Component& c) { Tap(c.element()); }
    // Focuses a field with a tap, selects what it holds and types `text` over it.
    void Type(const VyrUI::UIElements::VyrInputField& field, const std::string& text) {
        Tap(Must(field.inputField()).element());
        backend().PressKey(Engine::KeyCode::A, Engine::MODIFIER_CTRL);
        // Typing an empty text would leave the selected content in place, so it is deleted with a
        // key press instead.
        if (text.empty()) backend().PressKey(Engine::KeyCode::Backspace);
        else backend().TypeText(text);
        backend().PressKey(Engine::KeyCode::Return);
        backend().RunFrame();
    }

    // Unfolds the theme form with its extend button.
    void UnfoldThemeForm() {
        ExtendButton& extend = Must(section()._extendButton.get());
        // A form that is already extended is not tapped, so calling this twice leaves it unfolded.
        if (!extend.extended()) Tap(extend);
        backend().RunSeconds(0.3);
    }
    void Save() {
        Tap(Must(scene()._validateButton.get()));
        backend().RunFrames(2);
    }

    static VyrUI::Popup::VyrPopupBase* TopPopup() { return PopupQueries::TopPopup(); }
    // Takes a pointer to a label member, so that title and body share one null check. "<no popup>"
    // also comes back when the popup is there but lacks that label.
    static std::string PopupText(const Engine::Handle<Engine::Label> VyrUI::Popup::VyrPopupBase::*label) {
        auto* popup = TopPopup();
        return popup && (popup->*label) ? (popup->*label)->text() : "<no popup>";
    }
    static std::string PopupTitle() { return PopupText(&VyrUI::Popup::VyrPopupBase::_titleText); }
    static std::string PopupBody() { return PopupText(&VyrUI::Popup::VyrPopupBase::_mainText); }
    void TapPopupAnswer(int index) {
        auto* popup = TopPopup();
        Engine::Button* button = popup ? popup->GetButton(index) : nullptr;
        if (!button) {
            ADD_FAILURE() << "no popup answer " << index;
            return;
        }
        TapOn(button->element());
        backend().RunFrames(3);
    }
    // The error list a popup shows: "- " + wording per line.
    std::string ErrorLines(const std::vector<Engine::LocalizedText>& errors) {
        std::string body;
        // Two errors give "- first", a line break and "- second", with none at the end; an empty
        // list gives an empty text.
        for (const auto& error : errors) body += (body.empty() ? "- " : "\n- ") + Wording(error);
        return body;
    }

    // Opens a dropdown, taps the line that shows `text` and confirms.
    void Choose(VyrUI::UIElements::VyrDropDownPopup& dropdown, const std::string& text) {
        Tap(Must(dropdown._button.get()));
        const std::vector<std::string> lines = PopupQueries::TopLines();
        // The position among the shown texts is used as the index for GetLine, so both must keep
        // the same order. If two lines share a text, the first is taken.
        const auto found = std::find(lines.begin(), lines.end(), text);
        ASSERT_NE(found, lines.end()) << "no line " << text;
        auto* popup = dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(TopPopup());
        TapOn(Must(Must(popup).GetLine(static_cast<int>(found - lines.begin()))).element());
        backend().RunFrame();
        // Answer 0 is the one that confirms; tapping the line alone only selects it.
        TapPopupAnswer(0);
    }
    // The texts of a dropdown's entries, as the popup shows them.
    std::vector<std::string> EntryTexts(VyrUI::UIElements::VyrDropDownPopup& dropdown) {
        Tap(Must(dropdown._button.get()));
        const std::vector<std::string> texts = PopupQueries::TopLines();
        // Leaves through the second answer, not the confirming one. The texts are read before
        // this, while the popup is still on top.
        TapPopupAnswer(1);
        return texts;
    }
    std::string Caption(const VyrUI::UIElements::VyrDropDownPopup& dropdown) {
        return dropdown._buttontext ? dropdown._buttontext->text() : "<no caption>";
    }
    ThemeLocalizedValidateVyrInputField& ColorField(ThemeData::ThemeDataColor slot) {
        // COLOR_FIELDS pairs each slot with a pointer to a form member, which is applied here to
        // the form now on screen.
        for (const auto& color : ThemeDataForm::COLOR_FIELDS)
            if (color.slot == slot) return Must((form().*color.field).get());
        // The function returns a reference, so a slot without a field has nothing to give back and
        // ends in Must with a null pointer.
        return Must<ThemeLocalizedValidateVyrInputField>(nullptr);
    }
    ThemeLocalizedValidateVyrInputField& NameField() { return Must(form()._themeNameInputField.get()); }
};

}  // namespace NoctavisTools::Testing
