#pragma once
// The templates of the roll view: the screen with its option panel, the dice, the
// strategy buttons, the tabs and the two kinds of option view. Each builder appends its
// subtree as the last child of `parent` and returns the subtree's root.

namespace Engine {
class Element;
}

namespace NoctavisTools {

// The whole roll view (Simple2DDiceScene on its root) filling its parent, its parts fitted
// to the parent's size (RollViewLayout); the view switcher creates it and calls SceneStart.
Engine::Element& BuildSimple2DDiceScene(Engine::Element& parent);

Engine::Element& BuildSimple2DV5NormalDice(Engine::Element& parent);
Engine::Element& BuildSimple2DV5HungerDice(Engine::Element& parent);
Engine::Element& BuildRectangularStrategyView(Engine::Element& parent);
Engine::Element& BuildLocalizedTabView(Engine::Element& parent);
Engine::Element& BuildLocalizedDeletableTabView(Engine::Element& parent);
Engine::Element& BuildAddTabButton(Engine::Element& parent);
Engine::Element& BuildSliderOptionView(Engine::Element& parent);
Engine::Element& BuildCharacterOptionView(Engine::Element& parent);
// The five choice fields of a character tab (CharacterStatSelection on its root) in two
// columns, the full width of `parent` from its top; the second column's third row is free.
// Its root's LayoutElement gives its height to a vertical layout.
Engine::Element& BuildCharacterStatSelection(Engine::Element& parent);

}  // namespace NoctavisTools
