#pragma once
// What the three single-instance bases share: the instance handle, its lookup and
// the creation step run from Awake.

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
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

// The common base; each kind supplies its creation step. Lookup-made elements are
// persistent roots from the start when MAKE_PERSISTENT.
template <class T, bool MAKE_PERSISTENT>
class SingleInstance : public Engine::Component {
public:
    static T* Instance() { return FindOrCreate<T>(_instance, MAKE_PERSISTENT); }
    // An instance is known and not destroyed.
    static bool existInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() override { InitializeSingleton(); }
    virtual void InitializeSingleton() = 0;
    T* Self() { return static_cast<T*>(this); }

    static inline Engine::Handle<T> _instance;
};

}  // namespace VyrSpace::detail
