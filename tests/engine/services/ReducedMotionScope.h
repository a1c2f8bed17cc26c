#pragma once
// Asks for reduced motion through the environment for one test, then puts the old
// environment back.

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/ReducedMotion.h"

namespace Engine::Testing {

class ReducedMotionScope {
public:
    explicit ReducedMotionScope(const char* value = "1") {
        if (const char* old = std::getenv(ReducedMotion::ENVIRONMENT_VARIABLE)) _old = old;
        if (value) ::setenv(ReducedMotion::ENVIRONMENT_VARIABLE, value, 1);
        else ::unsetenv(ReducedMotion::ENVIRONMENT_VARIABLE);
        ReducedMotion::ReadEnvironment();
    }
    ~ReducedMotionScope() {
        if (_old) ::setenv(ReducedMotion::ENVIRONMENT_VARIABLE, _old->c_str(), 1);
        else ::unsetenv(ReducedMotion::ENVIRONMENT_VARIABLE);
        ReducedMotion::ReadEnvironment();
    }
    ReducedMotionScope(const ReducedMotionScope&) = delete;
    ReducedMotionScope& operator=(const ReducedMotionScope&) = delete;

private:
    std::optional<std::string> _old;
};

}  // namespace Engine::Testing
