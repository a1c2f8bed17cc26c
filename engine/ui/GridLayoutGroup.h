#pragma once
// Children in cells of one size, filled row by row (or column by column) from a corner.
// The number of columns is fixed, the number of rows is fixed, or (flexible) as many
// columns as fit the width. Cells may be 0 wide or high; nothing is ever divided by 0.

#include "engine/core/Vectors.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);  // negative values are taken as 0
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    StartAxis startAxis() const { return _startAxis; }
    void SetStartAxis(StartAxis axis);
    Constraint constraint() const { return _constraint; }
    int constraintCount() const { return _constraintCount; }
    // A count below 1 is taken as 1.
    void SetConstraint(Constraint constraint, int count = 2);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    int ColumnsThatFit(float width) const;

    Vector2 _cellSize{100.f, 100.f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine
