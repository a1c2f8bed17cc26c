#pragma once
// The boxes of a health or willpower track, as on the paper sheet: one box per point of
// the total, aggravated damage (X) filled from the left, then superficial damage (/),
// then empty boxes. Very long tracks are cut to MAX_BOXES boxes followed by a count of
// the rest; the boxes wrap onto as many rows as the width needs, and the view publishes
// the height they take to the layout.

#include <cstdint>
#include <vector>

#include "app/data/DamageableStat.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/draw/Picture.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {
class Element;
class Image;
class Label;
}  // namespace Engine

namespace NoctavisTools {

class DamageBoxesView : public Engine::Component, public Engine::ILayoutElement, public Engine::ILayoutController {
public:
    enum class BoxState { Empty, Superficial, Aggravated };

    static constexpr int MAX_BOXES = 30;

    // Editor fields: the box template (a square whose child "Mark" is an image) is made
    // once per box and the mark shows the damage; the label counts the boxes not drawn.
    Engine::Template _boxPrefab;
    Engine::Picture _superficialMark;
    Engine::Picture _aggravatedMark;
    float _boxSize = 24.f;
    float _spacing = 5.f;
    Engine::Handle<Engine::Label> _overflowLabel;

    // Negative values count as 0; damage beyond the total is not drawn.
    void SetStat(const DamageableStat& stat);
    // The boxes drawn, from the left.
    int boxCount() const { return static_cast<int>(_boxes.size()); }
    BoxState GetBoxState(int index) const;
    // Points of the total beyond the drawn boxes.
    int64_t hiddenCount() const;

    // ILayoutElement: the height of the rows the boxes need at the current width.
    float minHeight() const override { return RowsHeight(); }
    float preferredHeight() const override { return RowsHeight(); }
    int layoutPriority() const override { return 1; }
    // ILayoutController: places the boxes in rows.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

private:
    struct Box {
        Engine::Handle<Engine::Element> element;
        Engine::Handle<Engine::Image> mark;
        BoxState state = BoxState::Empty;
    };
    void Rebuild();
    // The boxes plus the places the count takes, in rows of `columns`.
    int ShownSlots(int columns) const;
    int Columns() const;
    float RowsHeight() const;

    DamageableStat _stat;
    std::vector<Box> _boxes;
};

}  // namespace NoctavisTools
