#pragma once
// The templates of the character list: the view with its scrolling grid of tiles, the
// create tile and a character's tile. Each builder appends its subtree as the last child
// of `parent` and returns the subtree's root.

namespace Engine {
class Element;
}

namespace NoctavisTools {

// The whole list (CharacterSelectionScene on its root) filling its parent; the view
// switcher creates it and calls SceneStart.
Engine::Element& BuildCharacterSelectionScene(Engine::Element& parent);

// The tile that starts a new character (CreateCharacterView).
Engine::Element& BuildCreateCharacterView(Engine::Element& parent);
// The tile after it, that imports a character file (ImportCharacterView).
Engine::Element& BuildImportCharacterView(Engine::Element& parent);
// A character's tile (CharacterView).
Engine::Element& BuildCharacterView(Engine::Element& parent);

}  // namespace NoctavisTools
