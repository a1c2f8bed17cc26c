#pragma once
// Screens by name. A screen is a builder that makes its roots in the world; loading one
// unloads the current screen (every root that is not persistent goes at the end of the
// frame) and builds the new one at once.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class World;

class SceneManager {
public:
    using Builder = std::function<void(World& world)>;

    // Adds the screen, or replaces the one of that name.
    static void AddScene(std::string name, Builder build);
    static void RemoveScene(std::string_view name);
    static bool HasScene(std::string_view name);

    // False (logged) for an unknown name or without a world; nothing changes then.
    static bool LoadScene(std::string_view name);
    // The name of the screen last loaded; empty before the first.
    static const std::string& activeSceneName();
};

}  // namespace Engine
