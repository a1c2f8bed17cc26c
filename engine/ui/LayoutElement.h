#pragma once
// Sizes set by hand for the parent's layout group: any value left at -1 lets the
// content's own value (a label's text, an image's picture) through. Its priority (1)
// beats the content's (0). ignoreLayout takes the element out of its parent's group.

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);

    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _preferredWidth; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }

    void SetMinWidth(float value);
    void SetPreferredWidth(float value);
    void SetFlexibleWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    bool _ignoreLayout = false;
    float _minWidth = -1.f;
    float _preferredWidth = -1.f;
    float _flexibleWidth = -1.f;
    float _minHeight = -1.f;
    float _preferredHeight = -1.f;
    float _flexibleHeight = -1.f;
    int _layoutPriority = 1;
};

}  // namespace Engine
