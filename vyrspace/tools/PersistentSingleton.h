#pragma once
// A single-instance component that survives view changes, where the first copy wins:
// a later copy destroys its own element in its creation step (its `alive()` is false
// when the base Awake returns). Lookup as in Singleton.h.

#include "engine/core/Element.h"
#include "engine/core/World.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace {

template <class T>
class PersistentSingleton : public detail::SingleInstance<T, false> {
protected:
    void InitializeSingleton() override {
        auto& instance = this->_instance;
        if (instance && instance.get() != this->Self()) {
            Engine::Destroy(this->element());
            return;
        }
        instance = this->Self();
        this->world().DontDestroyOnLoad(this->element());
        _enabled = true;
    }

    // True once this copy is the kept one.
    bool _enabled = false;
};

}  // namespace VyrSpace
