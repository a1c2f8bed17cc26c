#pragma once
// The composition root of the views: the one place where every view's template is
// registered with the view switcher, so that the shell never includes the screens it shows.

#include <vector>

#include "app/shell/ApplicationScreen.h"
#include "app/shell/BaseSceneSelection.h"

namespace NoctavisTools {

// One template per view identifier; views not built yet show their name.
std::vector<BaseSceneSelection::ViewPrefab> NoctavisViewPrefabs();
// The app-wide parts that belong to no view: the import of files dropped on the window.
std::vector<Engine::Template> NoctavisAppParts();
// The screen's options with the app's views and parts: what the program and whatever runs
// the whole app (tests, benchmarks) start from.
ApplicationScreenOptions NoctavisScreenOptions();

}  // namespace NoctavisTools
