#pragma once
// The dice-colour form: five colour choosers, the clan-dice choice and three preview dice
// (messy success, selected success, critical success) that show the choices live, with
// the clan's pictures when clan dice are used.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/data/DiceData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class LayoutElement;
class VerticalLayoutGroup;
}  // namespace Engine
namespace VyrUI::UIElements {
class LocalizedVyrDropDownPopup;
}

namespace NoctavisTools {

class SelectColor;
class Simple2DV5HungerDice;
class Simple2DV5NormalDice;

class CustomiseDiceForm : public Engine::Component {
public:
    using LayoutCallback = std::function<void()>;

    // Editor fields.
    Engine::Template _simple2DV5NormalDicePrefab;
    Engine::Template _simple2DV5HungerDicePrefab;
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    Engine::Handle<Engine::VerticalLayoutGroup> _layoutGroup;
    Engine::Handle<SelectColor> _normalDiceColor;
    Engine::Handle<Engine::LayoutElement> _layoutElementNormalDiceColor;
    Engine::Handle<SelectColor> _selectDiceColor;
    Engine::Handle<Engine::LayoutElement> _layoutElementSelectDiceColor;
    Engine::Handle<SelectColor> _hungerDiceColor;
    Engine::Handle<Engine::LayoutElement> _layoutElementHungerDiceColor;
    Engine::Handle<SelectColor> _normalSymbolColor;
    Engine::Handle<Engine::LayoutElement> _layoutElementNormalSymbolColor;
    Engine::Handle<SelectColor> _hungerSymbolColor;
    Engine::Handle<Engine::LayoutElement> _layoutElementHungerSymbolColor;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrDropDownPopup> _clandDiceSelection;
    Engine::Handle<Engine::LayoutElement> _layoutElementClandDiceSelection;
    Engine::Handle<Engine::LayoutElement> _layoutElementDiceView;

    // `allowValueApplication`: offer the references to the settings (not in the settings
    // themselves). The form works on its own copies of `dd`'s records.
    void Initialize(bool allowValueApplication, const DiceData& dd, std::string clan,
                    LayoutCallback onLayoutElementUpdate);
    // The previews take this clan's pictures (when clan dice are used) and the current colours.
    void UpdateCharacter(std::string clan);
    void OnUseClan(const VyrUI::VyrObject& entry);
    // All five choosers valid.
    bool CheckValidity() const;
    // A new record of the five choices and the clan-dice choice; none unless all are valid.
    std::optional<DiceData> activeValue() const;
    void ComputeElementHeight();

    // The preview dice (none before Initialize).
    Simple2DV5HungerDice* hungerDice() const { return _hungerDice.get(); }
    Simple2DV5NormalDice* selectedDice() const { return _selectedDice.get(); }
    Simple2DV5NormalDice* critDice() const { return _critDice.get(); }
    const std::string& clan() const { return _clan; }

private:
    void OnSelectColorValidityChanged(bool valid, const std::shared_ptr<ColorData>& record);
    // The colours the previews show: the form's value, or each valid choice with black in place of invalid ones.
    DiceData PreviewDiceData() const;
    // The clan-dice dropdown's value (none while it has none).
    std::optional<std::string> ClanDiceChoice() const;
    // The hunger die, the selected normal die and the critical one, in the dice view.
    void MakePreviewDice();

    LayoutCallback _onLayoutElementUpdate;
    Engine::Handle<Simple2DV5HungerDice> _hungerDice;
    Engine::Handle<Simple2DV5NormalDice> _selectedDice;
    Engine::Handle<Simple2DV5NormalDice> _critDice;
    std::string _clan;
};

}  // namespace NoctavisTools
