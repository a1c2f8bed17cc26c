#pragma once
// A localised slider that shows its value beside it as a number of dice.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/VyrSlider.h"

namespace VyrUI::UIElements {

class DiceLocalizedVyrSlider : public LocalizedVyrSlider {
public:
    // Editor field.
    Engine::Handle<Engine::Label> _diceNumber;

    // Writes the value in the current language's format, a whole number without decimals.
    void SetDiceNumber(float value);
    // The value as SetDiceNumber writes it.
    static std::string FormatDiceNumber(float value);

protected:
    // Follows its own value from now on, and shows it at once.
    void Awake() override;
};

}  // namespace VyrUI::UIElements
