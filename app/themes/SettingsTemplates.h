#pragma once
// The templates of the settings screen and its theme section, in the active theme. Each
// builder appends its subtree as the last child of `parent` and returns the root, which
// carries the component of its name; the parts of a form stretch to their parent's
// width and give their heights to its vertical layout through a LayoutElement.

namespace Engine {
class Element;
}

namespace NoctavisTools {

// The whole settings screen (ApplicationDataScene) filling its parent: its title and
// sections in a scroll view, in a column no wider than a form reads well, over a save
// bar; the view switcher creates it and calls SceneStart.
Engine::Element& BuildApplicationDataScene(Engine::Element& parent);
// The theme section (SelectTheme): title, theme dropdown, extend row and the theme form.
Engine::Element& BuildSelectTheme(Engine::Element& parent);
// The theme form (ThemeDataForm): remove button, name, two fonts, sixteen colour rows with
// their swatches, and the preview.
Engine::Element& BuildThemeDataForm(Engine::Element& parent);
// The preview card of a theme with its contrast list (ThemePreview).
Engine::Element& BuildThemePreview(Engine::Element& parent);

}  // namespace NoctavisTools
