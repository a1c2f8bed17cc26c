/*
 * Switches lists of components or elements through the shared SwitchAll, which records the new
 * state before it touches an entry, so a callback already reads the new state. Each lambda calls
 * the one-argument overload, which applies reverser and passes the result to the static overload
 * here.
 */
#include "vyrspace/tools/ObjActivator.h"

#include "engine/core/Element.h"

namespace VyrSpace {

void ComponentActive::enableComponent(Engine::Component* c, bool val) {
    if (c) c->SetEnabled(val);
}

void ElementActive::enableElement(Engine::Element* g, bool val) {
    if (g) g->SetActive(val);
}

void ComponentActivator::Active(std::function<void()> callback) {
    // An entry with reverser set gets true != true, so it is disabled here.
    SwitchAll(components, true, callback, [](const ComponentActive& entry, bool on) { entry.enableComponent(on); });
}

void ComponentActivator::Desactive(std::function<void()> callback) {
    SwitchAll(components, false, callback, [](const ComponentActive& entry, bool on) { entry.enableComponent(on); });
}

void ElementActivator::Active(std::function<void()> callback) {
    SwitchAll(elements, true, callback, [](const ElementActive& entry, bool on) { entry.enableElement(on); });
}

void ElementActivator::Desactive(std::function<void()> callback) {
    SwitchAll(elements, false, callback, [](const ElementActive& entry, bool on) { entry.enableElement(on); });
}

}  // namespace VyrSpace
