#pragma once
// A single-instance component that survives view changes, where the first copy wins:
// a later copy destroys its own element in its creation step (its `alive()` is false
// when the base Awake returns). Lookup as in Singleton.h.

#include "engine/core/Component.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace {

template <class T>
class PersistentSingleton : public Engine::Component {
public:
    static T* Instance() { return detail::FindOrCreate<T>(_instance, false); }
    static bool existInstance() { return static_cast<bool>(_instance); }

protected:
    void Awake() override { InitializeSingleton(); }
    virtual void InitializeSingleton() {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.get() != self) {
            Engine::Destroy(element());
            return;
        }
        _instance = self;
        world().DontDestroyOnLoad(element());
        _enabled = true;
    }

    // True once this copy is the kept one.
    bool _enabled = false;
    static inline Engine::Handle<T> _instance;
};

}  // namespace VyrSpace
