#pragma once
// Names the view shown in the window's title, in the player's language
// ("NoctavisTools — Dice roller"), following view switches and language changes.

#include "app/shell/BaseSceneSelection.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/Localization.h"

namespace NoctavisTools {

class ViewWindowTitle : public Engine::Component {
public:
    // Editor field: the switcher whose view is named.
    Engine::Handle<BaseSceneSelection> _selection;

protected:
    void Awake() override;

private:
    void ShowTitle();

    BaseSceneSelection::ViewListeners::Subscription _viewSubscription;
    Engine::Localization::Subscription _languageSubscription;
};

}  // namespace NoctavisTools
