#pragma once
// The app's side panel: one button per view, in display order, and the version label.

#include <string>
#include <vector>

#include "app/shell/BaseView.h"
#include "app/shell/NoctavisSceneButton.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/VyrSidePanel.h"

namespace NoctavisTools {

class NoctavisVyrSidePanel : public VyrUI::UIElements::VyrSidePanel {
public:
    // The catalogue's version wording and the version, punctuated in the current language.
    static std::string VersionLabel();

    const std::vector<Engine::Handle<NoctavisSceneButton>>& sceneButtons() const { return _noctavisSceneButtons; }

    // Editor fields.
    Engine::Handle<Engine::Element> _sceneButtonsParent;
    Engine::Template _noctavisSceneButtonPrefab;
    std::vector<BaseView::NoctavisView> _buttonsToSpawn;
    Engine::Handle<Engine::Element> _sideBarBottomSpace;
    Engine::Handle<Engine::Label> _appVersionText;

protected:
    void Awake() override;
    // Escape toggles the panel only when no popup is shown and none was in the last frame:
    // the Escape that answers a popup does not also slide the menu open behind it.
    // While the panel shows, the button of the view on screen is marked.
    void Update() override;

private:
    Engine::Routine VersionRoutine();
    void SetVersionText();
    void MarkActiveView();

    std::vector<Engine::Handle<NoctavisSceneButton>> _noctavisSceneButtons;
    Engine::Localization::Subscription _languageSubscription;
    bool _popupShownLastFrame = false;
};

}  // namespace NoctavisTools
