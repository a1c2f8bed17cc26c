#pragma once
// Single-instance components, generic over the concrete class:
//
//   class SoundBank : public VyrSpace::PersistentSingleton<SoundBank> { ... };
//   SoundBank* bank = SoundBank::Instance();
//
// `Instance()` returns the known instance; when none is known (or it was destroyed) it
// takes the first active T in the world, and when there is none it makes a root element
// carrying a new T. The creation step runs in Awake; a class that needs its own Awake
// calls its base's Awake first.
//
// Singleton: the newest component becomes the instance, replacing any other.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace {

template <class T>
class Singleton : public Engine::Component {
public:
    static T* Instance() { return detail::FindOrCreate<T>(_instance, false); }
    // An instance is known and not destroyed.
    static bool existInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() override { InitializeSingleton(); }
    virtual void InitializeSingleton() { _instance = static_cast<T*>(this); }

    static inline Engine::Handle<T> _instance;
};

}  // namespace VyrSpace
