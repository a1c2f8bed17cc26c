/*
 * Routes a toolkit button's click to a callback list held in an optional. Initialize creates the
 * list and attaches the click listener; after that, real and simulated clicks both end in OnClick.
 * OnDestroy empties the list and stops listening. The localised view reuses all of this and
 * changes only how the caption is written.
 */
#include "vyrui/UIElements/SimpleButtonView.h"

#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace VyrUI::UIElements {

void SimpleButtonView::Initialize(const std::optional<std::string>& text, Callback callback) {
    if (text) SetText(*text);
    // A second call would replace the list, dropping the callbacks added so far.
    _callback.emplace();
    if (callback) _callback->AddListener(std::move(callback));
    _clickListener.Listen(_button.get(), *this, [this] { OnClick(); });
}

void SimpleButtonView::SetText(const std::string& text) {
    if (Engine::Label* label = _text.get()) label->SetText(text);
}

void SimpleButtonView::SetInteractible(bool interactible) {
    if (Engine::Button* button = _button.get()) button->SetInteractable(interactible);
}

Engine::ListenerId SimpleButtonView::AddListener(Callback callback) {
    if (!_callback) {
        Engine::Log::Warning("SimpleButtonView : listener added before Initialize on " + element().name);
        return 0;
    }
    return _callback->AddListener(std::move(callback));
}

void SimpleButtonView::RemoveListener(Engine::ListenerId callback) {
    if (_callback) _callback->RemoveListener(callback);
}

void SimpleButtonView::RemoveAllListener() {
    if (_callback) _callback->RemoveAllListeners();
}

// Interactability is kept by the button and not tested here, so the callbacks run even when it is
// off.
void SimpleButtonView::SimulateClick() { OnClick(); }

void SimpleButtonView::OnClick() {
    if (_callback) _callback->Invoke();
}

void SimpleButtonView::OnDestroy() {
    RemoveAllListener();
    _clickListener.Stop();
}

void LocalizedSimpleButtonView::Initialize(const Engine::LocalizedText& localizedText, Callback callback) {
    if (!localizedText.IsEmpty()) SetLocalizedTitle(localizedText);
    // Passing no text matters: the base would otherwise call the virtual SetText, which switches
    // off the binder just enabled.
    SimpleButtonView::Initialize(std::nullopt, std::move(callback));
}

void LocalizedSimpleButtonView::SetText(const std::string& title) {
    SetPlainTitle(_localizeTitle.get(), _text.get(), title);
}

void LocalizedSimpleButtonView::SetLocalizedTitle(const Engine::LocalizedText& localizedText) {
    UIElements::SetLocalizedTitle(_localizeTitle.get(), localizedText);
}

}  // namespace VyrUI::UIElements
