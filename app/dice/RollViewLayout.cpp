#include "app/dice/RollViewLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GridLayoutGroup.h"

namespace NoctavisTools {

namespace {

constexpr float MARGIN = 8.f;
constexpr float GAP = 6.f;
constexpr float ROLL_HEIGHT = 52.f;
constexpr float ROLL_MAX_WIDTH = 300.f;
constexpr float STRATEGIES_HEIGHT = 56.f;
constexpr float READING_HEIGHT = 32.f;
constexpr float POOL_HEIGHT = 18.f;
constexpr float FOOT_HEIGHT = MARGIN + ROLL_HEIGHT + GAP + STRATEGIES_HEIGHT + GAP + READING_HEIGHT + POOL_HEIGHT;
constexpr float PANEL_MAX_WIDTH = 560.f;

// Top-left corner at (x, y) of the parent, w × h.
void Place(Engine::Element* e, float x, float y, float w, float h) {
    if (!e) return;
    e->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    e->SetPivot({0.f, 0.f});
    e->SetAnchoredPosition({x, y});
    e->SetSizeDelta({std::max(w, 0.f), std::max(h, 0.f)});
}

}  // namespace

float RollViewLayout::DiceCellFor(Engine::Vector2 area, int count, float spacing) {
    if (count <= 0) return MAX_DICE_CELL;
    for (float cell = MAX_DICE_CELL; cell > MIN_DICE_CELL; cell -= 1.f) {
        const int columns = std::max(1, static_cast<int>(std::floor((area.x + spacing) / (cell + spacing))));
        const int rows = (count + columns - 1) / columns;
        if (rows * (cell + spacing) - spacing <= area.y) return cell;
    }
    return MIN_DICE_CELL;
}

void RollViewLayout::Fit(Engine::Vector2 size, int diceCount) {
    const bool landscape = size.x > size.y;
    // The column the dice and the foot stand in.
    float columnX = 0.f, columnTop = 0.f;
    if (landscape) {
        const float panelWidth = std::min(size.x / 2.f, PANEL_MAX_WIDTH);
        Place(_optionPanel.get(), 0.f, 0.f, panelWidth, size.y);
        columnX = panelWidth;
    } else {
        const float panelHeight = std::min(PANEL_HEIGHT, std::max(size.y - FOOT_HEIGHT - 48.f, 0.f));
        Place(_optionPanel.get(), 0.f, 0.f, size.x, panelHeight);
        columnTop = panelHeight;
    }
    const float columnWidth = size.x - columnX;

    float y = size.y - MARGIN - ROLL_HEIGHT;
    const float rollWidth = std::min(ROLL_MAX_WIDTH, columnWidth - 2.f * MARGIN);
    Place(_roll.get(), columnX + (columnWidth - rollWidth) / 2.f, y, rollWidth, ROLL_HEIGHT);
    y -= GAP + STRATEGIES_HEIGHT;
    Place(_strategies.get(), columnX + MARGIN, y, columnWidth - 2.f * MARGIN, STRATEGIES_HEIGHT);
    y -= GAP + READING_HEIGHT;
    Place(_reading.get(), columnX + MARGIN, y, columnWidth - 2.f * MARGIN, READING_HEIGHT);
    y -= POOL_HEIGHT;
    Place(_poolLabel.get(), columnX + MARGIN, y, columnWidth - 2.f * MARGIN, POOL_HEIGHT);

    const float diceTop = columnTop + MARGIN;
    const Engine::Vector2 diceArea{columnWidth - 2.f * MARGIN, std::max(y - diceTop, 0.f)};
    Place(_dice.get(), columnX + MARGIN, diceTop, diceArea.x, diceArea.y);
    if (Engine::GridLayoutGroup* grid = _diceGrid.get()) {
        const float spacing = grid->spacing().x;
        const Engine::RectOffset& padding = grid->padding();
        const float cell = DiceCellFor({diceArea.x - padding.horizontal(), diceArea.y - padding.vertical()},
                                       diceCount, spacing);
        grid->SetCellSize({cell, cell});
    }
    _fittedSize = size;
    _fittedDice = diceCount;
}

int RollViewLayout::DiceCount() const {
    const Engine::Element* dice = _dice.get();
    if (!dice) return 0;
    int count = 0;
    for (int i = 0; i < dice->childCount(); ++i)
        if (const Engine::Element* child = dice->GetChild(i); child && child->activeSelf()) ++count;
    return count;
}

void RollViewLayout::Update() {
    const Engine::Vector2 size = element().rect().size();
    const int count = DiceCount();
    if (size == _fittedSize && count == _fittedDice) return;
    Fit(size, count);
}

}  // namespace NoctavisTools
