#pragma once
// Fits the roll view's parts to the rectangle of its view container, from a small phone to
// a desktop window: the option panel (its tabs over a card as tall as the shown view's
// content, which scrolls past the room it is given) and the odds line under it, over the
// dice on a portrait screen, beside them on a landscape one; the pool label, the reading,
// the best reroll, the strategy buttons and the roll row at the foot; the dice as large as
// the room left allows between a readable minimum and a cap, scrolling when even the
// minimum does not fit. A wide window keeps the content to a comfortable width, centred.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/Vectors.h"

namespace Engine {
class GridLayoutGroup;
class Label;
}  // namespace Engine

namespace NoctavisTools {

class SliderOptionPanel;

class RollViewLayout : public Engine::Component {
public:
    static constexpr float MIN_DICE_CELL = 36.f;
    static constexpr float MAX_DICE_CELL = 96.f;
    // The widest the content grows on a wide window, portrait and landscape.
    static constexpr float MAX_PORTRAIT_WIDTH = 720.f;
    static constexpr float MAX_LANDSCAPE_WIDTH = 1280.f;
    // The tab row and the card's margins around the option views.
    static constexpr float PANEL_FRAME = 56.f;
    // Around the texts of the odds line and of the best reroll inside their buttons.
    static constexpr float TEXT_PADDING = 5.f;

    // Places the parts for a view of `size`, with `diceCount` dice to show.
    void Fit(Engine::Vector2 size, int diceCount);
    // The largest cell from MIN_DICE_CELL to MAX_DICE_CELL at which `count` cells fit
    // `area`; MIN_DICE_CELL when none does (the dice then scroll).
    static float DiceCellFor(Engine::Vector2 area, int count, float spacing);
    // The reading keeps room for this text (the longest reading there can be), so that a
    // result never moves the dice.
    void SetLongestReading(std::string text);
    // The odds line and the best reroll's button keep room for these texts in the same way.
    void SetLongestOdds(std::string text);
    void SetLongestAdvice(std::string text);

    // Editor fields.
    Engine::Handle<SliderOptionPanel> _optionPanel;
    Engine::Handle<Engine::Element> _optionContent;  // the card's scrolling content
    Engine::Handle<Engine::Element> _diceArea;       // the dice's scrolling viewport
    Engine::Handle<Engine::Element> _dice;           // its content, the dice in a grid
    Engine::Handle<Engine::GridLayoutGroup> _diceGrid;
    Engine::Handle<Engine::Element> _poolLabel;
    Engine::Handle<Engine::Label> _reading;
    Engine::Handle<Engine::Label> _odds;       // the odds line's text, in its button
    Engine::Handle<Engine::Label> _advice;    // the best reroll's text, in its button
    Engine::Handle<Engine::Element> _strategies;
    Engine::Handle<Engine::Element> _roll;  // the roll row

protected:
    // Refits when the view's size, the number of dice, the shown view's content or the pool
    // label's presence changed.
    void Update() override;

private:
    int DiceCount() const;
    bool PoolShown() const;
    // How tall the shown option view's parts reach.
    float OptionContentHeight() const;
    float ReadingHeight(float width) const;
    // A button around a label (the odds line, the best reroll) for its longest text at
    // that width, and the button placed.
    static float ButtonHeight(const Engine::Label* label, const std::string& longest, float width);
    static void PlaceButton(Engine::Label* label, float x, float y, float width, float height);
    // Places the foot in the column from its bottom up; returns the top of what it took.
    float FitFoot(float columnX, float columnWidth, float bottom);
    void FitDice(float x, float top, float width, float bottom, int diceCount);

    std::string _longestReading;
    std::string _longestOdds;
    std::string _longestAdvice;
    Engine::Vector2 _fittedSize{-1.f, -1.f};
    int _fittedDice = -1;
    float _fittedContent = -1.f;
    bool _fittedPoolShown = false;
};

}  // namespace NoctavisTools
