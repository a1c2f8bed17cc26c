#pragma once
// The base of every themed interface piece: fixed to one image or label, it registers
// with the theme holder when created, paints itself at once from the active theme,
// repaints whenever a theme is set and unregisters when destroyed.

#include "app/themes/ThemeData.h"
#include "engine/core/Component.h"

namespace NoctavisTools {

class ThemeElement : public Engine::Component {
public:
    // Repaints from the given theme.
    virtual void UpdateTheme(const ThemeData& td) = 0;

protected:
    // Finds the target, registers, paints. Subclasses that need their own Awake call this first.
    void Awake() override;
    void OnDestroy() override;
    // Looks up the image or label on the same element when the template set none.
    virtual void FindTarget() {}
    // Repaints with the active theme (after a setter changed a choice).
    void Repaint();
};

}  // namespace NoctavisTools
