/*
 * On each update, passes the files dropped on the window to the import flow, then redraws the
 * character list once if at least one import succeeded and that list is the active view.
 */
#include "app/characters/SheetDropImporter.h"

#include <string>
#include <vector>

#include "app/characters/CharacterSelectionScene.h"
#include "app/characters/SheetImportFlow.h"
#include "app/shell/BaseSceneSelection.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"

namespace NoctavisTools {

void SheetDropImporter::Update() {
    const std::vector<std::string>& files = Engine::Input::droppedFiles();
    bool imported = false;
    // The import stands left of the ||, so after one success the remaining files are still
    // imported.
    for (const std::string& file : files) imported = SheetImportFlow::ImportFile(*this, file) || imported;
    BaseSceneSelection* selection = BaseSceneSelection::instance();
    auto* list = selection ? dynamic_cast<CharacterSelectionScene*>(selection->activeView()) : nullptr;
    if (imported && list) list->Redraw();
}

Engine::Element& BuildSheetDropImporter(Engine::Element& parent) {
    return Engine::Instantiate(parent, "SheetDropImporter",
                               [](Engine::Element& root) { root.AddComponent<SheetDropImporter>(); });
}

}  // namespace NoctavisTools
