#pragma once
// The base of every full-screen view and the identifiers of the views.

#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace NoctavisTools {

class BaseView : public Engine::Component {
public:
    // Stored in view templates and side-panel buttons: the numbers never change.
    enum class NoctavisView : int32_t {
        Unknown = 0,  // no view
        CharacterList = 1,
        CharacterCreation = 2,
        V5Roll2D = 3,
        Option = 4,
        ApplicationData = 5,
        About = 6,
    };

    // The view's fixed identifier.
    virtual NoctavisView noctavisView() const = 0;

    // Called once by the view switcher right after the view is placed; views
    // that build their content on start override it.
    virtual void SceneStart() {}
    // Called by the view switcher just before it destroys the view for another one, while
    // everything the view made is still there.
    virtual void SceneEnd() {}

    // A callback that does nothing once this view is gone: popups and other objects
    // that outlive the view call back through it.
    template <class F>
    auto Guard(F callback) const {
        return Engine::Guarded(*this, std::move(callback));
    }
};

}  // namespace NoctavisTools
