#include "app/dice/Simple2DDiceRoller.h"

#include <string>

#include "app/dice/DiceExtensions.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/ReducedMotion.h"

namespace NoctavisTools {

namespace {
// Frame times are sums of float steps: a die due at 0.2 s must not wait a frame for 0.1999999.
constexpr double TIME_TOLERANCE = 1e-6;
}  // namespace

void Simple2DDiceRoller::RollDices(RollCallback callback, std::span<Simple2DDice* const> dices) {
    std::vector<int32_t> values = DiceExtensions::RollDices(dices);
    std::vector<Engine::Handle<Simple2DDice>> handles(dices.begin(), dices.end());
    switch (_rollerType) {
        case RollerType::Animation:
            StopRoutine(_reveal);
            // With reduced motion the faces show at once, in the roll's first frame.
            if (Engine::ReducedMotion::enabled()) break;
            _reveal = StartRoutine(ShowAndReturnAnimateResult(std::move(callback), std::move(handles), std::move(values)));
            return;
        case RollerType::Imediate:
            break;
        default:
            Engine::Log::Error("Case : " + std::to_string(static_cast<int32_t>(_rollerType)) +
                               " not implemented in switch RollDices of class NoctavisTools.Simple2DDiceRoller");
            break;
    }
    ShowAndReturnImediateResult(std::move(callback), std::move(handles), std::move(values));
}

void Simple2DDiceRoller::PlaySound(int dices, float duration) {
    if (!_soundManager) _soundManager = Engine::FindObjectOfType<SoundManager>();
    if (SoundManager* manager = _soundManager.get()) manager->PlaySoundFor(dices, duration);
}

void Simple2DDiceRoller::ShowAndReturnImediateResult(RollCallback callback,
                                                     std::vector<Engine::Handle<Simple2DDice>> dices,
                                                     std::vector<int32_t> values) {
    PlaySound(static_cast<int>(dices.size()), 0.f);
    for (size_t i = 0; i < dices.size(); ++i)
        if (Simple2DDice* dice = dices[i].get()) dice->ApplyVisualResult(values[i]);
    if (callback) callback(values);
}

Engine::Routine Simple2DDiceRoller::ShowAndReturnAnimateResult(RollCallback callback,
                                                               std::vector<Engine::Handle<Simple2DDice>> dices,
                                                               std::vector<int32_t> values) {
    const size_t count = dices.size();
    PlaySound(static_cast<int>(count), ANIMATION_TIME);
    if (count > 1) {
        // Die i shows once (i + 1) steps have passed; a slow frame reveals every die that is due,
        // so the last face is never later than the frame that reaches ANIMATION_TIME.
        const double step = static_cast<double>(ANIMATION_TIME) / static_cast<double>(count);
        const double start = Engine::Time::time();
        size_t shown = 0;
        while (shown < count) {
            co_await Engine::NextFrame{};
            const double elapsed = Engine::Time::time() - start + TIME_TOLERANCE;
            while (shown < count && elapsed >= step * static_cast<double>(shown + 1)) {
                if (Simple2DDice* dice = dices[shown].get()) dice->ApplyVisualResult(values[shown]);
                ++shown;
            }
        }
    } else if (count == 1) {
        if (Simple2DDice* dice = dices[0].get()) dice->ApplyVisualResult(values[0]);
    }
    if (callback) callback(values);
}

}  // namespace NoctavisTools
