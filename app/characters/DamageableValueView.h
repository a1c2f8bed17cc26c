#pragma once
// The editor of a health or willpower track: a title, the total (valid while it is a
// 32-bit integer above 0), the superficial and the aggravated damage, and under them
// the track's boxes, which follow the fields as the user types.

#include <optional>
#include <string>

#include "app/data/DamageableStat.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Label;
}

namespace VyrUI::UIElements {
class LocalizedValidateVyrInputField;
class LocalizedVyrInputField;
}  // namespace VyrUI::UIElements

namespace NoctavisTools {

class DamageBoxesView;

class DamageableValueView : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<Engine::Label> _title;
    Engine::Handle<VyrUI::UIElements::LocalizedValidateVyrInputField> _totalValue;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrInputField> _superficialValue;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrInputField> _aggravatedValue;
    Engine::Handle<DamageBoxesView> _damageBoxes;

    // Titles left out stay as they are; no stat means 0, 0, 0.
    void Initialize(const std::optional<std::string>& title, const std::optional<std::string>& totalTitle,
                    const std::optional<std::string>& superficialTitle,
                    const std::optional<std::string>& aggravatedTitle, const std::optional<DamageableStat>& stat);
    virtual void SetTitle(const std::string& text);
    // The three fields parsed as 32-bit integers; a text that does not parse gives 0.
    DamageableStat GetDamageableStat() const;

    // The total field's rule: a 32-bit integer greater than 0.
    static bool IsValidTotal(const std::string& text);

protected:
    void OnDestroy() override;

private:
    void ListenToFields();
    void StopListening();
    void UpdateBoxes();

    bool _totalRuleSet = false;  // the field adds one more check per rule given
    Engine::ListenerId _totalListener = 0;
    Engine::ListenerId _superficialListener = 0;
    Engine::ListenerId _aggravatedListener = 0;
};

}  // namespace NoctavisTools
