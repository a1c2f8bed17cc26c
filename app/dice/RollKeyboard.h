#pragma once
// The roll screen's keys. Space or Return rolls, or rerolls the dice picked; 1, 2 and 3
// (on the keypad too) pick or unpick the first, second and third die of the best reroll,
// the number each of them shows; H opens the roll history; on the free roll tab Left and Right take a die off the
// pool or add one, Down and Up a hunger die (held keys repeat). No key acts while a popup
// is open or closes, while a text field has the focus (or had it when the frame began: the
// Return that ends an edit rolls nothing) or while the side panel is out.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/KeyCode.h"

namespace NoctavisTools {

class Simple2DDiceScene;

class RollKeyboard : public Engine::Component {
public:
    // Editor field.
    Engine::Handle<Simple2DDiceScene> _scene;

protected:
    void Update() override;

private:
    void OnKey(Simple2DDiceScene& scene, Engine::KeyCode key, bool repeat);

    bool _typedLastFrame = false;
};

}  // namespace NoctavisTools
