#pragma once
// Templates of the dropdown and input fields: a title above the field, in a dark look.
// Each builder appends the prepared field as the last child of `parent` and returns its
// root element, whose component is the field. The general forms take the component to
// add, so that derived fields (themed ones) reuse the same subtree.

#include <functional>
#include <string>

#include "engine/core/Color.h"

namespace Engine {
class Element;
}

namespace VyrUI::UIElements {

class VyrDropDownPopup;
class VyrDropDownInline;
class VyrInputField;

// The colours the templates give their fields.
struct FieldLook {
    static constexpr Engine::Color FIELD_BACKGROUND{0.12f, 0.1f, 0.11f, 1.f};
    static constexpr Engine::Color FIELD_OUTLINE{0.45f, 0.1f, 0.13f, 1.f};
    static constexpr Engine::Color TEXT{0.93f, 0.9f, 0.9f, 1.f};
    static constexpr Engine::Color TITLE{0.75f, 0.7f, 0.72f, 1.f};
    static constexpr Engine::Color ERROR_TEXT{1.f, 0.36f, 0.36f, 1.f};
    static constexpr Engine::Color CHEVRON{0.72f, 0.2f, 0.25f, 1.f};
    static constexpr float WIDTH = 320.f;
    static constexpr float TITLE_HEIGHT = 24.f;
    static constexpr float FIELD_HEIGHT = 44.f;
    static constexpr float SPACING = 4.f;
};

template <class T>
using AddFieldComponent = std::function<T&(Engine::Element& root)>;

// Popup dropdown fields: a button showing the active option, with a chevron. A localised
// component gets binders on its title and caption.
Engine::Element& BuildDropDownPopupField(Engine::Element& parent, std::string name,
                                         const AddFieldComponent<VyrDropDownPopup>& addComponent);
Engine::Element& BuildVyrDropDownPopup(Engine::Element& parent, std::string name = "VyrDropDownPopup");
Engine::Element& BuildLocalizedVyrDropDownPopup(Engine::Element& parent,
                                                std::string name = "LocalizedVyrDropDownPopup");

// The field over the toolkit's dropdown.
Engine::Element& BuildVyrDropDownInline(Engine::Element& parent, std::string name = "VyrDropDownInline");

// Input fields: a framed single-line text field. Validating components get their colours
// (light text, red error); localised ones a binder on the title.
Engine::Element& BuildInputField(Engine::Element& parent, std::string name,
                                 const AddFieldComponent<VyrInputField>& addComponent);
Engine::Element& BuildVyrInputField(Engine::Element& parent, std::string name = "VyrInputField");
Engine::Element& BuildLocalizedVyrInputField(Engine::Element& parent, std::string name = "LocalizedVyrInputField");
Engine::Element& BuildInternalValidateVyrInputField(Engine::Element& parent,
                                                    std::string name = "InternalValidateVyrInputField");
Engine::Element& BuildExternalValidateVyrInputField(Engine::Element& parent,
                                                    std::string name = "ExternalValidateVyrInputField");
Engine::Element& BuildLocalizedValidateVyrInputField(Engine::Element& parent,
                                                     std::string name = "LocalizedValidateVyrInputField");

}  // namespace VyrUI::UIElements
