/*
 * Fills the character list and reacts to its tiles. SceneStart fetches the stored characters and
 * DrawSceneList makes the tiles, giving each a callback into this scene. A click on the create
 * tile or on a character ends in OpenEditor, which replaces this view; a click on the import tile
 * opens the file chooser, and a successful import leads to Redraw. The list of tile handles links
 * drawing and redrawing, as Redraw removes exactly the tiles it names.
 */
#include "app/characters/CharacterSelectionScene.h"

#include <utility>

#include "app/characters/CharacterView.h"
#include "app/characters/CreateCharacterView.h"
#include "app/characters/ICharacterEditor.h"
#include "app/characters/ImportCharacterView.h"
#include "app/characters/SheetFolderListing.h"
#include "app/characters/SheetImportFlow.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/BaseSceneSelection.h"

namespace NoctavisTools {

void CharacterSelectionScene::SceneStart() {
    const ApplicationManager* manager = ApplicationManager::Instance();
    if (!manager || !manager->gameDataManager) return;
    DrawSceneList(manager->gameDataManager->GenerateCharacterDataList());
}

void CharacterSelectionScene::DrawSceneList(const std::vector<std::shared_ptr<CharacterData>>& characters) {
    // Forgets the handles but leaves the tiles' elements in place. Redraw destroys those first;
    // drawing again without that would append a second set of tiles.
    _characterPanelParentViews.clear();
    // The 2 stands for the create and import tiles.
    _characterPanelParentViews.reserve(characters.size() + 2);
    Engine::Element& parent = _characterParentView ? *_characterParentView : element();
    if (_createCharacterViewPrefab) {
        if (auto* tile = _createCharacterViewPrefab(parent).GetComponent<CreateCharacterView>()) {
            tile->Initialize(Guard([this] { OnClickCreateCharacter(); }));
            _characterPanelParentViews.emplace_back(tile);
        }
    }
    if (_importCharacterViewPrefab) {
        if (auto* tile = _importCharacterViewPrefab(parent).GetComponent<ImportCharacterView>()) {
            tile->Initialize(Guard([this] { OnClickImport(); }));
            _characterPanelParentViews.emplace_back(tile);
        }
    }
    if (!_characterViewPrefab) return;
    for (const auto& cd : characters) {
        if (auto* tile = _characterViewPrefab(parent).GetComponent<CharacterView>()) {
            tile->Initialize(
                cd, Guard([this](const std::shared_ptr<CharacterData>& chosen) { OnClickEditCharacter(chosen); }));
            _characterPanelParentViews.emplace_back(tile);
        }
    }
}

void CharacterSelectionScene::OnClickCreateCharacter() { OpenEditor(nullptr); }

void CharacterSelectionScene::OnClickImport() {
    if (SheetFileChooser* chooser = _fileChooser.get())
        chooser->Show(SheetFolderListing::StartFolder(),
                      Guard([this](const std::filesystem::path& file) { ImportChosenFile(file); }));
}

void CharacterSelectionScene::ImportChosenFile(const std::filesystem::path& file) {
    if (SheetImportFlow::ImportFile(*this, file)) Redraw();
}

void CharacterSelectionScene::Redraw() {
    // Destroys the tile's whole element, not just its view component. A handle whose tile is
    // already gone yields null and is skipped.
    for (const auto& tile : _characterPanelParentViews)
        if (CharacterPanelParentView* view = tile.get()) Engine::Destroy(view->element());
    SceneStart();
}

void CharacterSelectionScene::OnClickEditCharacter(const std::shared_ptr<CharacterData>& cd) { OpenEditor(cd); }

// Takes the pointer by value on purpose: the caller's reference may belong to the clicked tile,
// which goes away during the switch, and this copy keeps the character alive until the editor has
// it. For the same reason the function is static and touches no member afterwards.
void CharacterSelectionScene::OpenEditor(std::shared_ptr<CharacterData> cd) {
    BaseSceneSelection* selection = BaseSceneSelection::instance();
    if (!selection) return;
    // This view and its tiles are gone once the switch returns.
    BaseView* view = selection->SetActiveScene(NoctavisView::CharacterCreation);
    // The cast also yields null when the switch returned no view, so the editor is started only if
    // there is one.
    if (auto* editor = dynamic_cast<ICharacterEditor*>(view)) editor->Inititlize(std::move(cd));
}

}  // namespace NoctavisTools
