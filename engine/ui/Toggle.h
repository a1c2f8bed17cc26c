#pragma once
// An on/off switch flipped by a click. Its graphic (a check mark) is shown while on. In a
// group, switching one on switches the others off, and the last one on cannot be switched
// off unless the group allows it.

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn() const { return _isOn; }
    // Listeners are told only of a real change.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const { return _group.get(); }
    void SetGroup(ToggleGroup* group);

    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    // Space or Return while focused: flipped as a click flips it.
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Handle<Graphic> _graphic;
    Handle<ToggleGroup> _group;
};

}  // namespace Engine
