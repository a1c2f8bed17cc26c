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

#include "vyrspace/tools/SingletonLookup.h"

namespace VyrSpace {

template <class T>
class Singleton : public detail::SingleInstance<T, false> {
protected:
    void InitializeSingleton() override { this->_instance = this->Self(); }
};

}  // namespace VyrSpace
