#pragma once
// Quitting the application, and a persistent component that quits on Escape.

#include "vyrspace/tools/PersistentHumbleSingleton.h"

namespace VyrSpace {

class QuitTool {
public:
    // Asks the frame loop to stop after the current frame.
    static void Quit();
};

// Quits when the Escape key (27) is released.
class QuitOnEsc : public PersistentHumbleSingleton<QuitOnEsc> {
protected:
    void Update() override;
};

}  // namespace VyrSpace
