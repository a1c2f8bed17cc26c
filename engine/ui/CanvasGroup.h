#pragma once
// Applies to a whole subtree: an alpha multiplied into everything it paints, whether its
// selectables are interactable, and whether its graphics can be hit by the pointer.

#include "engine/core/Component.h"

namespace Engine {

class Element;

class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);

    // Whether every enabled group on the element and its ancestors lets it be interacted with / hit.
    static bool AllowsInteraction(const Element& element);
    static bool AllowsRaycasts(const Element& element);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
