/*
 * Walks the player through folders, one dropdown popup at a time, until a file is picked. Show
 * lists a folder and keeps the folder, the callback and a handle to the popup. The Confirm answer
 * and the Backspace key both lead to Open, which calls Show again for a folder, or closes the
 * popup and runs the callback for a file. Update reads keys only while the handle still yields a
 * popup, so nothing happens before Show.
 */
#include "app/characters/SheetFileChooser.h"

#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "app/characters/SheetFolderListing.h"
#include "app/characters/SheetImportFlow.h"
#include "app/shell/ApplicationManager.h"
#include "engine/core/Input.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {
using VyrUI::Popup::VyrButtonData;
using VyrUI::Popup::Localized::LocalizedVyrButtonData;
}  // namespace

void SheetFileChooser::Show(const std::filesystem::path& folder, Callback onFile) {
    _onFile = std::move(onFile);
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!popups) return;
    // The popup of the folder before is closed first, so that two lists are not open at once.
    if (VyrUI::Popup::VyrPopupDropdown* open = _popup.get()) open->Close();
    _folder = folder;
    const auto& txt = ApplicationManager::txt();
    std::vector<VyrUI::Popup::VyrPopupOption> lines;
    // By std::filesystem's rules a root such as "/" is its own parent; the comparison keeps it
    // from getting a parent line.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        lines.emplace_back(Engine::LocalizeStringEvent::localization().GetString(txt.importParentFolder()) + " ..",
                           VyrUI::VyrObject(folder.parent_path().string()));
    for (const SheetFolderListing::Entry& entry : SheetFolderListing::List(folder))
        lines.emplace_back(entry.folder ? entry.name + "/" : entry.name, VyrUI::VyrObject(entry.path.string()));
    auto open = [this](const VyrUI::VyrObject& chosen) {
        if (!chosen.ToString().empty()) Open(chosen.ToString());
    };
    VyrUI::Popup::VyrButtonDataList answers{
        std::make_shared<LocalizedVyrButtonData>(
            VyrButtonData::ButtonType::Cancel, txt.cancel(), [](const VyrUI::VyrObject&) {}, false, true),
        std::make_shared<LocalizedVyrButtonData>(VyrButtonData::ButtonType::Confirm, txt.importOpen(),
                                                 Engine::Guarded(*this, open), true, false)};
    VyrUI::Popup::VyrPopupDropdown* popup =
        popups->ShowDropdownPopup(VyrUI::Popup::VyrPopupBase::Skin::Default,
                                  Engine::LocalizeStringEvent::localization().GetString(txt.importChooseFile()),
                                  SheetImportFlow::Literal(folder.string()), lines, VyrUI::VyrObject(), answers);
    if (!popup) return;
    popup->SetOwner(*this);
    // Selects a line at once so that Confirm has something to open. Where the folder has a parent,
    // this is the parent's line.
    if (popup->lineCount() > 0) popup->SetActiveOption(0);
    _popup = Engine::Handle<VyrUI::Popup::VyrPopupDropdown>(popup);
}

void SheetFileChooser::Open(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error code the test returns false instead of throwing, so a path that cannot be
    // examined goes to the callback as a file would.
    if (std::filesystem::is_directory(path, ec)) {
        Show(path, _onFile);
        return;
    }
    if (VyrUI::Popup::VyrPopupDropdown* open = _popup.get()) open->Close();
    if (_onFile) _onFile(path);
}

void SheetFileChooser::MoveSelection(int step) {
    VyrUI::Popup::VyrPopupDropdown* popup = _popup.get();
    if (!popup || popup->lineCount() == 0) return;
    int index = 0;
    for (int i = 0; i < popup->lineCount(); ++i)
        if (popup->GetLine(i) == popup->activeLine()) index = i + step;
    // The ends do not wrap: with three lines and the last one active, a step of 1 gives 3, which
    // is clamped to 2. If no line is active, index is still 0 and the first line is selected.
    popup->SetActiveOption(std::clamp(index, 0, popup->lineCount() - 1));
}

void SheetFileChooser::Update() {
    VyrUI::Popup::VyrPopupDropdown* popup = _popup.get();
    if (!popup) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::DownArrow)) MoveSelection(1);
    if (Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow)) MoveSelection(-1);
    // Return is the popup's: its Enter answer opens the chosen line.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Backspace) && _folder.has_parent_path())
        Open(_folder.parent_path());
}

}  // namespace NoctavisTools
