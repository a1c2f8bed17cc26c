#pragma once
// Dice that draw the values a test gives, and the normal dice of a roll screen.

#include <deque>
#include <memory>
#include <vector>

#include "app/dice/Simple2DDiceScene.h"
#include "engine/services/Random.h"

namespace NoctavisTools::Testing {

class ScriptedDice {
public:
    // The next values the dice draw, in order (0 to 9, face minus one); then the lowest.
    void Script(std::vector<int> values) {
        _values.assign(values.begin(), values.end());
        _random.reset();  // the old source restores the default generator when it goes
        _random = std::make_unique<Engine::ScopedRandomSource>([this](int min, int) {
            if (_values.empty()) return min;
            const int value = _values.front();
            _values.pop_front();
            return value;
        });
    }

private:
    std::deque<int> _values;
    std::unique_ptr<Engine::ScopedRandomSource> _random;
};

inline std::vector<Simple2DV5NormalDice*> NormalDiceOf(const Simple2DDiceScene& scene) {
    std::vector<Simple2DV5NormalDice*> dice;
    for (Simple2DV5Dice* d : scene.sceneDices())
        if (auto* normal = dynamic_cast<Simple2DV5NormalDice*>(d)) dice.push_back(normal);
    return dice;
}

}  // namespace NoctavisTools::Testing
