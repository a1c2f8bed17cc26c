#pragma once
// The whole app showing the roll view, with the taps its tests make there: a slider set
// by a tap on its track, a choice field set through its popup, a character stored for a tab.

#include <algorithm>
#include <memory>
#include <string>

#include "app/dice/CharacterStatSelection.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "engine/ui/Slider.h"
#include "tests/app/PopupQueries.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {

class RollViewAppFixture : public AppFixture {
protected:
    Simple2DDiceScene& Scene() { return Must(dynamic_cast<Simple2DDiceScene*>(&activeView())); }
    SliderOptionPanel& Panel() { return Must(dynamic_cast<SliderOptionPanel*>(Scene()._optionPanel.get())); }
    // The free roll's view, shown or not.
    SliderOptionView& FreeRoll() {
        return Must(dynamic_cast<SliderOptionView*>(Must(Panel().tabViews().front().get()).data()));
    }

    // A tap on a slider's track where it reads `value`.
    void TapSliderAt(VyrUI::UIElements::VyrSlider& titled, float value) {
        Engine::Slider& slider = Must(titled._slider.get());
        const Engine::Rect r = Must(Must(slider.handleRect()).parent()).screenRect();
        const float t = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
        backend().Tap({r.x + r.width * t, r.y + r.height / 2.f});
        backend().RunFrame();
    }

    // Opens a field's popup, taps the line that reads `line` and confirms.
    void ChooseInField(const CharacterStatSelection::Dropdown& field, const std::string& line) {
        TapOn(Must(field._button.get()).element());
        backend().RunFrame();
        auto* popup = dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(PopupQueries::TopPopup());
        ASSERT_NE(popup, nullptr) << line;
        const auto lines = PopupQueries::TopLines();
        const auto found = std::find(lines.begin(), lines.end(), line);
        ASSERT_NE(found, lines.end()) << line;
        TapOn(Must(popup->GetLine(static_cast<int>(found - lines.begin()))).element());
        TapOn(Must(popup->GetButton(0)).element());
        backend().RunFrame();
    }

    // A stored character whose tab opens without the slider question; the caller rates it.
    std::shared_ptr<CharacterData> StoreCharacter(const std::string& name) {
        auto character = std::make_shared<CharacterData>();
        character->name = name;
        character->kClan = "BRUJAH";
        character->characterColor = ColorData::GetAppDefault();
        character->characterDiceColor = DiceData::GetDefaultCustom();
        GameDataManager& store = Must(manager().gameDataManager.get());
        EXPECT_TRUE(store.AddKindredData(character, false));
        EXPECT_TRUE(store.SetUsePlayerDiceSlider(false, false));
        return character;
    }
};

}  // namespace NoctavisTools::Testing
