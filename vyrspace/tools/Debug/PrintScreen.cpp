/*
 * Polls the key every frame; the number advances after each capture request, and each component
 * counts on its own.
 */
#include "vyrspace/tools/Debug/PrintScreen.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/draw/ScreenCapture.h"

namespace VyrSpace {

void PrintScreen::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::P)) return;
    Engine::ScreenCapture::CaptureScreenshot("Screenshots/ScreenShoot_" + std::to_string(_i) + ".png");
    ++_i;
}

}  // namespace VyrSpace
