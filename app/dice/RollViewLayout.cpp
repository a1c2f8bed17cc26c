/*
 * Computes and sets the position and size of the roll view's parts from the view's size, the
 * measured texts and the option content. Update polls four inputs each frame and calls Fit when
 * one differs from the values the last Fit stored. Fit sizes the option panel and the odds button,
 * has FitFoot stack the foot upwards from the bottom, and passes the top it returns to FitDice as
 * the dice's lower limit. The SetLongest methods only store a text and void the stored size, so
 * their effect shows at the next Update.
 */
#include "app/dice/RollViewLayout.h"

#include <algorithm>
#include <cmath>

#include "app/dice/SliderOptionPanel.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"

namespace NoctavisTools {

namespace {

constexpr float MARGIN = 8.f;
constexpr float GAP = 6.f;
// The two heights below match those the templates give the roll row's buttons (52) and the
// strategy views (70); change them together.
constexpr float ROLL_HEIGHT = 52.f;
constexpr float STRATEGIES_HEIGHT = 70.f;
constexpr float POOL_HEIGHT = 18.f;
// The space under the lowest part of an option view.
constexpr float CONTENT_BOTTOM = 12.f;
// What the option card shows at the least on a short screen (it scrolls for the rest).
constexpr float MIN_CARD = 96.f;
constexpr float LANDSCAPE_PANEL_MAX_WIDTH = 480.f;

// Top-left corner at (x, y) of the parent, w × h.
void Place(Engine::Element* e, float x, float y, float w, float h) {
    if (!e) return;
    e->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    e->SetPivot({0.f, 0.f});
    e->SetAnchoredPosition({x, y});
    // On a very small view the margins can exceed the room, so negative sizes become zero.
    e->SetSizeDelta({std::max(w, 0.f), std::max(h, 0.f)});
}

// A scrolling content: the width of its viewport, `height` tall, shown from its top.
void PlaceContent(Engine::Element* e, float height) {
    if (!e) return;
    e->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    e->SetPivot({0.5f, 0.f});
    // Each refit also brings a scrolled content back to its top.
    e->SetAnchoredPosition({0.f, 0.f});
    e->SetSizeDelta({0.f, height});
}

int Columns(float width, float cell, float spacing) {
    // The last column has no spacing after it, so one spacing is added to the width before
    // dividing: 300 wide with cells of 54 and spacing 6 gives 306 / 60, so 5 columns. At least one
    // column is returned, which keeps GridHeight from dividing by zero.
    return std::max(1, static_cast<int>(std::floor((width + spacing) / (cell + spacing))));
}

float GridHeight(int count, int columns, float cell, float spacing) {
    // Rounds up in whole numbers: 7 dice in 5 columns make 11 / 5 = 2 rows, 2 × 60 - 6 = 114 tall
    // at cell 54 and spacing 6. No dice make no rows, hence a height of 0.
    const int rows = (count + columns - 1) / columns;
    return rows > 0 ? static_cast<float>(rows) * (cell + spacing) - spacing : 0.f;
}

// How tall a label's text (a dot when empty) is at `width`, in the label's style.
float TextHeight(const Engine::Label* label, const std::string& text, float width) {
    if (!label) return 0.f;
    Engine::TextLayout layout(label->style());
    // The dot keeps one line of room for a text that is still empty.
    layout.SetRichText(text.empty() ? std::string("·") : text);
    return std::ceil(layout.Measure(width).y);
}

}  // namespace

float RollViewLayout::DiceCellFor(Engine::Vector2 area, int count, float spacing) {
    if (count <= 0) return MAX_DICE_CELL;
    // Tries whole sizes downwards, so the first that fits is the largest. For 10 dice in 300 × 100
    // with spacing 6, a cell of 48 gives two rows of 5, 102 tall, and 47 gives 100, which fits.
    for (float cell = MAX_DICE_CELL; cell > MIN_DICE_CELL; cell -= 1.f)
        if (GridHeight(count, Columns(area.x, cell, spacing), cell, spacing) <= area.y) return cell;
    return MIN_DICE_CELL;
}

void RollViewLayout::SetLongestReading(std::string text) {
    if (text == _longestReading) return;
    _longestReading = std::move(text);
    // A longer text changes none of the values Update compares, so the stored size is voided to
    // force a refit.
    _fittedSize = {-1.f, -1.f};
}

void RollViewLayout::SetLongestOdds(std::string text) {
    if (text == _longestOdds) return;
    _longestOdds = std::move(text);
    _fittedSize = {-1.f, -1.f};
}

void RollViewLayout::SetLongestAdvice(std::string text) {
    if (text == _longestAdvice) return;
    _longestAdvice = std::move(text);
    _fittedSize = {-1.f, -1.f};
}

void RollViewLayout::Fit(Engine::Vector2 size, int diceCount) {
    // A square view counts as portrait.
    const bool landscape = size.x > size.y;
    const float width = std::min(size.x, landscape ? MAX_LANDSCAPE_WIDTH : MAX_PORTRAIT_WIDTH);
    const float left = (size.x - width) / 2.f;
    const float content = OptionContentHeight();
    const float wanted = PANEL_FRAME + content;
    Engine::Element* panel = _optionPanel ? &_optionPanel->element() : nullptr;
    float panelHeight = 0.f;
    if (landscape) {
        // Half the content's width up to the cap: 800 gives a panel of 400, 1280 gives 480 and
        // leaves 800 to the dice and the foot.
        const float panelWidth = std::min(width / 2.f, LANDSCAPE_PANEL_MAX_WIDTH);
        const float odds = ButtonHeight(_odds.get(), _longestOdds, panelWidth - 2.f * MARGIN);
        panelHeight = std::min(wanted, std::max(size.y - odds - GAP, 0.f));
        Place(panel, left, 0.f, panelWidth, panelHeight);
        PlaceButton(_odds.get(), left + MARGIN, panelHeight + GAP, panelWidth - 2.f * MARGIN, odds);
        const float columnX = left + panelWidth;
        const float footTop = FitFoot(columnX, width - panelWidth, size.y);
        FitDice(columnX, 0.f, width - panelWidth, footTop, diceCount);
    } else {
        const float footTop = FitFoot(left, width, size.y);
        const float odds = ButtonHeight(_odds.get(), _longestOdds, width - 2.f * MARGIN);
        // The panel gives way down to a short card (which scrolls), so that a row of dice
        // always shows with room to scroll it into place (they scroll for the rest).
        const float spacing = _diceGrid ? _diceGrid->spacing().y : 0.f;
        const float padding = _diceGrid ? _diceGrid->padding().vertical() : 0.f;
        // Subtracts what FitDice will take around its cells, so a panel of exactly this height
        // leaves one smallest row plus one spacing inside the grid's padding. With footTop 400,
        // spacing 6, padding 6 and odds 30 the room is 302.
        const float room = footTop - MARGIN - GAP - MIN_DICE_CELL - spacing - padding - odds - GAP;
        panelHeight = std::clamp(wanted, std::min(wanted, PANEL_FRAME + MIN_CARD), std::max(room, 0.f));
        Place(panel, left, 0.f, width, panelHeight);
        PlaceButton(_odds.get(), left + MARGIN, panelHeight + GAP, width - 2.f * MARGIN, odds);
        FitDice(left, panelHeight + GAP + odds, width, footTop, diceCount);
    }
    // At least as tall as the card's inside, so the accent rule at the content's foot reaches the
    // card's foot when the view is short.
    PlaceContent(_optionContent.get(), std::max(content, panelHeight - PANEL_FRAME));
    _fittedSize = size;
    _fittedDice = diceCount;
    // This height was measured before the parts were placed. If the new width changes it, the next
    // Update sees the difference and fits again.
    _fittedContent = content;
    _fittedPoolShown = PoolShown();
}

float RollViewLayout::FitFoot(float columnX, float columnWidth, float bottom) {
    const float inner = columnWidth - 2.f * MARGIN;
    float y = bottom - MARGIN - ROLL_HEIGHT;
    Place(_roll.get(), columnX + MARGIN, y, inner, ROLL_HEIGHT);
    y -= GAP + STRATEGIES_HEIGHT;
    Place(_strategies.get(), columnX + MARGIN, y, inner, STRATEGIES_HEIGHT);
    // Room is taken even while the advice button is hidden, so showing it does not move the dice.
    const float advice = ButtonHeight(_advice.get(), _longestAdvice, inner);
    y -= GAP + advice;
    PlaceButton(_advice.get(), columnX + MARGIN, y, inner, advice);
    const float reading = ReadingHeight(inner);
    y -= GAP + reading;
    Place(_reading ? &_reading->element() : nullptr, columnX + MARGIN, y, inner, reading);
    // Unlike the advice, the pool label takes room only while active, which is why Update also
    // compares its presence.
    if (PoolShown()) {
        y -= POOL_HEIGHT;
        Place(_poolLabel.get(), columnX + MARGIN, y, inner, POOL_HEIGHT);
    }
    return y;
}

void RollViewLayout::FitDice(float x, float top, float width, float bottom, int diceCount) {
    const Engine::Vector2 area{width - 2.f * MARGIN, std::max(bottom - top - MARGIN - GAP, 0.f)};
    Place(_diceArea.get(), x + MARGIN, top + MARGIN, area.x, area.y);
    Engine::GridLayoutGroup* grid = _diceGrid.get();
    if (!grid) return;
    // One spacing serves both directions in the cell search, which relies on the grid's two
    // spacings being equal, as BuildSimple2DDiceScene sets them.
    const float spacing = grid->spacing().x;
    const Engine::RectOffset& padding = grid->padding();
    const Engine::Vector2 inner{area.x - padding.horizontal(), area.y - padding.vertical()};
    const float cell = DiceCellFor(inner, diceCount, spacing);
    grid->SetCellSize({cell, cell});
    // As tall as the area, so that dice that fit stand in its middle; taller, it scrolls.
    const float needed = GridHeight(diceCount, Columns(inner.x, cell, spacing), cell, spacing) + padding.vertical();
    PlaceContent(_dice.get(), std::max(area.y, needed));
}

float RollViewLayout::ReadingHeight(float width) const {
    return _reading ? TextHeight(_reading.get(), _longestReading, width) + 4.f : 0.f;
}

float RollViewLayout::ButtonHeight(const Engine::Label* label, const std::string& longest, float width) {
    // The padding comes off the width before measuring, since the text wraps inside it, and is
    // added back to the height: a text 34 tall needs a button of 44.
    return label ? TextHeight(label, longest, width - 2.f * TEXT_PADDING) + 2.f * TEXT_PADDING : 0.f;
}

void RollViewLayout::PlaceButton(Engine::Label* label, float x, float y, float width, float height) {
    // The label's parent is the button; the label itself stretches within it and follows.
    if (label) Place(label->element().parent(), x, y, width, height);
}

float RollViewLayout::OptionContentHeight() const {
    const OptionView* view = _optionPanel ? _optionPanel->activeView() : nullptr;
    if (!view) return 0.f;
    const Engine::Element& root = view->element();
    // Measuring from the view's own top cancels the scroll offset, so scrolling the card does not
    // trigger a refit.
    const float top = root.screenRect().y;
    float bottom = 0.f;
    for (int i = 0; i < root.childCount(); ++i)
        if (const Engine::Element* child = root.GetChild(i); child && child->activeSelf())
            bottom = std::max(bottom, child->screenRect().yMax() - top);
    return bottom + CONTENT_BOTTOM;
}

bool RollViewLayout::PoolShown() const {
    const Engine::Element* pool = _poolLabel.get();
    return pool && pool->activeSelf();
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
    const float content = OptionContentHeight();
    if (size == _fittedSize && count == _fittedDice && content == _fittedContent && PoolShown() == _fittedPoolShown)
        return;
    Fit(size, count);
}

}  // namespace NoctavisTools
