#pragma once
// The templates of the colour forms, in the active theme. Each builder appends its
// subtree as the last child of `parent`, stretching to the parent's width, and returns
// the root carrying the component of its name; the root's LayoutElement gets the height
// the component computes, for the vertical layout of the parent.

namespace Engine {
class Element;
}

namespace NoctavisTools {

// The hex-code field of a custom colour (ColorDataForm).
Engine::Element& BuildColorDataForm(Engine::Element& parent);
// A title, the colour dropdown with its popup and a swatch, and the hex form hidden
// unless the custom colour is chosen (SelectColor).
Engine::Element& BuildSelectColor(Engine::Element& parent);
// Five colour choosers, the clan-dice dropdown and three preview dice (CustomiseDiceForm).
Engine::Element& BuildCustomiseDiceForm(Engine::Element& parent);

}  // namespace NoctavisTools
