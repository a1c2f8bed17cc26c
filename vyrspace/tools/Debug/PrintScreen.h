#pragma once
// Captures the screen whenever P (key code 112) goes down, into
// Screenshots/ScreenShoot_<n>.png of the data folder, n counting from 0.

#include <cstdint>

#include "engine/core/Component.h"

namespace VyrSpace {

class PrintScreen : public Engine::Component {
protected:
    void Update() override;

private:
    int32_t _i = 0;
};

}  // namespace VyrSpace
