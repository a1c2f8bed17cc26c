#pragma once
// A single-instance component that survives view changes, where the newest copy wins:
// its creation step destroys the element of every other T made at an earlier game time.
// An element made by the lookup is a persistent root of its own. Lookup as in Singleton.h.

#include "engine/core/Element.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace {

template <class T>
class PersistentHumbleSingleton : public detail::SingleInstance<T, true> {
public:
    // Game time of the creation step.
    float InitializationTime() const { return _initializationTime; }

protected:
    void InitializeSingleton() override {
        T* self = this->Self();
        _initializationTime = static_cast<float>(Engine::Time::time());
        this->world().DontDestroyOnLoad(this->element());
        for (T* other : Engine::FindObjectsOfType<T>())
            if (other != self && &other->element() != &this->element() &&
                other->InitializationTime() < _initializationTime)
                Engine::Destroy(other->element());
        if (!this->_instance) this->_instance = self;
    }

    float _initializationTime = 0.f;
};

}  // namespace VyrSpace
