#pragma once
// The templates of the character editor, in the active theme. Each builder appends its
// subtree as the last child of `parent` and returns the subtree's root.

namespace Engine {
class Element;
}

namespace NoctavisTools {

// The whole editor (CreateCharacterScene on its root) filling its parent: the form in a
// scroll view, at most FORM_MAX_WIDTH wide and centred, and under it a bar with the save
// button, always in reach. The view switcher creates it; Inititlize builds the form.
Engine::Element& BuildCreateCharacterScene(Engine::Element& parent);

// A section title: its wording in the title font over a short accent rule.
Engine::Element& BuildSheetSectionTitle(Engine::Element& parent);
// The rows of one section of the sheet, in up to three columns side by side when wide.
Engine::Element& BuildSheetSection(Engine::Element& parent);
// A themed validating text field of the form (ThemeLocalizedValidateVyrInputField).
Engine::Element& BuildSheetTextField(Engine::Element& parent);
// A themed dropdown field with popup (LocalizedVyrDropDownPopup).
Engine::Element& BuildSheetDropDown(Engine::Element& parent);
// The add-advantage button and the delete button (LocalizedSimpleButtonView).
Engine::Element& BuildAddBackgroundButton(Engine::Element& parent);
Engine::Element& BuildDeleteCharacterButton(Engine::Element& parent);
// The stored sheet's export button, on its own row.
Engine::Element& BuildExportCharacterButton(Engine::Element& parent);
// The foldable dice section: a FormContainer whose foldable part holds a CustomiseDiceForm.
Engine::Element& BuildDiceSection(Engine::Element& parent);

}  // namespace NoctavisTools
