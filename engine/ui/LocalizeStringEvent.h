#pragma once
// Keeps a label showing the current wording of a LocalizedText: while enabled it writes
// the wording into its label (the one on its element unless another is given), and again
// after every language change. Disabling it leaves the label as it is; destroying it
// stops listening.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/Localization.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Label;

class LocalizeStringEvent : public Component {
public:
    const LocalizedText& stringReference() const { return _reference; }
    // Sets the entry and, when enabled, shows it at once.
    void SetStringReference(const LocalizedText& text);
    // Writes the current wording into the label now (when enabled).
    void RefreshString();

    Label* target() const { return _target.get(); }
    void SetTarget(Label* label);

    // Raised with each wording written.
    UIEvent<std::string> onUpdateString;

    // The service every binder reads (Localization::Instance() unless replaced; nullptr restores it).
    static Localization& localization();
    static void SetLocalization(Localization* service);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LocalizedText _reference;
    Handle<Label> _target;
    Localization::Subscription _subscription;
};

}  // namespace Engine
