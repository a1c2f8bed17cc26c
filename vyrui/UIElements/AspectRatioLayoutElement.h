#pragma once
// A layout element that keeps its aspect ratio: one dimension of its rectangle drives
// the other's minimum and preferred size, checked every frame.

#include "engine/core/Vectors.h"
#include "engine/ui/LayoutElement.h"

namespace VyrUI::UIElements {

class AspectRatioLayoutElement : public Engine::LayoutElement {
public:
    enum class MasterAspect { HeightControlWidth = 0, WidthControlHeight = 1 };

    // Editor fields; changes take effect on the next frame.
    MasterAspect _masterAspect = MasterAspect::WidthControlHeight;
    float _ratio = 1.f;  // the driven dimension over the driving one

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Element* _rectTransform = nullptr;
    MasterAspect _previousMasterAspect = MasterAspect::WidthControlHeight;
    float _previousRatio = -1.f;
    Engine::Vector2 _previousSize{-1.f, -1.f};
};

}  // namespace VyrUI::UIElements
