#pragma once
// The favourite roll under a name, as its kind; throws when there is none of that kind.

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/data/FavRollData.h"

namespace NoctavisTools {

template <class Kind>
Kind& RollAs(FavRollDictionary& rolls, std::string_view name) {
    auto* roll = rolls.Find(name);
    Kind* kind = roll ? dynamic_cast<Kind*>(roll->get()) : nullptr;
    if (!kind) throw std::logic_error("no roll of that kind named " + std::string(name));
    return *kind;
}

template <class Kind>
const Kind& RollAs(const FavRollDictionary& rolls, std::string_view name) {
    return RollAs<Kind>(const_cast<FavRollDictionary&>(rolls), name);
}

}  // namespace NoctavisTools
