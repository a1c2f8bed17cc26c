#pragma once
// Test access to what a template is expected to have set: the object, or a thrown error
// that fails the test (never a null dereference).

#include <stdexcept>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Handle.h"

namespace VyrUITest {

template <class T>
T& Must(T* object, const char* what = "object") {
    if (!object) throw std::runtime_error(std::string("missing ") + what);
    return *object;
}

template <class T>
T& Must(const Engine::Handle<T>& handle, const char* what = "handle") {
    return Must(handle.get(), what);
}

// The component T on the root a builder returned.
template <class T>
T& ComponentOf(Engine::Element& root) {
    return Must(root.GetComponent<T>(), "component on the template root");
}

}  // namespace VyrUITest
