/*
 * Serves integers from a replaceable source kept in one static slot, falling back to a lazily
 * seeded Mersenne Twister while the slot is empty.
 */
#include "engine/services/Random.h"

#include <random>

namespace Engine {

namespace {
Random::Source& CurrentSource() {
    static Random::Source source;
    return source;
}

int DefaultRange(int minInclusive, int maxExclusive) {
    static std::mt19937 generator{std::random_device{}()};
    // The distribution includes both ends, hence the minus one: Range(1, 7) draws 1 to 6.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator);
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto& source = CurrentSource();
    return source ? source(minInclusive, maxExclusive) : DefaultRange(minInclusive, maxExclusive);
}

void Random::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace Engine
