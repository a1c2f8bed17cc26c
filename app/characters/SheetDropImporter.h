#pragma once
// Imports every file dropped on the window, on any screen, with the import report. The
// character list, when it is showing, is drawn again so that the sheet appears in it;
// another screen is left as it is (an editor's unsaved changes stay).

#include "engine/core/Component.h"

namespace Engine {
class Element;
}

namespace NoctavisTools {

class SheetDropImporter : public Engine::Component {
protected:
    void Update() override;
};

// The app-wide part that carries it.
Engine::Element& BuildSheetDropImporter(Engine::Element& parent);

}  // namespace NoctavisTools
