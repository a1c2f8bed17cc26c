#pragma once
// Templates of the buttons, sliders, toggles and side panel, in the library's dark look.
// Each builder appends the prepared widget as the last child of `parent` and returns its
// root element, which carries the widget component. The general forms take the component
// to add, so that derived widgets (themed ones, the app's side panel) reuse the subtree;
// localised components get a binder on their caption or title.

#include <functional>
#include <string>

#include "engine/core/Color.h"

namespace Engine {
class Element;
}

namespace VyrUI::UIElements {

class SimpleButtonView;
class VyrSidePanel;
class VyrSlider;
class VyrToggle;

struct WidgetLook {
    static constexpr Engine::Color BUTTON{0.54f, 0.08f, 0.13f, 1.f};
    static constexpr Engine::Color BUTTON_HIGHLIGHTED{0.70f, 0.13f, 0.18f, 1.f};
    static constexpr Engine::Color BUTTON_PRESSED{0.32f, 0.04f, 0.07f, 1.f};
    static constexpr Engine::Color BUTTON_DISABLED{0.2f, 0.15f, 0.16f, 1.f};
    static constexpr Engine::Color TEXT{0.93f, 0.9f, 0.9f, 1.f};
    static constexpr Engine::Color TEXT_DIM{0.7f, 0.64f, 0.66f, 1.f};
    static constexpr Engine::Color TRACK{0.17f, 0.11f, 0.13f, 1.f};
    static constexpr Engine::Color ACCENT{0.86f, 0.24f, 0.3f, 1.f};
    static constexpr Engine::Color BOX{0.07f, 0.05f, 0.06f, 1.f};
    static constexpr Engine::Color BOX_OUTLINE{0.45f, 0.16f, 0.2f, 1.f};
    static constexpr Engine::Color PANEL{0.08f, 0.06f, 0.07f, 1.f};
    static constexpr Engine::Color PANEL_EDGE{0.3f, 0.08f, 0.11f, 1.f};
    static constexpr Engine::Color OVERLAY{0.f, 0.f, 0.f, 0.6f};
    static constexpr float BUTTON_WIDTH = 220.f;
    static constexpr float BUTTON_HEIGHT = 48.f;
    static constexpr float ROW_HEIGHT = 36.f;
    static constexpr float SIDE_PANEL_WIDTH = 300.f;
};

template <class T>
using AddWidgetComponent = std::function<T&(Engine::Element& root)>;

// A rounded button with a centred caption.
Engine::Element& BuildButtonView(Engine::Element& parent, std::string name,
                                 const AddWidgetComponent<SimpleButtonView>& addComponent);
Engine::Element& BuildSimpleButtonView(Engine::Element& parent, std::string name = "SimpleButtonView");
Engine::Element& BuildLocalizedSimpleButtonView(Engine::Element& parent,
                                                std::string name = "LocalizedSimpleButtonView");

// A track with a fill and a round handle, range 0..1; titled components get a title above it.
Engine::Element& BuildSlider(Engine::Element& parent, std::string name,
                             const AddWidgetComponent<VyrSlider>& addComponent);
Engine::Element& BuildVyrSlider(Engine::Element& parent, std::string name = "VyrSlider");
Engine::Element& BuildVyrSliderWithTitle(Engine::Element& parent, std::string name = "VyrSliderWithTitle");
Engine::Element& BuildLocalizedVyrSlider(Engine::Element& parent, std::string name = "LocalizedVyrSlider");

// A check box; titled components get a title beside it. The whole row takes the tap.
Engine::Element& BuildToggle(Engine::Element& parent, std::string name,
                             const AddWidgetComponent<VyrToggle>& addComponent);
Engine::Element& BuildVyrToggle(Engine::Element& parent, std::string name = "VyrToggle");
Engine::Element& BuildVyrToggleWithTitle(Engine::Element& parent, std::string name = "VyrToggleWithTitle");
Engine::Element& BuildLocalizedVyrToggle(Engine::Element& parent, std::string name = "LocalizedVyrToggle");

// A full-screen drawer from the left edge: the overlay ("CloseOverview"), then the panel
// ("Panel") with its shadow, a header with a title ("Panel/Header/Title") and a close
// button ("Panel/Header/Close"), and a column for the menu entries ("Panel/Content").
Engine::Element& BuildSidePanel(Engine::Element& parent, std::string name,
                                const AddWidgetComponent<VyrSidePanel>& addComponent);
Engine::Element& BuildVyrSidePanel(Engine::Element& parent, std::string name = "VyrSidePanel");

}  // namespace VyrUI::UIElements
