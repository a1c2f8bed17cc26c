#pragma once
// The roll screen's rouse check button. A check rolls one die, goes into the roll
// history and says its outcome in a popup. On a character tab a failure offers to raise
// the character's hunger by one (at 5 it says that nothing can change), saves the sheet
// through the data store and puts the tab's hunger slider at the new hunger; a failed
// save says so and leaves the hunger as it was. On the free tab the popup only tells.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/data/CharacterData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace NoctavisTools {

class CharacterOptionView;
class SliderOptionPanel;

class RouseCheckButton : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<SliderOptionPanel> _optionPanel;

    void Check();
    // The face of the last check; none before the first.
    std::optional<int32_t> lastFace() const { return _lastFace; }

protected:
    void Start() override;
    // Not while a roll runs: the panel is locked then.
    void Update() override;
    void OnDestroy() override;

private:
    void ShowOutcome(int32_t face, CharacterOptionView* tab);
    void Raise(const std::shared_ptr<CharacterData>& character, const Engine::Handle<CharacterOptionView>& tab);

    std::optional<int32_t> _lastFace;
    Engine::ListenerId _clickListener = 0;
};

}  // namespace NoctavisTools
