#pragma once
// A V5 die: normal or hunger, each kind with its own reading of a value. Its look is a
// background and a symbol image; both take their colours from a dice colour set.

#include <optional>
#include <string_view>
#include <vector>

#include "app/data/ColorData.h"
#include "app/data/DiceData.h"
#include "app/dice/DiceV5Results.h"
#include "app/dice/OverridingSprites.h"
#include "app/dice/Simple2DDice.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/draw/Material.h"
#include "engine/ui/Image.h"

namespace NoctavisTools {

class Simple2DV5Dice : public Simple2DDice {
public:
    enum class V5DiceType : int32_t {
        Normal = 0,
        Hunger = 1,
    };

    virtual V5DiceType v5DiceType() const = 0;
    virtual DiceV5Results GetDiceV5Results(int32_t result) const = 0;

    // Stores the replacement symbols; each kind then colours itself.
    virtual void UpdateTheme(const DiceData& diceData, const OverridingSprites& overridingSprites);

    void ApplyVisualResult(int32_t result) override;
    // A clan picture replaces the critical (at 0.75) and messy (at 1) symbols when given.
    void ApplyVisualResult(DiceV5Results result);
    void ResetDice() override;

    // The class on show (Unknown for the blank face).
    DiceV5Results shownResult() const { return _shownResult; }

    // Editor fields. The one-colour material may be absent; the six-colour one has
    // the properties "Color_0" to "Color_5".
    std::optional<Engine::Material> _simpleColorMaterial;
    std::optional<Engine::Material> _sixStepColorMaterial = Engine::Material{};
    Engine::Handle<Engine::Image> _resultSymbol;

protected:
    // The colours of a choice; an empty set takes the default custom dice colours of
    // the same slot, so that no empty list is ever indexed.
    static std::vector<Engine::Color> ColorsOf(const ColorData& choice, const ColorData& fallback);
    // Paints an image with one or six colours and gives the tint it needs (white for six);
    // any other count is logged ("No material for <n> <what>") and gives nothing.
    std::optional<Engine::Color> ApplyColors(Engine::Image* image, const std::vector<Engine::Color>& colors,
                                             std::string_view what) const;

    OverridingSprites _overridingSprites;
    DiceV5Results _shownResult = DiceV5Results::Unknown;
};

}  // namespace NoctavisTools
