/*
 * Builds a popup's content from the caller's data and turns a press into one answer. Initialize
 * fills the texts and asks the popup manager for a button per answer; taps and keys both pass
 * through VyrButton::OnClick to OnButtonClicked, which runs the answer's callback and closes the
 * popup. The manager must therefore exist before Initialize is called.
 */
#include "vyrui/Popup/VyrPopupBase.h"

#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "vyrui/Popup/VyrButton.h"
#include "vyrui/Popup/VyrPopupManager.h"

namespace VyrUI::Popup {

bool VyrPopupBase::Initialize(IPopupListener* listener, Skin skin, const std::optional<std::string>& title,
                              const std::optional<std::string>& text, const VyrButtonDataList& vyrButtons) {
    _popupListeners.AddListener(listener);
    ApplySyte(skin);
    if (title) SetTitle(*title);
    if (text) SetMain(*text);
    // Runs after the texts are set, since it reads the label itself: a template text kept because
    // none was given counts as content.
    UpdateMainTextActiveState();
    _buttons.clear();
    VyrPopupManager* manager = VyrPopupManager::Instance();
    if (!manager) {
        Engine::Log::Error("VyrPopupBase : no popup manager to make the answer buttons of " + element().name);
        return false;
    }
    auto onClick = Engine::Guarded(*this, [this](const VyrButtonData& answer) { OnButtonClicked(answer); });
    for (const VyrButtonDataPtr& answer : vyrButtons) {
        // Null answers take no index: for answers A, null, B, GetButton(1) is B's button.
        if (!answer) continue;
        VyrButton* button = manager->CreateButtonPrefab(answer->buttonType, _buttonParent.get());
        if (!button) return false;
        button->Initialize(onClick, answer, true);
        _buttons.emplace_back(button->_button.get());
        // When several answers carry the same key flag, the last one gets the key.
        if (answer->isEnterButton) _onEnterButton = button;
        if (answer->isEscapeButton) _onCloseButton = button;
    }
    // Comes last, as it can only enable buttons already in _buttons. After an early return above,
    // a new popup still has _canValidate false and ignores its answers.
    SetCanValidate(true);
    return true;
}

void VyrPopupBase::SetTitle(const std::string& text) {
    if (Engine::Label* label = _titleText.get()) label->SetText(text);
}

void VyrPopupBase::SetMain(const std::string& text) {
    if (Engine::Label* label = _mainText.get()) label->SetText(text);
}

void VyrPopupBase::UpdateMainTextActiveState() {
    Engine::Label* label = _mainText.get();
    if (label && label->text().empty()) label->element().SetActive(false);
}

void VyrPopupBase::ApplySyte(Skin skin) {
    Engine::Image* band = _topPanel.get();
    if (!band) return;
    switch (skin) {
        case Skin::Default: band->SetColor({0.f, 1.f, 1.f, 1.f}); break;
        case Skin::Success: band->SetColor({0.f, 1.f, 0.f, 1.f}); break;
        case Skin::Warning: band->SetColor({1.f, 0.9215686f, 0.01568628f, 1.f}); break;
        case Skin::Error: band->SetColor({1.f, 0.f, 0.f, 1.f}); break;
    }
}

void VyrPopupBase::SetCanValidate(bool value) {
    _canValidate = value;
    for (const auto& button : _buttons)
        if (button) button->SetInteractable(value);
}

void VyrPopupBase::OnButtonClicked(const VyrButtonData& vyrButtonData) {
    if (!_canValidate || _answered || closing()) return;
    // Set before the callback runs, so a second press during it, for example from a nested key
    // event, cannot answer again.
    _answered = true;
    // An owner that is gone must not be called into: its popup just goes away.
    if (ownerAlive() && vyrButtonData.buttonCallback) vyrButtonData.buttonCallback(callbackData());
    // If the callback has already closed the popup, this call returns at once.
    Close();
}

void VyrPopupBase::Close() {
    if (closing()) return;
    // Taps are cut off before the close listeners run, because the element is only destroyed after
    // them.
    for (const auto& button : _buttons)
        if (button) button->onClick.RemoveAllListeners();
    VyrPopup::Close();
}

void VyrPopupBase::OnKeybordEvent(Engine::KeyCode keyCode) {
    if (keyCode == Engine::KeyCode::KeypadEnter || keyCode == Engine::KeyCode::Return) {
        // Goes through the same OnClick as a tap, so the checks in OnButtonClicked hold for keys
        // too. Without an answer for the key, nothing happens.
        if (VyrButton* button = _onEnterButton.get()) button->OnClick();
    } else if (keyCode == Engine::KeyCode::Escape) {
        if (VyrButton* button = _onCloseButton.get()) button->OnClick();
    }
}

Engine::Button* VyrPopupBase::GetButton(int index) const {
    if (index < 0 || index >= buttonCount()) {
        Engine::Log::Error("Index : " + std::to_string(index) + " not in range");
        return nullptr;
    }
    return _buttons[static_cast<size_t>(index)].get();
}

std::string VyrPopupInput::inputText() const { return _inputField ? _inputField->text() : std::string(); }

}  // namespace VyrUI::Popup
