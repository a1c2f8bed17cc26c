/*
 * Ties each view identifier to the function that builds its view and packs the list, with the
 * app-wide parts, into the options from which BuildApplicationScreen makes the screen. Nothing is
 * built here: the entries hold functions for the shell to call.
 */
#include "app/main/views/NoctavisViews.h"

#include "app/characters/CharacterEditorTemplates.h"
#include "app/characters/CharacterListTemplates.h"
#include "app/characters/ICharacterEditor.h"
#include "app/characters/SheetDropImporter.h"
#include "app/dice/RollViewTemplates.h"
#include "app/shell/ApplicationScreen.h"
#include "app/themes/SettingsTemplates.h"

namespace NoctavisTools {

// A view becomes reachable through the switcher by getting an entry here. The optional third
// member is a step applied to the built view.
std::vector<BaseSceneSelection::ViewPrefab> NoctavisViewPrefabs() {
    using View = BaseView::NoctavisView;
    std::vector<BaseSceneSelection::ViewPrefab> prefabs;
    prefabs.push_back({View::CharacterList, BuildCharacterSelectionScene});
    // Opened by the shell itself (the start view, the side panel's row), the editor starts on a new character.
    prefabs.push_back({View::CharacterCreation, BuildCreateCharacterScene, [](BaseView& view) {
                           // The cast goes from the general view to the editor interface; a view
                           // that does not implement it is left as built.
                           if (auto* editor = dynamic_cast<ICharacterEditor*>(&view)) editor->Inititlize(nullptr);
                       }});
    prefabs.push_back({View::ApplicationData, BuildApplicationDataScene});
    prefabs.push_back({View::V5Roll2D, BuildSimple2DDiceScene});
    prefabs.push_back({View::Option, BuildOptionView});
    prefabs.push_back({View::About, BuildAboutView});
    return prefabs;
}

std::vector<Engine::Template> NoctavisAppParts() { return {BuildSheetDropImporter}; }

ApplicationScreenOptions NoctavisScreenOptions() {
    ApplicationScreenOptions options;
    options.views = NoctavisViewPrefabs();
    options.appParts = NoctavisAppParts();
    return options;
}

}  // namespace NoctavisTools
