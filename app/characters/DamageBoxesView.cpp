/*
 * Draws a damage track as a row-wrapped strip of mark boxes. SetStat stores the new values and
 * Rebuild makes or destroys boxes until their number matches the capped total, then gives each one
 * a state and a mark. Rebuild ends by asking for a new layout pass. In that pass Columns,
 * ShownSlots and RowsHeight turn the current width into a height, and SetLayoutVertical places the
 * boxes and the count label from the same figures, so the published height and the placement
 * agree.
 */
#include "app/characters/DamageBoxesView.h"

#include <algorithm>
#include <string>

#include "engine/core/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"

namespace NoctavisTools {

namespace {
// The count of the boxes not drawn takes the place of this many boxes.
constexpr int OVERFLOW_SLOTS = 3;
}  // namespace

void DamageBoxesView::SetStat(const DamageableStat& stat) {
    _stat = stat;
    Rebuild();
}

DamageBoxesView::BoxState DamageBoxesView::GetBoxState(int index) const {
    if (index < 0 || index >= boxCount()) return BoxState::Empty;
    return _boxes[static_cast<size_t>(index)].state;
}

int64_t DamageBoxesView::hiddenCount() const { return std::max<int64_t>(0, int64_t{_stat.maxValue} - MAX_BOXES); }

// Existing boxes are reused and only the difference is made or destroyed at the end of the list.
// Without a box template no box is added, so boxCount() can stay below the capped total.
void DamageBoxesView::Rebuild() {
    const int64_t total = std::max<int64_t>(0, _stat.maxValue);
    const int count = static_cast<int>(std::min<int64_t>(total, MAX_BOXES));
    while (boxCount() > count) {
        if (Engine::Element* box = _boxes.back().element.get()) Engine::DestroyImmediate(*box);
        _boxes.pop_back();
    }
    while (boxCount() < count && _boxPrefab) {
        Engine::Element& made = _boxPrefab(element());
        Engine::Element* mark = made.Find("Mark");
        _boxes.push_back({&made, mark ? mark->GetComponent<Engine::Image>() : nullptr, BoxState::Empty});
    }
    // Aggravated damage first, then superficial, never beyond the total.
    const int64_t aggravated = std::clamp<int64_t>(_stat.currentAggravatedDamage, 0, total);
    // Aggravated damage takes its share first and superficial damage gets only what is left. With
    // a total of 5, 3 aggravated and 4 superficial, the superficial count becomes 2 and no box
    // stays empty.
    const int64_t superficial = std::clamp<int64_t>(_stat.currentSuperficialDamage, 0, total - aggravated);
    for (int i = 0; i < boxCount(); ++i) {
        Box& box = _boxes[static_cast<size_t>(i)];
        box.state = i < aggravated                ? BoxState::Aggravated
                    : i < aggravated + superficial ? BoxState::Superficial
                                                   : BoxState::Empty;
        // An image without a picture would fill the box: an empty box hides its mark.
        if (Engine::Image* mark = box.mark.get()) {
            mark->element().SetActive(box.state != BoxState::Empty);
            if (box.state != BoxState::Empty)
                mark->SetPicture(box.state == BoxState::Aggravated ? _aggravatedMark : _superficialMark);
        }
    }
    if (Engine::Label* label = _overflowLabel.get()) {
        label->element().SetActive(hiddenCount() > 0);
        label->SetText(std::string("+").append(std::to_string(hiddenCount())));
        label->element().SetAsLastSibling();
    }
    Engine::LayoutRebuilder::MarkLayoutForRebuild(element());
}

// With 30 boxes in 8 columns the last row holds 6, and 6 + 3 exceeds 8, so 2 slots are skipped and
// the result is 35. With 10 columns nothing is skipped and it is 33.
int DamageBoxesView::ShownSlots(int columns) const {
    int slots = boxCount();
    if (hiddenCount() == 0) return slots;
    // The count never splits over two rows.
    if (slots % columns + OVERFLOW_SLOTS > columns) slots += columns - slots % columns;
    return slots + OVERFLOW_SLOTS;
}

int DamageBoxesView::Columns() const {
    const float step = _boxSize + _spacing;
    // The last box of a row has no gap after it, hence the added spacing: at the default sizes a
    // width of 140 gives 145 / 29 = 5 columns. The minimum of 3 lets the count fit in one row and
    // keeps the divisor in the slot arithmetic above zero.
    return std::max(OVERFLOW_SLOTS, static_cast<int>((element().rect().width + _spacing) / step));
}

float DamageBoxesView::RowsHeight() const {
    const int columns = Columns();
    const int slots = ShownSlots(columns);
    if (slots == 0) return 0.f;
    const int rows = (slots + columns - 1) / columns;
    return static_cast<float>(rows) * _boxSize + static_cast<float>(rows - 1) * _spacing;
}

void DamageBoxesView::SetLayoutVertical() {
    const int columns = Columns();
    const float step = _boxSize + _spacing;
    auto place = [&](Engine::Element& e, int slot, float width) {
        e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        e.SetPivot({0.f, 0.f});
        e.SetAnchoredPosition({static_cast<float>(slot % columns) * step, static_cast<float>(slot / columns) * step});
        e.SetSizeDelta({width, _boxSize});
    };
    for (int i = 0; i < boxCount(); ++i)
        if (Engine::Element* box = _boxes[static_cast<size_t>(i)].element.get()) place(*box, i, _boxSize);
    // The count takes the last three slots as one wide cell, 3 * 29 - 5 = 82 at the default sizes.
    if (Engine::Label* label = _overflowLabel.get(); label && hiddenCount() > 0)
        place(label->element(), ShownSlots(columns) - OVERFLOW_SLOTS, OVERFLOW_SLOTS * step - _spacing);
}

}  // namespace NoctavisTools
