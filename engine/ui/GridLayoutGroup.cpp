/*
 * Lays out children as equally sized cells in rows and columns. The two Calculate methods turn the
 * child count, constraint, spacing and padding into the sizes the group asks for. The two
 * SetLayout methods share SetCellsAlongAxis, which sizes the cells on the horizontal pass and
 * places them on the vertical one. Without a fixed count the columns follow from the element's
 * current width, so that width has to be settled before the vertical steps run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Element.h"

namespace Engine {

namespace {

// Rounds up, so a part-filled line counts: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines. A per
// of zero or less returns count instead of dividing.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = {std::isfinite(size.x) ? std::max(size.x, 0.f) : 0.f, std::isfinite(size.y) ? std::max(size.y, 0.f) : 0.f};
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    // Unlike the cell size, spacing may be negative, which makes cells overlap; a step of zero or
    // less is handled where cells are fitted.
    _spacing = {std::isfinite(spacing.x) ? spacing.x : 0.f, std::isfinite(spacing.y) ? spacing.y : 0.f};
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    _startCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(StartAxis axis) {
    _startAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    // At least 1, because the count is later used as a divisor and as a number of lines.
    _constraintCount = std::max(count, 1);
    SetDirty();
}

int GridLayoutGroup::ColumnsThatFit(float width) const {
    int count = static_cast<int>(rectChildren().size());
    float step = _cellSize.x + _spacing.x;
    // Cells that take no room all fit on one row.
    if (step <= 0.f) return std::max(count, 1);
    // n cells have only n - 1 gaps, so one spacing is added before dividing. With no padding,
    // width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the 0.001 keeps rounding
    // from losing an exact fit.
    float fit = std::floor((width - padding().horizontal() + _spacing.x + 0.001f) / step);
    if (!std::isfinite(fit)) return 1;
    // Capped while still a float, since converting one too large for an int is undefined. The
    // result is at least 1 even when the width is too small for a cell.
    return std::clamp(static_cast<int>(std::min(fit, 1e6f)), 1, std::max(count, 1));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(CeilDiv(count, _constraintCount), 1);
    } else {
        // Prefers a roughly square grid: 10 children give a root of about 3.16, hence 4 columns.
        // The minimum stays at one column.
        preferredColumns = std::max(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))), 1);
    }
    float pad = padding().horizontal();
    auto space = [&](int columns) { return pad + std::max((_cellSize.x + _spacing.x) * columns - _spacing.x, 0.f); };
    SetLayoutInputForAxis(space(minColumns), space(preferredColumns), -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (_constraint == Constraint::FixedColumnCount) minRows = CeilDiv(count, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount) minRows = _constraintCount;
    else minRows = CeilDiv(count, ColumnsThatFit(element().rect().width));
    float space = padding().vertical() + std::max((_cellSize.y + _spacing.y) * minRows - _spacing.y, 0.f);
    SetLayoutInputForAxis(space, space, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    if (axis == 0) {
        // Sizes now (so the children's own layouts see them), positions with the vertical pass.
        for (Element* child : children) {
            child->SetSizeWithCurrentAnchors(Axis::Horizontal, _cellSize.x);
            child->SetSizeWithCurrentAnchors(Axis::Vertical, _cellSize.y);
        }
        return;
    }
    Rect rect = element().rect();
    int cellsX = 1, cellsY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellsX = _constraintCount;
        cellsY = std::max(CeilDiv(count, cellsX), 1);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellsY = _constraintCount;
        cellsX = std::max(CeilDiv(count, cellsY), 1);
    } else {
        cellsX = ColumnsThatFit(rect.width);
        float stepY = _cellSize.y + _spacing.y;
        float fitY = stepY <= 0.f ? static_cast<float>(count)
                                  : std::floor((rect.height - padding().vertical() + _spacing.y + 0.001f) / stepY);
        cellsY = std::clamp(std::isfinite(fitY) ? static_cast<int>(std::min(fitY, 1e6f)) : 1, 1, count);
    }
    bool horizontalFirst = _startAxis == StartAxis::Horizontal;
    // The number of cells laid along the start axis before the next line begins.
    int perMainAxis = std::max(horizontalFirst ? cellsX : cellsY, 1);
    int actualX, actualY;
    if (horizontalFirst) {
        // No more columns than children, so 2 children under a fixed count of 3 are aligned as a
        // block 2 wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    // Rows beyond the ones that fit still get their place (the grid overflows downwards).
    if (horizontalFirst) actualY = std::max(actualY, CeilDiv(count, perMainAxis));
    else actualX = std::max(actualX, CeilDiv(count, perMainAxis));

    float requiredX = actualX * _cellSize.x + (actualX - 1) * _spacing.x;
    float requiredY = actualY * _cellSize.y + (actualY - 1) * _spacing.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);
    int corner = static_cast<int>(_startCorner);
    // Odd corner values count columns from the right; values 2 and 3 count rows from the bottom.
    bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, index 3 lands at column 0, row 1; counted from the right in a grid
        // 3 wide, the column becomes 3 - 1 - 0 = 2.
        int x = horizontalFirst ? i % perMainAxis : i / perMainAxis;
        int y = horizontalFirst ? i / perMainAxis : i % perMainAxis;
        if (fromRight) x = actualX - 1 - x;
        if (fromBottom) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, startX + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, startY + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}

}  // namespace Engine
