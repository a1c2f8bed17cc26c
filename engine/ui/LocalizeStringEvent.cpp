/*
 * Writes a localized wording into a label and passes it to listeners. Enabling, a new reference, a
 * new target and a change of locale all lead to RefreshString, which does nothing while disabled
 * or without a reference. The subscription is held only while enabled, and the refresh in OnEnable
 * catches up on a change missed before it.
 */
#include "engine/ui/LocalizeStringEvent.h"

#include "engine/ui/Label.h"

namespace Engine {

namespace {
Localization* g_localization = nullptr;
}

Localization& LocalizeStringEvent::localization() { return g_localization ? *g_localization : Localization::Instance(); }

void LocalizeStringEvent::SetLocalization(Localization* service) { g_localization = service; }

void LocalizeStringEvent::SetStringReference(const LocalizedText& text) {
    _reference = text;
    RefreshString();
}

void LocalizeStringEvent::SetTarget(Label* label) {
    _target = label;
    RefreshString();
}

void LocalizeStringEvent::RefreshString() {
    if (!isActiveAndEnabled() || _reference.IsEmpty()) return;
    std::string wording = localization().GetString(_reference);
    if (Label* label = _target.get()) label->SetText(wording);
    // Listeners get the wording even when there is no label to write to.
    onUpdateString.Invoke(wording);
}

void LocalizeStringEvent::Awake() {
    // A target given before Awake is kept.
    if (!_target) _target = GetComponent<Label>();
}

void LocalizeStringEvent::OnEnable() {
    _subscription = localization().AddSelectedLocaleChangedListener(
        Guarded(*this, [this](const LanguageLocale&) { RefreshString(); }));
    RefreshString();
}

void LocalizeStringEvent::OnDisable() { _subscription.Reset(); }

void LocalizeStringEvent::OnDestroy() {
    _subscription.Reset();
    onUpdateString.RemoveAllListeners();
}

}  // namespace Engine
