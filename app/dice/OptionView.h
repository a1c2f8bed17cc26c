#pragma once
// One view of the option panel's stack: it says how many dice and hunger dice to roll,
// and against which difficulty (none, or 1 to MAX_DIFFICULTY) on its difficulty slider,
// whose 0 reads as none.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/dice/OptionPanel.h"
#include "app/dice/RollScreenMemory.h"
#include "app/dice/V5OutcomeRules.h"
#include "engine/core/Handle.h"
#include "engine/services/Localization.h"
#include "engine/services/LocalizedText.h"
#include "vyrui/UIElements/VyrSlider.h"

namespace NoctavisTools {

class OptionView : public Engine::Component {
public:
    using DifficultyCallback = OptionPanel::DifficultyCallback;
    static constexpr int32_t MAX_DIFFICULTY = V5OutcomeRules::MAX_DIFFICULTY;

    virtual DiceData diceData() const = 0;
    virtual OverridingSprites overridingSprites() const = 0;
    // Also takes the difficulty slider's value and keeps its title in the current language.
    virtual void Initialize(IRollDataProvider::RollDataCallback callback);
    virtual void SetLockState(bool locked);
    bool isLocked() const { return _isLocked; }
    // Negative counts read as 0.
    virtual RollData GetRollData() const { return RollData(_diceNumber, _hungerNumber); }
    virtual void NotifyChange();
    // What the view holds, for the run's memory, and the same taken back (the pool is then
    // reported).
    virtual OptionViewMemory Memory() const = 0;
    virtual void Restore(const OptionViewMemory& memory) = 0;

    std::optional<int32_t> difficulty() const;
    // Moves the slider (none or out of range: none); the listener is told of a change.
    void SetDifficulty(std::optional<int32_t> difficulty);
    // Told every time the difficulty changes.
    void SetDifficultyListener(DifficultyCallback callback) { _onDifficultyChanged = std::move(callback); }

    // Editor field.
    Engine::Handle<VyrUI::UIElements::VyrSliderWithTitle> _difficultySlider;

protected:
    void OnDestroy() override;
    // A slider moved: the count takes the rounded value and the pool is reported, unless
    // the value rounds to the count it already holds.
    void SetCountFromSlider(int32_t& count, float value);

    bool _isLocked = false;
    int32_t _diceNumber = 0;
    int32_t _hungerNumber = 0;
    IRollDataProvider::RollDataCallback _onOptionChanged;

private:
    void OnDifficultySlider(float value);
    void ShowDifficulty();

    int32_t _difficulty = 0;  // 0: none
    DifficultyCallback _onDifficultyChanged;
    Engine::ListenerId _difficultyListener = 0;
    Engine::Localization::Subscription _difficultyLocale;
};

// A slider value as a count: rounded to the nearest integer, halves to even.
int32_t RoundSliderValue(float value);

// A count slider's title: the wording and the count, punctuated in the current language.
std::string CountTitle(const Engine::LocalizedText& wording, int32_t count);
// The hunger slider's title; it says how many hunger dice the pool holds when there are
// more than the pool's dice ("Hunger dice: 5 (3 in the pool)").
std::string HungerTitle(int32_t hunger, int32_t pool);
// The difficulty slider's title ("Difficulty: none", "Difficulty: 4").
std::string DifficultyTitle(std::optional<int32_t> difficulty);

}  // namespace NoctavisTools
