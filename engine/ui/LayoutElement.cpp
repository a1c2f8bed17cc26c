/*
 * Stores sizes set by hand and marks the layout for a rebuild after each store. The setters do not
 * compare with the old value, so setting the same number again still asks for a layout pass.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::Changed() { LayoutRebuilder::MarkLayoutForRebuild(element()); }

void LayoutElement::SetIgnoreLayout(bool value) { _ignoreLayout = value, Changed(); }
void LayoutElement::SetMinWidth(float value) { _minWidth = value, Changed(); }
void LayoutElement::SetPreferredWidth(float value) { _preferredWidth = value, Changed(); }
void LayoutElement::SetFlexibleWidth(float value) { _flexibleWidth = value, Changed(); }
void LayoutElement::SetMinHeight(float value) { _minHeight = value, Changed(); }
void LayoutElement::SetPreferredHeight(float value) { _preferredHeight = value, Changed(); }
void LayoutElement::SetFlexibleHeight(float value) { _flexibleHeight = value, Changed(); }
void LayoutElement::SetLayoutPriority(int value) { _layoutPriority = value, Changed(); }

// Layout skips disabled components, so switching this one changes which sizes the element
// publishes.
void LayoutElement::OnEnable() { Changed(); }
void LayoutElement::OnDisable() { Changed(); }

}  // namespace Engine
