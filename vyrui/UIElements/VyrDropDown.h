#pragma once
// A field that lets the user pick one value out of a list of options. Each option pairs a
// display text with a value object; the field remembers the active option, shows its text
// and raises its value-changed event with the whole pair each time the active option is set
// (by the user or from code). Callers that do not want their own listener called detach it
// around the call.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/UIEvent.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class Label;
}

namespace VyrUI::UIElements {

using VyrDropdownPair = std::pair<std::string, VyrObject>;
using LocalizedVyrDropdownPair = std::pair<Engine::LocalizedText, VyrObject>;
// Raised with the chosen pair as one object: a VyrDropdownPair or a LocalizedVyrDropdownPair.
using VyrDropdownEvent = Engine::UIEvent<VyrObject>;

// The value half of a pair raised by the event, whichever kind it is; null otherwise.
VyrObject DropdownPairValue(const VyrObject& pair);

class VyrDropDown : public Engine::Component {
public:
    // Editor field.
    Engine::Handle<Engine::Label> _title;

    std::string title() const;
    virtual void SetTitle(const std::string& text);

    // The active option's value, or null.
    virtual VyrObject dropdownValue() const = 0;
    // Every option's value, in order.
    virtual std::vector<VyrObject> dropdownValues() const = 0;

    virtual void SetDropdownValues(const std::vector<VyrDropdownPair>& values);
    // Makes the first option whose value equals `value` active (logged when none does).
    virtual void SetDropdownActiveValue(const VyrObject& value) = 0;
    virtual bool ExistDropdownValue(const VyrObject& value) const = 0;
    virtual void SetDropdownInteractible(bool value) = 0;

    // A listener receives the chosen pair (see DropdownPairValue).
    virtual Engine::ListenerId AddListener(VyrDropdownEvent::Callback call);
    virtual void RemoveListener(Engine::ListenerId call);
    virtual void RemoveAllListener();

protected:
    // Raises OnValueChanged(pair) with the option at `index`.
    virtual void OnValueChanged(int index);
    virtual void OnValueChanged(const VyrObject& pair);

    // Index of the first option of `values` whose value equals `value`, or -1.
    template <class Pair>
    static int IndexOfValue(const std::vector<Pair>& values, const VyrObject& value) {
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i].second.Equals(value)) return static_cast<int>(i);
        return -1;
    }
    template <class Pair>
    static std::vector<VyrObject> ValuesOf(const std::vector<Pair>& values) {
        std::vector<VyrObject> result;
        result.reserve(values.size());
        for (const auto& pair : values) result.push_back(pair.second);
        return result;
    }
    template <class Pair>
    static bool InRange(const std::vector<Pair>& values, int index) {
        return index >= 0 && static_cast<size_t>(index) < values.size();
    }

    VyrDropdownEvent _onValueChanged;
    std::vector<VyrDropdownPair> _values;
};

}  // namespace VyrUI::UIElements
