#pragma once
// The app's one screen as templates: the root service object with the theme holder and
// the sound service, the background, the view container with the view switcher, the top
// bar and the side panel; and the templates of the shell's own views. The views the
// switcher shows come from the caller (the composition root in app/main/views).

#include <vector>

#include "app/shell/BaseSceneSelection.h"
#include "app/shell/BaseView.h"
#include "engine/core/World.h"
#include "engine/services/LocalizedText.h"

namespace NoctavisTools {

struct ApplicationScreenOptions {
    BaseView::NoctavisView startView = BaseView::NoctavisView::V5Roll2D;
    // Seconds of a full side-panel slide.
    float sidePanelAnimationTime = 0.25f;
    // The view switcher's templates, one per identifier.
    std::vector<BaseSceneSelection::ViewPrefab> views;
    // App-wide parts built on the app's root after the screen (given by the composition root).
    std::vector<Engine::Template> appParts;
};

// The root service object: theme holder, sound service and ApplicationManager. Its
// creation loads the store, applies the theme and starts the language routine.
Engine::Element& BuildApplicationManager(Engine::Element& parent);
// The whole app: the root service object first, then the screen, whose view switcher
// opens the start view once the language is ready.
Engine::Element& BuildApplicationScreen(Engine::World& world, const ApplicationScreenOptions& options = {});

// The side panel's buttons, in display order.
std::vector<BaseView::NoctavisView> SidePanelViews();

// A view's title band at its top, VIEW_TITLE_BOTTOM tall: its name in the title font.
inline constexpr float VIEW_TITLE_BOTTOM = 72.f;
Engine::Element& AddViewTitle(Engine::Element& view, const Engine::LocalizedText& text);

Engine::Element& BuildOptionView(Engine::Element& parent);
Engine::Element& BuildAboutView(Engine::Element& parent);
// The placeholder of a view not built yet: its name and its picture.
Engine::Element& BuildEmptyView(Engine::Element& parent, BaseView::NoctavisView view);

}  // namespace NoctavisTools
