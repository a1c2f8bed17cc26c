/*
 * Adds up the height of a vertical stack and publishes it, treating an absent part, group or
 * layout element as nothing to add or set.
 */
#include "app/characters/FormPieceHeight.h"

#include "engine/core/Element.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"

namespace NoctavisTools {

float PartHeight(const Engine::Handle<Engine::LayoutElement>& part) {
    Engine::LayoutElement* layout = part.get();
    return layout ? Engine::LayoutUtility::Measure(layout->element()).preferredHeight : 0.f;
}

float StackHeight(const Engine::HorizontalOrVerticalLayoutGroup* group, const Engine::Element& container, float parts) {
    if (!group) return parts;
    int active = 0;
    for (int i = 0; i < container.childCount(); ++i)
        if (container.GetChild(i)->activeSelf()) ++active;
    // Paddings of 10 in total, a spacing of 8, three active children and parts of 100 give 10 + 16
    // + 100 = 126. With no active child the gap count stays 0 instead of -1.
    return group->padding().vertical() + group->spacing() * static_cast<float>(active > 0 ? active - 1 : 0) + parts;
}

void SetFormPieceHeight(Engine::LayoutElement* layout, float height) {
    if (!layout) return;
    layout->SetMinHeight(height);
    layout->SetPreferredHeight(height);
}

}  // namespace NoctavisTools
