/*
 * Joins a toolkit button to one popup answer. Initialize stores the callback and the answer and
 * starts listening; a tap, or a key routed by the popup, then ends in OnClick, which hands the
 * stored answer to the stored callback. The localised variant differs only in how the caption is
 * set.
 */
#include "vyrui/Popup/VyrButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::Popup {

bool VyrButton::interactible() const { return _button && _button->interactable(); }

void VyrButton::Initialize(ClickCallback onClick, VyrButtonDataPtr vyrButtonData, bool /*interactible*/) {
    _onClick = std::move(onClick);
    _vyrButtonData = std::move(vyrButtonData);
    if (_vyrButtonData && _vyrButtonData->text()) SetText(*_vyrButtonData->text());
    _clickListener.Listen(_button.get(), *this, [this] { OnClick(); });
}

void VyrButton::SetText(const std::string& text) {
    if (Engine::Label* label = _text.get()) label->SetText(text);
}

void VyrButton::SetInteractible(bool value) {
    if (Engine::Button* button = _button.get()) button->SetInteractable(value);
}

void VyrButton::OnClick() {
    // A press before Initialize, or without an answer, does nothing. The interactable flag is not
    // tested here, so a key can get this far on a disabled button; the popup's OnButtonClicked
    // turns it away.
    if (!_onClick || !_vyrButtonData) return;
    // The answer stays alive even if the callback drops every other reference to it.
    VyrButtonDataPtr answer = _vyrButtonData;
    // Called through a copy, so the function being run survives if the callback replaces _onClick
    // or destroys this button.
    ClickCallback onClick = _onClick;
    onClick(*answer);
}

void VyrButton::OnDestroy() { _clickListener.Stop(); }

}  // namespace VyrUI::Popup

namespace VyrUI::Popup::Localized {

void LocalizedVyrButton::Initialize(ClickCallback onClick, VyrButtonDataPtr vyrButtonData, bool interactible) {
    // An answer with a localised caption holds no plain text, so the base Initialize below skips
    // SetText and the binder's caption stays.
    if (auto* localized = dynamic_cast<const LocalizedVyrButtonData*>(vyrButtonData.get());
        localized && !localized->localizedText.IsEmpty())
        SetLocalizedTitle(localized->localizedText);
    VyrButton::Initialize(std::move(onClick), std::move(vyrButtonData), interactible);
}

void LocalizedVyrButton::SetText(const std::string& text) {
    UIElements::SetPlainTitle(_localizeTitle.get(), _text.get(), text);
}

void LocalizedVyrButton::SetLocalizedTitle(const Engine::LocalizedText& localizedText) {
    UIElements::SetLocalizedTitle(_localizeTitle.get(), localizedText);
}

}  // namespace VyrUI::Popup::Localized
