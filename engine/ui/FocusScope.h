#pragma once
// A part of the screen that holds the keyboard focus while it is active: a popup, an
// opened drawer, an opened list. Tab and Shift+Tab go round the selectables inside the
// most recently enabled scope only. Enabled, it takes the focus from whatever outside had
// it; disabled or destroyed, it gives the focus back to that element (still there and
// shown), so closing a popup leaves the keyboard where it was.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class FocusScope : public Component {
public:
    // The scope Tab stays in: the most recently enabled one still active, or nullptr.
    static FocusScope* Top();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    Handle<Element> _returnTo;
    bool _returnShown = false;  // whether the focus ring showed on it
    bool _holding = false;
    static std::vector<Handle<FocusScope>>& Stack();
};

}  // namespace Engine
