/*
 * Keeps a label in step with the slider's value through a listener added in Awake, formatting the
 * number by the current culture.
 */
#include "vyrui/UIElements/DiceLocalizedVyrSlider.h"

#include "vyrspace/json/Culture.h"
#include "vyrspace/json/NumberText.h"

namespace VyrUI::UIElements {

void DiceLocalizedVyrSlider::SetDiceNumber(float value) {
    if (Engine::Label* label = _diceNumber.get()) label->SetPlainText(FormatDiceNumber(value));
}

std::string DiceLocalizedVyrSlider::FormatDiceNumber(float value) {
    std::string text;
    // Seven digits: a float's general form, so whole numbers show no decimals.
    VyrSpace::NumberText::AppendGeneral(text, value, 7, VyrSpace::Culture::Current());
    return text;
}

void DiceLocalizedVyrSlider::Awake() {
    LocalizedVyrSlider::Awake();
    AddListener(Engine::Guarded(*this, [this](float value) { SetDiceNumber(value); }));
    // Written once by hand, so the label is right before the first change reaches the listener.
    SetDiceNumber(sliderValue());
}

}  // namespace VyrUI::UIElements
