#pragma once
// A single-instance component that survives view changes, where the newest copy wins:
// its creation step destroys the element of every other T made at an earlier game time.
// An element made by the lookup is a persistent root of its own. Lookup as in Singleton.h.

#include "engine/core/Component.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace {

template <class T>
class PersistentHumbleSingleton : public Engine::Component {
public:
    static T* Instance() { return detail::FindOrCreate<T>(_instance, true); }
    static bool existInstance() { return static_cast<bool>(_instance); }

    // Game time of the creation step.
    float InitializationTime() const { return _initializationTime; }

protected:
    void Awake() override { InitializeSingleton(); }
    virtual void InitializeSingleton() {
        T* self = static_cast<T*>(this);
        _initializationTime = static_cast<float>(Engine::Time::time());
        world().DontDestroyOnLoad(element());
        for (T* other : Engine::FindObjectsOfType<T>())
            if (other != self && &other->element() != &element() && other->InitializationTime() < _initializationTime)
                Engine::Destroy(other->element());
        if (!_instance) _instance = self;
    }

    float _initializationTime = 0.f;
    static inline Engine::Handle<T> _instance;
};

}  // namespace VyrSpace
