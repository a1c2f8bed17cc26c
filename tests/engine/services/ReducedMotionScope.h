#pragma once
// Asks for reduced motion through the environment for one test, then puts the old
// environment back.

#include <optional>

#include "engine/services/ReducedMotion.h"
#include "tests/engine/services/TempFolder.h"

namespace Engine::Testing {

class ReducedMotionScope {
public:
    explicit ReducedMotionScope(const char* value = "1") {
        _env.emplace(ReducedMotion::ENVIRONMENT_VARIABLE, value);
        ReducedMotion::ReadEnvironment();
    }
    ~ReducedMotionScope() {
        _env.reset();
        ReducedMotion::ReadEnvironment();
    }
    ReducedMotionScope(const ReducedMotionScope&) = delete;
    ReducedMotionScope& operator=(const ReducedMotionScope&) = delete;

private:
    std::optional<ScopedEnv> _env;
};

}  // namespace Engine::Testing
