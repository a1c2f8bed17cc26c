#pragma once
// The gallery's page of the utility library (540×960 logical): three stacks of boxes
// in a small 3D scene, drawn with the debug drawer through a perspective camera and
// picked with the raycast dispatcher (hover outlines, clicks in place go down a stack),
// and a resizable grid with one cell per box that shows the pick and the hover.

#include <string_view>

#include "engine/core/Vectors.h"

namespace Engine {
class Element;
class World;
}  // namespace Engine

namespace NoctavisTools {

class UtilitiesPage {
public:
    // Builds the page as a new root and returns it; shows the debug lines.
    static Engine::Element& Build(Engine::World& world);
    // Where a box ("A1" … "C3", 1 at the bottom) shows on the screen, for scripted clicks.
    static Engine::Vector2 ScreenPointOfBox(const Engine::Element& page, std::string_view box);
    static constexpr float BACKGROUND[3] = {0.051f, 0.039f, 0.043f};
};

}  // namespace NoctavisTools
