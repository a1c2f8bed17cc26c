#pragma once
// The templates of the favourite roll editor, in the active theme, each the full width of
// its parent. Each builder appends its subtree as the last child of `parent` and returns
// the root, which carries the component of the builder's name.

namespace Engine {
class Element;
}

namespace NoctavisTools {

// A title, the rows' container and the add button; its root's LayoutElement, whose heights
// the view computes, is for a vertical layout of the parent.
Engine::Element& BuildManageFavRollView(Engine::Element& parent);
// A name field with a delete button over a dice-count slider.
Engine::Element& BuildDeletableFavoriteFixedRoll(Engine::Element& parent);
// A name field with a delete button over the five choice fields.
Engine::Element& BuildDeletableFavoriteStatRoll(Engine::Element& parent);

}  // namespace NoctavisTools
