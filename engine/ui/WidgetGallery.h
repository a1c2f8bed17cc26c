#pragma once
// The toolkit's showcase: one phone screen (540×960 logical) with every widget kind in
// the dark theme, built under a new root of the world. The gallery program shows it;
// its benchmark paints it.

namespace Engine {

class Element;
class World;

class WidgetGallery {
public:
    // Builds the screen as a new root and returns it.
    static Element& Build(World& world);
    // The colour the frame is cleared to behind it.
    static constexpr float BACKGROUND[3] = {0.051f, 0.039f, 0.043f};
};

}  // namespace Engine
