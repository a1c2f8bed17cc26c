/*
 * Exports a sheet between two popups: the first asks for the format, the second reports the result
 * and the path. The first popup's callback keeps the sheet's file name, not the record, and Export
 * looks the sheet up again by that name. What is written is thus the sheet as the data manager
 * holds it on confirming. Both popups are tied to the owner, and the flow ends without a message
 * when a manager is missing.
 */
#include "app/characters/SheetExportFlow.h"

#include <memory>
#include <system_error>

#include "app/characters/SheetFolderListing.h"
#include "app/characters/SheetImportFlow.h"
#include "app/data/PathTools.h"
#include "app/data/SheetExchange.h"
#include "app/shell/ApplicationManager.h"
#include "engine/core/Handle.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {

using VyrUI::Popup::VyrButtonData;
using VyrUI::Popup::VyrPopupBase;
using VyrUI::Popup::Localized::LocalizedVyrButtonData;
using VyrUI::Popup::Localized::LocalizedVyrPopupManager;

void Export(const Engine::Component& owner, const std::string& sheetFile, SheetFormat format) {
    ApplicationManager* manager = ApplicationManager::Instance();
    LocalizedVyrPopupManager* popups = LocalizedVyrPopupManager::Instance();
    if (!manager || !manager->gameDataManager || !popups) return;
    const std::shared_ptr<CharacterData> record = manager->gameDataManager->GetCharacterData(sheetFile);
    // The sheet may have gone while the popup was open; then nothing is written.
    if (!record) return;
    // Named after the sheet's own file (already filtered by the file-name rule), never overwriting.
    const std::filesystem::path folder = SheetFolderListing::StartFolder();
    // Expects a name that ends in the extension, as only its length is cut. With a five-character
    // extension, "Mira.json" keeps 9 - 5 = 4 characters, "Mira".
    const std::string stem = sheetFile.substr(0, sheetFile.size() - PathTools::JSON_EXTENSION.size());
    const std::string name = PathTools::NumberedFileName(stem + " " + std::string(SheetFormats::Name(format)),
                                                         "Character", [&](const std::string& candidate) {
                                                             // With an error code the check does not throw; a
                                                             // check that fails counts as a name not in use.
                                                             std::error_code ec;
                                                             return std::filesystem::exists(folder / candidate, ec);
                                                         });
    const SheetExchange::Exported exported =
        SheetExchange::Export(*manager->gameDataManager, *record, format, folder / name);
    const auto& txt = ApplicationManager::txt();
    std::string text =
        Engine::LocalizeStringEvent::localization().GetString(exported.ok ? txt.exportDone() : txt.exportFailed());
    // Only the first placeholder is replaced, over its three characters; a translation without one
    // is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, SheetImportFlow::Literal((folder / name).string()));
    if (auto* popup = popups->ShowInfoPopup(
            exported.ok ? VyrPopupBase::Skin::Success : VyrPopupBase::Skin::Error,
            Engine::LocalizeStringEvent::localization().GetString(txt.ccExportCharacter()), text,
            {std::make_shared<LocalizedVyrButtonData>(
                VyrButtonData::ButtonType::Confirm, txt.okay(), [](const VyrUI::VyrObject&) {}, true, true)}))
        popup->SetOwner(owner);
}

}  // namespace

void SheetExportFlow::ChooseFormatAndExport(const Engine::Component& owner, const CharacterData& record) {
    ApplicationManager* manager = ApplicationManager::Instance();
    LocalizedVyrPopupManager* popups = LocalizedVyrPopupManager::Instance();
    if (!manager || !manager->gameDataManager || !popups) return;
    const std::optional<std::string> sheetFile = manager->gameDataManager->GetCharacterFileName(record);
    // A record without a stored file has no name to export under, so no popup opens.
    if (!sheetFile) return;
    const auto& txt = ApplicationManager::txt();
    // Captions follow the interface language, while the values are the fixed format names that
    // FromName turns back into a format.
    const std::vector<VyrUI::Popup::LocalizedVyrPopupOption> formats{
        {txt.exportFormatProgeny(), VyrUI::VyrObject(std::string(SheetFormats::Name(SheetFormat::Progeny)))},
        {txt.exportFormatFoundry(), VyrUI::VyrObject(std::string(SheetFormats::Name(SheetFormat::Foundry)))},
        {txt.exportFormatNoctavis(), VyrUI::VyrObject(std::string(SheetFormats::Name(SheetFormat::Noctavis)))}};
    // The file name is copied because the callback runs after this method has returned. The owner
    // is held by reference, which the guard allows: once the owner is gone, the body does not run.
    auto chosen = Engine::Guarded(owner, [&owner, file = *sheetFile](const VyrUI::VyrObject& value) {
        if (const auto format = SheetFormats::FromName(value.ToString())) Export(owner, file, *format);
    });
    auto* popup = popups->ShowDropdownPopup(
        VyrPopupBase::Skin::Default, txt.ccExportCharacter(), txt.exportChooseFormat(), formats, VyrUI::VyrObject(),
        {std::make_shared<LocalizedVyrButtonData>(
             VyrButtonData::ButtonType::Cancel, txt.cancel(), [](const VyrUI::VyrObject&) {}, false, true),
         std::make_shared<LocalizedVyrButtonData>(VyrButtonData::ButtonType::Confirm, txt.validate(), chosen, true,
                                                  false)});
    if (!popup) return;
    popup->SetOwner(owner);
    // Selects the first format at once, since the popup was opened with an empty value; confirming
    // without touching the dropdown then exports in that format.
    popup->SetActiveOption(0);
}

}  // namespace NoctavisTools
