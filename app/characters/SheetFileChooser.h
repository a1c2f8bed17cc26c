#pragma once
// Chooses a character file with the app's own popups: one popup per folder lists its
// parent, its folders and its .json files. A tap selects a line and Open (or keypad
// Enter) opens it; the arrow keys move the selection, Return opens it, Backspace goes to
// the parent folder, Escape closes. A folder opens in place of the popup; a file is
// handed to the callback.

#include <filesystem>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace VyrUI::Popup {
class VyrPopupDropdown;
}

namespace NoctavisTools {

class SheetFileChooser : public Engine::Component {
public:
    using Callback = std::function<void(const std::filesystem::path& file)>;

    void Show(const std::filesystem::path& folder, Callback onFile);
    const std::filesystem::path& folder() const { return _folder; }
    VyrUI::Popup::VyrPopupDropdown* popup() const { return _popup.get(); }

protected:
    void Update() override;

private:
    void Open(const std::filesystem::path& path);
    void MoveSelection(int step);

    Engine::Handle<VyrUI::Popup::VyrPopupDropdown> _popup;
    std::filesystem::path _folder;
    Callback _onFile;
};

}  // namespace NoctavisTools
