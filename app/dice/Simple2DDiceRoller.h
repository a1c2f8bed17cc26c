#pragma once
// Rolls dice: draws every value at once, asks for the dice sound, reveals the faces (at
// once, or one die after another over ANIMATION_TIME unless motion is reduced) and then
// reports the values.

#include <functional>
#include <span>
#include <vector>

#include "app/dice/Simple2DDice.h"
#include "app/dice/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace NoctavisTools {

class DiceRoller : public Engine::Component {
public:
    enum class RollerType : int32_t {
        Imediate = 0,
        Animation = 1,
    };
    using RollCallback = std::function<void(const std::vector<int32_t>&)>;

    virtual RollerType rollerType() const = 0;
    // Calls back once with one value per die, in the order of the dice.
    virtual void RollDices(RollCallback callback, std::span<Simple2DDice* const> dices) = 0;
};

class Simple2DDiceRoller : public DiceRoller {
public:
    // Seconds of one animated reveal, whatever the number of dice.
    static constexpr float ANIMATION_TIME = 0.2f;

    RollerType rollerType() const override { return _rollerType; }
    void SetRollerType(RollerType rollerType) { _rollerType = rollerType; }
    void RollDices(RollCallback callback, std::span<Simple2DDice* const> dices) override;
    // Whether an animated reveal is under way.
    bool isRevealing() const { return _reveal.running(); }

    // Editor fields. Without a sound manager the one in the world plays (if any).
    RollerType _rollerType = RollerType::Animation;
    Engine::Handle<SoundManager> _soundManager;

private:
    void PlaySound(int dices, float duration);
    void ShowAndReturnImediateResult(RollCallback callback, std::vector<Engine::Handle<Simple2DDice>> dices,
                                     std::vector<int32_t> values);
    Engine::Routine ShowAndReturnAnimateResult(RollCallback callback, std::vector<Engine::Handle<Simple2DDice>> dices,
                                               std::vector<int32_t> values);

    Engine::RoutineHandle _reveal;
};

}  // namespace NoctavisTools
