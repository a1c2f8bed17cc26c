#pragma once
// The whole app with the character editor on screen, and the gestures a player makes in
// it: taps, typed text and keys through the real event system, the form scrolled to what
// is touched as a finger would. With NOCTAVIS_SCREENS_DIR set, Capture also writes PNGs.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/characters/CharacSlider.h"
#include "app/characters/ColorDataForm.h"
#include "app/characters/CreateCharacterScene.h"
#include "app/characters/DeletableCaracInline.h"
#include "app/characters/DiceCharacteristicSlider.h"
#include "app/characters/LocalizedDamageableValueView.h"
#include "app/characters/SelectColor.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/shell/AppFixture.h"
#include "engine/ui/Image.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"
#include "vyrui/Popup/VyrPopupDropdown.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools::Testing {

class EditorFixture : public AppFixture {
protected:
    using View = BaseView::NoctavisView;

    // A test that makes writes fail leaves the storage writable for the next one.
    ~EditorFixture() override { Engine::Storage::SetReadOnly(false); }

    // Files to lay out in the data folder before the app starts.
    void PutFile(const std::string& relative, const std::string& text) const {
        const auto path = Engine::Storage::persistentDataPath() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string FileText(const std::string& relative) const {
        std::ifstream in(Engine::Storage::persistentDataPath() / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool FileExists(const std::string& relative) const {
        return std::filesystem::exists(Engine::Storage::persistentDataPath() / relative);
    }

    // The app started on the roll screen, then the editor opened as the side panel opens it:
    // on a new character.
    void StartOnNewCharacter() {
        Start();
        OpenPanel();
        TapSceneButton(View::CharacterCreation);
        backend().RunFrames(2);
    }
    // The app started, then the editor opened on the stored character of that file.
    void StartOnCharacter(const std::string& fileName) {
        Start();
        auto character = manager().gameDataManager->GetCharacterData(fileName);
        ASSERT_NE(character, nullptr) << fileName;
        auto* editor = dynamic_cast<CreateCharacterScene*>(selection().SetActiveScene(View::CharacterCreation));
        ASSERT_NE(editor, nullptr);
        editor->Inititlize(character);
        backend().RunFrames(2);
    }

    CreateCharacterScene& Editor() { return Must(dynamic_cast<CreateCharacterScene*>(selection().activeView())); }
    bool EditorShown() { return dynamic_cast<CreateCharacterScene*>(selection().activeView()) != nullptr; }
    Engine::ScrollRect& Scroll() { return Must(Editor()._currentScrollRect.get()); }
    GameDataManager& Store() { return *manager().gameDataManager; }

    // Scrolls the view holding the element until it shows, as a finger would, and taps its middle.
    void TapInForm(const Engine::Element& e) {
        if (auto* scroll = e.GetComponentInParent<Engine::ScrollRect>()) scroll->ScrollToShow(e, 8.f);
        backend().RunFrame();
        TapOn(e);
    }
    void TypeInto(VyrUI::UIElements::VyrInputField* field, const std::string& text) {
        Engine::InputField& input = Must(Must(field).inputField());
        TapInForm(input.element());
        // Select what is there, so the typing replaces it.
        input.SetSelection(0, static_cast<int>(input.text().size()));
        if (text.empty())
            backend().PressKey(Engine::KeyCode::Backspace);
        else
            backend().TypeText(text);
        backend().PressKey(Engine::KeyCode::Return);
    }
    void TypeInto(DeletableCaracInline* row, const std::string& text) {
        Engine::InputField& input = Must(Must(row)._inputField.get());
        TapInForm(input.element());
        input.SetSelection(0, static_cast<int>(input.text().size()));
        if (text.empty())
            backend().PressKey(Engine::KeyCode::Backspace);
        else
            backend().TypeText(text);
        backend().PressKey(Engine::KeyCode::Return);
    }
    // The three fields of a track.
    void TypeTrack(LocalizedDamageableValueView* track, int total, int superficial, int aggravated) {
        TypeInto(Must(track)._totalValue.get(), std::to_string(total));
        TypeInto(track->_superficialValue.get(), std::to_string(superficial));
        TypeInto(track->_aggravatedValue.get(), std::to_string(aggravated));
    }
    // Taps the die of that rating on a rating row.
    void TapRating(DiceCharacteristicSlider* slider, int rating) {
        const Engine::Handle<Engine::Image>* dice[] = {&Must(slider)._dice0, &slider->_dice1, &slider->_dice2,
                                                       &slider->_dice3,      &slider->_dice4, &slider->_dice5};
        TapInForm(Must(dice[rating]->get()).element());
    }
    void TapRating(CharacSlider* slider, int rating) {
        TapRating(Must(slider)._diceCharacteristicSlider.get(), rating);
    }
    // Opens a dropdown field's popup, taps the first line whose value passes and confirms.
    void Pick(VyrUI::UIElements::VyrDropDownPopup* field, const std::function<bool(const VyrUI::VyrObject&)>& wanted) {
        TapInForm(Must(Must(field)._button.get()).element());
        backend().RunFrame();
        auto& popup = Must(dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(TopPopup()));
        for (int i = 0; i < popup.lineCount(); ++i) {
            VyrUI::Popup::VyrPopupDropDownValue& line = Must(popup.GetLine(i));
            if (!wanted(line.value())) continue;
            if (auto* scroll = line.element().GetComponentInParent<Engine::ScrollRect>())
                scroll->ScrollToShow(line.element());
            backend().RunFrame();
            TapOn(line.element());
            break;
        }
        TapPopupAnswer(0);
    }
    void Pick(VyrUI::UIElements::VyrDropDownPopup* field, const std::string& value) {
        Pick(field, [&value](const VyrUI::VyrObject& line) { return line.Equals(value); });
    }
    // A colour chooser's custom colour, with that code typed into its hex field.
    void PickCustomColour(SelectColor* chooser, const std::string& code) {
        Pick(Must(chooser)._colorSelection.get(), [](const VyrUI::VyrObject& line) {
            const auto record = line.AsRecord<ColorData>();
            return record && record->colorName == ColorData::CUSTOM_VALUE;
        });
        TypeInto(Must(chooser->_colorDataForm.get())._validateVyrInputField.get(), code);
    }
    void TapSave() {
        TapOn(Must(Editor()._validateButton.get()).element());
        backend().RunFrames(2);
    }
    void TapAddBackground() {
        TapInForm(Must(Editor().addBackgroundButton()).element());
        backend().RunFrame();
    }

    // The popup on top, or nullptr.
    VyrUI::Popup::VyrPopupBase* TopPopup() {
        auto* manager = VyrUI::Popup::VyrPopupManager::Instance();
        if (!manager || manager->GetCurrentPopups().empty()) return nullptr;
        return dynamic_cast<VyrUI::Popup::VyrPopupBase*>(manager->GetCurrentPopups().back());
    }
    std::string PopupTitle() { return Must(Must(TopPopup())._titleText.get()).text(); }
    std::string PopupText() { return Must(Must(TopPopup())._mainText.get()).text(); }
    void TapPopupAnswer(int index) {
        TapOn(Must(Must(TopPopup()).GetButton(index)).element());
        backend().RunFrames(2);
    }
    // "- " and each error's wording, one per line, as the error popup lists them.
    std::string ErrorLines(const std::vector<Engine::LocalizedText>& errors) {
        std::string lines;
        for (const auto& error : errors) lines += (lines.empty() ? "- " : "\n- ") + Wording(error);
        return lines;
    }

    // A frame painted for sure; written as NAME.png into $NOCTAVIS_SCREENS_DIR when set.
    Engine::PixelBuffer Capture(const std::string& name) {
        backend().CaptureFrame();
        Engine::PixelBuffer frame = backend().frame();
        if (const char* folder = std::getenv("NOCTAVIS_SCREENS_DIR")) {
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(Engine::WritePng(frame, std::filesystem::path(folder) / (name + ".png")));
        }
        return frame;
    }

    const SOUITextLocalizeStringCollection& txt() { return ApplicationManager::txt(); }
};

}  // namespace NoctavisTools::Testing
