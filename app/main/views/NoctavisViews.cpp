#include "app/main/views/NoctavisViews.h"

#include "app/characters/CharacterListTemplates.h"
#include "app/dice/RollViewTemplates.h"
#include "app/shell/ApplicationScreen.h"
#include "app/themes/SettingsTemplates.h"

namespace NoctavisTools {

std::vector<BaseSceneSelection::ViewPrefab> NoctavisViewPrefabs() {
    using View = BaseView::NoctavisView;
    std::vector<BaseSceneSelection::ViewPrefab> prefabs;
    prefabs.push_back({View::CharacterList, BuildCharacterSelectionScene});
    prefabs.push_back({View::CharacterCreation,
                       [](Engine::Element& parent) -> Engine::Element& { return BuildEmptyView(parent, View::CharacterCreation); }});
    prefabs.push_back({View::ApplicationData, BuildApplicationDataScene});
    prefabs.push_back({View::V5Roll2D, BuildSimple2DDiceScene});
    prefabs.push_back({View::Option, BuildOptionView});
    prefabs.push_back({View::About, BuildAboutView});
    return prefabs;
}

}  // namespace NoctavisTools
