#pragma once
// What the three single-instance bases share: the lookup of `Instance` when no
// instance is known.

#include <string>
#include <typeinfo>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace VyrSpace::detail {

// The class name without its namespaces ("QuitOnEsc"), used to name made elements.
std::string ShortTypeName(const std::type_info& type);

// The known instance; else the first active T in the world; else a new root element
// carrying a new T (persistent from the start when `persistent`). nullptr (logged)
// when there is no world.
template <class T>
T* FindOrCreate(Engine::Handle<T>& instance, bool persistent) {
    if (T* known = instance.get()) return known;
    if (T* found = Engine::FindObjectOfType<T>()) {
        instance = found;
        return found;
    }
    Engine::World* world = Engine::World::Current();
    const std::string name = ShortTypeName(typeid(T));
    if (!world) {
        Engine::Log::Error("Singleton : no world to create " + name + " in");
        return nullptr;
    }
    Engine::Element& element = world->CreateRoot(name);
    if (persistent) world->DontDestroyOnLoad(element);
    T& made = element.AddComponent<T>();
    // Inside a template build the creation step waits for the build's end.
    if (!instance) instance = &made;
    return instance.get();
}

}  // namespace VyrSpace::detail
