/*
 * Passes a quit request to the current world, either from a direct static call or from a component
 * that polls for the release of Escape.
 */
#include "vyrspace/tools/QuitTool.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace VyrSpace {

void QuitTool::Quit() {
    Engine::World* world = Engine::World::Current();
    if (!world) {
        Engine::Log::Warning("QuitTool : no application to quit");
        return;
    }
    Engine::Log::Info("Quit application");
    world->RequestQuit();
}

void QuitOnEsc::Update() {
    if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) QuitTool::Quit();
}

}  // namespace VyrSpace
