#pragma once
// The height a vertical stack of parts takes: its paddings, the spacing between its
// shown children and their preferred heights (measured now, so a part that has just
// changed counts with its new height).

namespace Engine {
class Element;
class HorizontalOrVerticalLayoutGroup;
}  // namespace Engine

namespace NoctavisTools {

// Without a group, only the children count.
float StackHeight(Engine::Element& stack, const Engine::HorizontalOrVerticalLayoutGroup* group);

}  // namespace NoctavisTools
