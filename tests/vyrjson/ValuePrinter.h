#pragma once
// Prints values in test failures as their compact JSON text and kind.

#include <ostream>

#include "vyrspace/json/VyrJson.h"

namespace VyrSpace {

inline void PrintTo(const Value& value, std::ostream* os) {
    *os << VyrJson::Serialize(value, false) << " (kind " << static_cast<int>(value.kind()) << ")";
}

}  // namespace VyrSpace
