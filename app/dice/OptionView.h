#pragma once
// One view of the option panel's stack: it says how many dice and hunger dice to roll.

#include <cstdint>
#include <string>

#include "app/dice/OptionPanel.h"
#include "app/dice/RollScreenMemory.h"
#include "engine/services/LocalizedText.h"

namespace NoctavisTools {

class OptionView : public Engine::Component {
public:
    virtual DiceData diceData() const = 0;
    virtual OverridingSprites overridingSprites() const = 0;
    virtual void Initialize(IRollDataProvider::RollDataCallback callback) { _onOptionChanged = std::move(callback); }
    virtual void SetLockState(bool locked) { _isLocked = locked; }
    bool isLocked() const { return _isLocked; }
    // Negative counts read as 0.
    virtual RollData GetRollData() const { return RollData(_diceNumber, _hungerNumber); }
    virtual void NotifyChange();
    // What the view holds, for the run's memory, and the same taken back (the pool is then
    // reported).
    virtual OptionViewMemory Memory() const = 0;
    virtual void Restore(const OptionViewMemory& memory) = 0;

protected:
    // A slider moved: the count takes the rounded value and the pool is reported, unless
    // the value rounds to the count it already holds.
    void SetCountFromSlider(int32_t& count, float value);

    bool _isLocked = false;
    int32_t _diceNumber = 0;
    int32_t _hungerNumber = 0;
    IRollDataProvider::RollDataCallback _onOptionChanged;
};

// A slider value as a count: rounded to the nearest integer, halves to even.
int32_t RoundSliderValue(float value);

// A count slider's title: the wording and the count, punctuated in the current language.
std::string CountTitle(const Engine::LocalizedText& wording, int32_t count);
// The hunger slider's title; it says how many hunger dice the pool holds when there are
// more than the pool's dice ("Hunger dice: 5 (3 in the pool)").
std::string HungerTitle(int32_t hunger, int32_t pool);

}  // namespace NoctavisTools
