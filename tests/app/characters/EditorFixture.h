#pragma once
// The whole app with the character editor on screen, and the gestures a player makes in
// it: taps, typed text and keys through the real event system, the form scrolled to what
// is touched as a finger would. With NOCTAVIS_SCREENS_DIR set, Capture also writes PNGs.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/characters/CharacSlider.h"
#include "app/characters/CreateCharacterScene.h"
#include "app/characters/DeletableCaracInline.h"
#include "app/characters/LocalizedDamageableValueView.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "engine/draw/Canvas.h"
#include "engine/services/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/shell/AppFixture.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools::Testing {

class EditorFixture : public AppFixture {
protected:
    using View = BaseView::NoctavisView;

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

    // Scrolls the form until the element shows, as a finger would, and taps its middle.
    void TapInForm(const Engine::Element& e) {
        Scroll().ScrollToShow(e, 8.f);
        backend().RunFrame();
        TapOn(e);
    }
    void TypeInto(VyrUI::UIElements::VyrInputField* field, const std::string& text) {
        Engine::InputField& input = Must(Must(field).inputField());
        TapInForm(input.element());
        // Select what is there, so the typing replaces it.
        input.SetSelection(0, static_cast<int>(input.text().size()));
        if (text.empty()) backend().PressKey(Engine::KeyCode::Backspace);
        else backend().TypeText(text);
        backend().PressKey(Engine::KeyCode::Return);
    }
    void TypeInto(DeletableCaracInline* row, const std::string& text) {
        Engine::InputField& input = Must(Must(row)._inputField.get());
        TapInForm(input.element());
        input.SetSelection(0, static_cast<int>(input.text().size()));
        if (text.empty()) backend().PressKey(Engine::KeyCode::Backspace);
        else backend().TypeText(text);
        backend().PressKey(Engine::KeyCode::Return);
    }
    // The three fields of a track.
    void TypeTrack(LocalizedDamageableValueView* track, int total, int superficial, int aggravated) {
        TypeInto(Must(track)._totalValue.get(), std::to_string(total));
        TypeInto(track->_superficialValue.get(), std::to_string(superficial));
        TypeInto(track->_aggravatedValue.get(), std::to_string(aggravated));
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
