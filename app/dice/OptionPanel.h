#pragma once
// What supplies the roll screen's pool: the panel beside the dice.

#include <cstdint>
#include <functional>
#include <optional>

#include "app/data/DiceData.h"
#include "app/dice/OverridingSprites.h"
#include "app/dice/RollData.h"
#include "engine/core/Component.h"

namespace NoctavisTools {

class IRollDataProvider {
public:
    using RollDataCallback = std::function<void(const RollData&)>;
    virtual ~IRollDataProvider() = default;

    // Whether the provider refuses changes (during a roll).
    virtual bool isLocked() const = 0;
    virtual void SetLockState(bool locked) = 0;
    // The callback is told every time the requested pool changes.
    virtual void Initialize(RollDataCallback callback) = 0;
    virtual RollData GetRollData() const = 0;
};

class OptionPanel : public Engine::Component, public IRollDataProvider {
public:
    using DifficultyCallback = std::function<void()>;

    bool isLocked() const override { return _isLocked; }
    void SetLockState(bool locked) override { _isLocked = locked; }
    void Initialize(RollDataCallback callback) override { _onOptionChanged = std::move(callback); }
    // The shown view's difficulty: none, or 1 to 10. The callback is told when it changes
    // on the shown view (a new view shown reports its pool instead).
    virtual std::optional<int32_t> difficulty() const = 0;
    void SetDifficultyListener(DifficultyCallback callback) { _onDifficultyChanged = std::move(callback); }
    // The colours and clan symbols the dice of the pool wear.
    virtual DiceData diceData() const = 0;
    virtual OverridingSprites overridingSprites() const = 0;
    // Tells the roll screen.
    virtual void NotifyChange(const RollData& rollData);

protected:
    bool _isLocked = false;
    RollDataCallback _onOptionChanged;
    DifficultyCallback _onDifficultyChanged;
};

}  // namespace NoctavisTools
