/*
 * Arranges children in equal columns, filled one after the other. columnCount works from the
 * element's current width, and perColumn from that and the number of children. Both are computed
 * afresh in each pass that needs them, so the heights are only right once the element has its
 * final width. The setters clean their input and mark the layout dirty.
 */
#include "vyrui/UIElements/ColumnFlowLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Element.h"
#include "engine/ui/LayoutUtility.h"

namespace VyrUI::UIElements {

namespace {
// Turns NaN and infinity into 0, so that the stored width and spacing cannot spoil the divisions
// below.
float Finite(float value) { return std::isfinite(value) ? value : 0.f; }
}  // namespace

void ColumnFlowLayoutGroup::SetMinColumnWidth(float width) {
    _minColumnWidth = std::max(Finite(width), 0.f);
    SetDirty();
}

void ColumnFlowLayoutGroup::SetMaxColumns(int count) {
    // At least 1, because the column count is capped by this value and is then used as a divisor.
    _maxColumns = std::max(count, 1);
    SetDirty();
}

void ColumnFlowLayoutGroup::SetSpacing(Engine::Vector2 spacing) {
    _spacing = {Finite(spacing.x), Finite(spacing.y)};
    SetDirty();
}

int ColumnFlowLayoutGroup::columnCount() const {
    const float width = element().rect().width - padding().horizontal();
    const float step = _minColumnWidth + _spacing.x;
    // n columns need n widths but only n - 1 gaps, so one gap is added to the width before
    // dividing. With a minimum of 280, a gap of 10 and a width of 860 this gives 870 / 290 = 3
    // columns. The 0.001 keeps a column that fits exactly from being lost to rounding. A step of
    // zero or less sets no limit, so the maximum is used.
    const float fit = step > 0.f ? std::floor((width + _spacing.x + 0.001f) / step) : static_cast<float>(_maxColumns);
    if (!std::isfinite(fit) || fit < 1.f) return 1;
    // Capped while still a float, since converting a float too large for int is undefined.
    return std::min(static_cast<int>(std::min(fit, 1e6f)), _maxColumns);
}

int ColumnFlowLayoutGroup::perColumn() const {
    const int count = static_cast<int>(rectChildren().size());
    const int columns = columnCount();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3, so the columns hold 3, 3 and 1. The
    // lower bound keeps the result usable as a divisor and loop step when there are no children.
    return std::max((count + columns - 1) / columns, 1);
}

void ColumnFlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    float widest = 0.f, widestPreferred = 0.f;
    for (const Engine::Element* child : rectChildren()) {
        widest = std::max(widest, Engine::LayoutUtility::GetMinWidth(*child));
        widestPreferred = std::max(widestPreferred, Engine::LayoutUtility::GetPreferredWidth(*child));
    }
    // Asks for the width of a single column, whatever the current column count, so the group can
    // still be made narrow.
    SetLayoutInputForAxis(padding().horizontal() + widest, padding().horizontal() + widestPreferred, -1.f, 0);
}

void ColumnFlowLayoutGroup::CalculateLayoutInputVertical() {
    const int per = perColumn();
    const auto& children = rectChildren();
    float tallest = 0.f, tallestPreferred = 0.f;
    for (size_t first = 0; first < children.size(); first += static_cast<size_t>(per)) {
        float minimum = 0.f, preferred = 0.f;
        const size_t end = std::min(children.size(), first + static_cast<size_t>(per));
        for (size_t i = first; i < end; ++i) {
            minimum += Engine::LayoutUtility::GetMinHeight(*children[i]);
            preferred += Engine::LayoutUtility::GetPreferredHeight(*children[i]);
        }
        // The loop condition ensures at least one child per run, so this unsigned subtraction
        // cannot wrap.
        const float gaps = _spacing.y * static_cast<float>(end - first - 1);
        tallest = std::max(tallest, minimum + gaps);
        tallestPreferred = std::max(tallestPreferred, preferred + gaps);
    }
    SetLayoutInputForAxis(padding().vertical() + tallest, padding().vertical() + tallestPreferred, -1.f, 1);
}

void ColumnFlowLayoutGroup::SetLayoutHorizontal() {
    const int columns = columnCount();
    const int per = perColumn();
    // What is left after padding and gaps is split evenly: 620 with two gaps of 10 gives three
    // columns of 200, starting at 0, 210 and 420 plus the left padding.
    const float width =
        std::max((GetTotalSize(0) - padding().horizontal() - _spacing.x * static_cast<float>(columns - 1)) /
                     static_cast<float>(columns),
                 0.f);
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        // The integer division comes before the cast to float: with 3 per column, children 0 to 2
        // get column 0 and children 3 to 5 column 1.
        const float column = static_cast<float>(static_cast<int>(i) / per);
        SetChildAlongAxis(*children[i], 0, padding().left + column * (width + _spacing.x), width);
    }
}

void ColumnFlowLayoutGroup::SetLayoutVertical() {
    const int per = perColumn();
    const auto& children = rectChildren();
    const float space = GetTotalSize(1) - padding().vertical();
    for (size_t first = 0; first < children.size(); first += static_cast<size_t>(per)) {
        const size_t end = std::min(children.size(), first + static_cast<size_t>(per));
        // The gaps start both sums, so they take up room but cancel out in the difference that is
        // shared among the children.
        float minimum = _spacing.y * static_cast<float>(end - first - 1), preferred = minimum;
        for (size_t i = first; i < end; ++i) {
            minimum += Engine::LayoutUtility::GetMinHeight(*children[i]);
            preferred += Engine::LayoutUtility::GetPreferredHeight(*children[i]);
        }
        // The share of the way from minimum to preferred heights this column has room for.
        const float share = preferred > minimum ? std::clamp((space - minimum) / (preferred - minimum), 0.f, 1.f) : 0.f;
        float y = padding().top;
        for (size_t i = first; i < end; ++i) {
            const float low = Engine::LayoutUtility::GetMinHeight(*children[i]);
            // With a minimum of 100, a preferred height of 200 and room for 150, the share is 0.5,
            // and a child between 20 and 60 gets 40. When even the minimum does not fit, the share
            // is 0 and the column runs past the space.
            const float height = low + share * (Engine::LayoutUtility::GetPreferredHeight(*children[i]) - low);
            SetChildAlongAxis(*children[i], 1, y, height);
            y += height + _spacing.y;
        }
    }
}

}  // namespace VyrUI::UIElements
