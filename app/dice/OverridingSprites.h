#pragma once
// Pictures that replace the standard symbols of criticals and messy criticals (a clan's own).

#include <string_view>

#include "engine/draw/Picture.h"

namespace NoctavisTools {

struct OverridingSprites {
    OverridingSprites() = default;
    explicit OverridingSprites(Engine::Picture crit) : ovverideCrit(std::move(crit)) {}
    OverridingSprites(Engine::Picture crit, Engine::Picture messyCrit)
        : ovverideCrit(std::move(crit)), ovverideMessyCrit(std::move(messyCrit)) {}

    // The clan's picture for criticals and its teeth for messy criticals, from the asset
    // tables (none where they have none, or without the root service object).
    static OverridingSprites ForClan(std::string_view clan);

    Engine::Picture ovverideCrit;       // none: the standard critical symbol
    Engine::Picture ovverideMessyCrit;  // none: the standard messy symbol
};

}  // namespace NoctavisTools
