#pragma once
// Children in columns side by side, each column a run of consecutive children read top
// to bottom: the first ceil(n / columns) fill the first column, and so on, so a list in
// reading order fills the columns as on a printed sheet. As many columns as fit
// minColumnWidth each, at most maxColumns: a narrow element shows a single column. Every
// child gets its column's width, and a height between its minimum and preferred ones in
// the share its column's height allows, as in a vertical layout group.

#include "engine/core/Vectors.h"
#include "engine/ui/LayoutGroup.h"

namespace VyrUI::UIElements {

class ColumnFlowLayoutGroup : public Engine::LayoutGroup {
public:
    float minColumnWidth() const { return _minColumnWidth; }
    void SetMinColumnWidth(float width);
    int maxColumns() const { return _maxColumns; }
    // A count below 1 is taken as 1.
    void SetMaxColumns(int count);
    Engine::Vector2 spacing() const { return _spacing; }
    void SetSpacing(Engine::Vector2 spacing);
    // The columns the element's current width holds.
    int columnCount() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Children per column for the current width.
    int perColumn() const;

    float _minColumnWidth = 280.f;
    int _maxColumns = 3;
    Engine::Vector2 _spacing;
};

}  // namespace VyrUI::UIElements
