#pragma once
// Templates of the popups, their answer buttons and dropdown lines, and of the popup
// managers that use them, in the library's dark look: a rounded card centred on the
// screen with a thin coloured band at its top, a title, a wrapped main text and a row
// of answer buttons (Confirm filled red, Info grey, Cancel dark). The general forms take
// the component to add, so that derived (themed) popups reuse the subtree.

#include <functional>
#include <string>

#include "vyrui/Popup/VyrButtonData.h"

namespace Engine {
class Element;
}

namespace VyrUI::Popup {

class VyrButton;
class VyrPopupBase;
class VyrPopupDropdownValueText;
class VyrPopupManager;

template <class T>
using AddPopupComponent = std::function<T&(Engine::Element& root)>;

// A popup card. Input popups get a text field under the main text, dropdown popups a
// column of lines; localised popups binders on the title and main text.
Engine::Element& BuildPopup(Engine::Element& parent, std::string name,
                            const AddPopupComponent<VyrPopupBase>& addComponent);
Engine::Element& BuildVyrPopupText(Engine::Element& parent);
Engine::Element& BuildVyrPopupInput(Engine::Element& parent);
Engine::Element& BuildVyrPopupDropdown(Engine::Element& parent);
Engine::Element& BuildLocalizedVyrPopupText(Engine::Element& parent);
Engine::Element& BuildLocalizedVyrPopupDropdown(Engine::Element& parent);

// A dropdown line: the whole width, highlighted when selected.
Engine::Element& BuildPopupLine(Engine::Element& parent, std::string name,
                                const AddPopupComponent<VyrPopupDropdownValueText>& addComponent);
Engine::Element& BuildVyrPopupDropdownValueText(Engine::Element& parent);
Engine::Element& BuildLocalizedVyrPopupDropdownValueText(Engine::Element& parent);

// An answer button in the look of its type.
Engine::Element& BuildAnswerButton(Engine::Element& parent, VyrButtonData::ButtonType type,
                                   const AddPopupComponent<VyrButton>& addComponent);
Engine::Element& BuildVyrButton(Engine::Element& parent, VyrButtonData::ButtonType type);
Engine::Element& BuildLocalizedVyrButton(Engine::Element& parent, VyrButtonData::ButtonType type);

// A full-screen manager: the shared background (hidden until a popup shows), then the
// popups' parent, with every template set. Put it last on the screen so that it is on top.
Engine::Element& BuildPopupManager(Engine::Element& parent, std::string name,
                                   const AddPopupComponent<VyrPopupManager>& addComponent);
Engine::Element& BuildVyrPopupManager(Engine::Element& parent);
Engine::Element& BuildLocalizedVyrPopupManager(Engine::Element& parent);

}  // namespace VyrUI::Popup
