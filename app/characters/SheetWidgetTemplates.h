#pragma once
// The templates of the sheet widgets, in the active theme. Each builder appends its
// subtree as the last child of `parent`, stretched to the parent's width, and returns
// the root, which carries the component of its name and a LayoutElement for the
// parent's vertical layout.

namespace Engine {
class Element;
}

namespace NoctavisTools {

// A row of dice for ratings 0..5 in whole numbers: tapping a die sets the rating,
// dragging along the row moves it; the mark before the first die sets 0.
Engine::Element& BuildDiceCharacteristicSlider(Engine::Element& parent);
// A title beside a dice slider (ratings 0..5 in whole numbers).
Engine::Element& BuildCharacSlider(Engine::Element& parent);
// A name input, a dice slider and a delete button.
Engine::Element& BuildDeletableCaracInline(Engine::Element& parent);
// A title, the total, superficial and aggravated fields, and the track's boxes.
Engine::Element& BuildLocalizedDamageableValueView(Engine::Element& parent);
// An arrow button that folds and unfolds.
Engine::Element& BuildExtendButton(Engine::Element& parent);
// A title, an extend button and an empty foldable part: content goes into foldableTransform().
Engine::Element& BuildFormContainer(Engine::Element& parent);

}  // namespace NoctavisTools
