#pragma once
// Templates of the dropdown and input fields: a title above the field, in a dark look.
// Each builder appends the prepared field as the last child of `parent` and returns its
// root element, whose component is the field. The general forms take the component to
// add, so that derived fields (themed ones) reuse the same subtree.

#include <string>

#include "engine/core/Color.h"
#include "vyrui/UIElements/WidgetTemplates.h"

namespace Engine {
class Element;
}

namespace VyrUI::UIElements {

class VyrDropDownPopup;
class VyrDropDownInline;
class VyrInputField;

// What the fields add to the widgets' look (WidgetTemplates.h): they share its text and box colours.
struct FieldLook {
    static constexpr Engine::Color ERROR_TEXT{1.f, 0.36f, 0.36f, 1.f};
    static constexpr Engine::Color CHEVRON{0.72f, 0.2f, 0.25f, 1.f};
    static constexpr float WIDTH = 320.f;
    static constexpr float TITLE_HEIGHT = 24.f;
    static constexpr float FIELD_HEIGHT = 44.f;
    static constexpr float SPACING = 4.f;
};

// Popup dropdown fields: a button showing the active option, with a chevron. A localised
// component gets binders on its title and caption.
Engine::Element& BuildDropDownPopupField(Engine::Element& parent, std::string name,
                                         const AddWidgetComponent<VyrDropDownPopup>& addComponent);
Engine::Element& BuildVyrDropDownPopup(Engine::Element& parent, std::string name = "VyrDropDownPopup");
Engine::Element& BuildLocalizedVyrDropDownPopup(Engine::Element& parent,
                                                std::string name = "LocalizedVyrDropDownPopup");

// The field over the toolkit's dropdown.
Engine::Element& BuildVyrDropDownInline(Engine::Element& parent, std::string name = "VyrDropDownInline");

// Input fields: a framed single-line text field. Validating components get their colours
// (light text, red error); localised ones a binder on the title.
Engine::Element& BuildInputField(Engine::Element& parent, std::string name,
                                 const AddWidgetComponent<VyrInputField>& addComponent);
Engine::Element& BuildVyrInputField(Engine::Element& parent, std::string name = "VyrInputField");
Engine::Element& BuildLocalizedVyrInputField(Engine::Element& parent, std::string name = "LocalizedVyrInputField");
Engine::Element& BuildInternalValidateVyrInputField(Engine::Element& parent,
                                                    std::string name = "InternalValidateVyrInputField");
Engine::Element& BuildExternalValidateVyrInputField(Engine::Element& parent,
                                                    std::string name = "ExternalValidateVyrInputField");
Engine::Element& BuildLocalizedValidateVyrInputField(Engine::Element& parent,
                                                     std::string name = "LocalizedValidateVyrInputField");

}  // namespace VyrUI::UIElements
