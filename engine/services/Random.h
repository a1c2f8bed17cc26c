#pragma once
// The platform's uniform integer generator. The app never seeds it; tests replace it.

#include <functional>

namespace Engine {

class Random {
public:
    using Source = std::function<int(int minInclusive, int maxExclusive)>;

    // A value with minInclusive <= v < maxExclusive (minInclusive when the range is empty).
    static int Range(int minInclusive, int maxExclusive);

    // Replaces the generator; an empty source restores the default one.
    static void SetSource(Source source);
};

// Installs a source for the scope of a test and restores the default after.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(Random::Source source) { Random::SetSource(std::move(source)); }
    ~ScopedRandomSource() { Random::SetSource(nullptr); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
};

}  // namespace Engine
