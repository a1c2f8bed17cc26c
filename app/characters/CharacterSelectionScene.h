#pragma once
// The character list: a tile that creates a character, a tile that imports one, then
// one tile per stored character in the store's order. A tile opens the character
// editor, empty or on that character; the import tile opens the file chooser.

#include <filesystem>
#include <memory>
#include <vector>

#include "app/characters/CharacterPanelParentView.h"
#include "app/characters/SheetFileChooser.h"
#include "app/data/CharacterData.h"
#include "app/shell/BaseView.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace NoctavisTools {

class CharacterSelectionScene : public BaseView {
public:
    NoctavisView noctavisView() const override { return NoctavisView::CharacterList; }
    // Draws the store's characters as they are now.
    void SceneStart() override;
    // The create and import tiles first, then one tile per character, in order.
    void DrawSceneList(const std::vector<std::shared_ptr<CharacterData>>& characters);
    // The tiles made again from the store (after an import).
    void Redraw();

    // The tiles made, the create and import tiles first.
    const std::vector<Engine::Handle<CharacterPanelParentView>>& characterPanelParentViews() const {
        return _characterPanelParentViews;
    }

    // Editor fields.
    Engine::Handle<Engine::Element> _characterParentView;  // none: the view's own element
    Engine::Template _createCharacterViewPrefab;
    Engine::Template _characterViewPrefab;
    Engine::Template _importCharacterViewPrefab;
    Engine::Handle<SheetFileChooser> _fileChooser;

private:
    void OnClickCreateCharacter();
    void OnClickEditCharacter(const std::shared_ptr<CharacterData>& cd);
    void OnClickImport();
    // Imports the chosen file and, when it was stored, lists the tiles again.
    void ImportChosenFile(const std::filesystem::path& file);
    // Switches to the editor, which replaces this view, and starts it on `cd` (null: a
    // new character) when it is one.
    static void OpenEditor(std::shared_ptr<CharacterData> cd);

    std::vector<Engine::Handle<CharacterPanelParentView>> _characterPanelParentViews;
};

}  // namespace NoctavisTools
