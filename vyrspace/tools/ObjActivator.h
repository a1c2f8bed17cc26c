#pragma once
// Switches that turn a set of components or elements on and off together. Each entry may
// be reversed (switched off when the set is switched on, and the other way round).
// Entries keep weak handles: an entry whose target is gone is skipped.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace VyrSpace {

class ObjActivator : public Engine::Component {
public:
    enum class ActiveState { Inactive = 0, Active = 1, Undetermind = 2 };

    ActiveState objsActiveState() const { return _areActiveComponents; }
    bool areActiveComponents() const { return _areActiveComponents == ActiveState::Active; }
    bool areInactiveComponents() const { return _areActiveComponents == ActiveState::Inactive; }

    // Switches every entry on, in list order, then calls `callback` if given.
    virtual void Active(std::function<void()> callback = {}) = 0;
    // Switches every entry off, in list order, then calls `callback` if given.
    virtual void Desactive(std::function<void()> callback = {}) = 0;

protected:
    template <class Entry, class Apply>
    void SwitchAll(std::vector<Entry>& entries, bool on, const std::function<void()>& callback, Apply apply) {
        _areActiveComponents = on ? ActiveState::Active : ActiveState::Inactive;
        for (Entry& entry : entries) apply(entry, on);
        if (callback) callback();
    }

    ActiveState _areActiveComponents = ActiveState::Undetermind;
};

struct ComponentActive {
    Engine::Handle<Engine::Component> component;
    bool reverser = false;

    // Enables the component when `val` XOR `reverser`; nothing without a component.
    void enableComponent(bool val) const { enableComponent(component.get(), val != reverser); }
    static void enableComponent(Engine::Component* c, bool val);
};

struct ElementActive {
    Engine::Handle<Engine::Element> element;
    bool reverser = false;

    // Activates the element when `val` XOR `reverser`; nothing without an element.
    void enableElement(bool val) const { enableElement(element.get(), val != reverser); }
    static void enableElement(Engine::Element* g, bool val);
};

class ComponentActivator : public ObjActivator {
public:
    std::vector<ComponentActive> components;

    void Active(std::function<void()> callback = {}) override;
    void Desactive(std::function<void()> callback = {}) override;
};

class ElementActivator : public ObjActivator {
public:
    std::vector<ElementActive> elements;

    void Active(std::function<void()> callback = {}) override;
    void Desactive(std::function<void()> callback = {}) override;
};

}  // namespace VyrSpace
