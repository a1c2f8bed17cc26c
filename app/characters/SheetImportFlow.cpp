/*
 * Runs the import of one sheet file and turns its outcome into a popup. ImportFile hands the file
 * to SheetExchange, then lets ReportText or RefusalText word the result, depending on whether it
 * is ok. Both build on localized wordings whose numbered marks are filled in by Filled, which
 * passes each value through Literal so that file text cannot act as rich-text tags. PartName and
 * FailureWording map enum values to wordings. No state is kept between calls.
 */
#include "app/characters/SheetImportFlow.h"

#include <iterator>
#include <memory>

#include "app/data/SheetExchange.h"
#include "app/shell/ApplicationManager.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {

using Part = ImportReport::Part;

std::string Wording(const Engine::LocalizedText& text) {
    return Engine::LocalizeStringEvent::localization().GetString(text);
}

// The wording with {0}, {1}, {2} replaced by the literal values.
std::string Filled(const Engine::LocalizedText& text, std::initializer_list<std::string_view> values) {
    // The position of a value decides its mark: the first value goes to {0}, the second to {1}.
    // "{0}: {1}" with "Hunger" and "9" becomes "Hunger: 9".
    static constexpr std::string_view MARKS[] = {"{0}", "{1}", "{2}"};
    std::string wording = Wording(text);
    size_t index = 0;
    for (std::string_view value : values) {
        // Values beyond the third have no mark and are left out.
        if (index >= std::size(MARKS)) break;
        const std::string_view mark = MARKS[index++];
        const size_t at = wording.find(mark);
        // A translation may leave a mark out; its value is then skipped. Just the first occurrence
        // of a mark is replaced.
        if (at != std::string::npos) wording.replace(at, mark.size(), SheetImportFlow::Literal(value));
    }
    return wording;
}

const Engine::LocalizedText& PartName(Part part) {
    const auto& txt = ApplicationManager::txt();
    // There is no default, so a compiler that warns about unhandled enum values points here when a
    // part is added. Until it gets a case, such a part would read as colours.
    switch (part) {
        case Part::Name:
            return txt.ccName();
        case Part::Title:
            return txt.ccTitle();
        case Part::Clan:
            return txt.ccClanSelection();
        case Part::Sect:
            return txt.ccSect();
        case Part::PredatorType:
            return txt.importPartPredatorType();
        case Part::Ambition:
            return txt.ccAmbition();
        case Part::Desire:
            return txt.ccDesire();
        case Part::Attributes:
            return txt.attributes();
        case Part::Skills:
            return txt.skills();
        case Part::Disciplines:
            return txt.disciplines();
        case Part::Advantages:
            return txt.importPartAdvantages();
        case Part::Health:
            return txt.health();
        case Part::Willpower:
            return txt.willpower();
        case Part::Humanity:
            return txt.importPartHumanity();
        case Part::Hunger:
            return txt.hunger();
        case Part::Resonance:
            return txt.importPartResonance();
        case Part::FavouriteRolls:
            return txt.favoriteRolls();
        case Part::Colours:
            break;
    }
    return txt.importPartColours();
}

const Engine::LocalizedText& FailureWording(SheetImporter::Failure failure) {
    const auto& txt = ApplicationManager::txt();
    using F = SheetImporter::Failure;
    // None shares the wording of Unreadable, so the function has a text for each listed value;
    // ImportFile asks for one only after a result that is not ok.
    switch (failure) {
        case F::TooLarge:
            return txt.importRefusedTooLarge();
        case F::NotJson:
            return txt.importRefusedNotJson();
        case F::UnknownShape:
            return txt.importRefusedUnknownShape();
        case F::UnknownVersion:
            return txt.importRefusedUnknownVersion();
        case F::WrongShape:
            return txt.importRefusedWrongShape();
        case F::NoName:
            return txt.importRefusedNoName();
        case F::NotStored:
            return txt.importRefusedNotStored();
        case F::None:
        case F::Unreadable:
            break;
    }
    return txt.importRefusedUnreadable();
}

}  // namespace

std::string SheetImportFlow::Literal(std::string_view text) {
    // A zero-width space after every "<" keeps the text's look and breaks every tag.
    std::string literal;
    // Going byte by byte is fine for UTF-8, where the byte of "<" does not occur inside a longer
    // character. "<b>" gains three bytes after its "<" and is no longer a tag.
    for (char c : text) {
        literal += c;
        if (c == '<') literal += "\xE2\x80\x8B";
    }
    return literal;
}

// Builds up to three paragraphs: the parts brought in, the paths dropped and the adjustments made.
// The last two are left out when their lists are empty, so a sheet taken over whole gives the
// first alone.
std::string SheetImportFlow::ReportText(const ImportReport& report) {
    const auto& txt = ApplicationManager::txt();
    std::string parts;
    for (Part part : report.broughtIn()) parts += (parts.empty() ? "" : ", ") + Wording(PartName(part));
    // The parts' names are interface wordings, not file text.
    std::string text = Wording(txt.importBroughtIn());
    // Replaced by hand, as Filled would run the names through Literal. 3 is the length of the mark
    // "{0}".
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, parts);
    if (!report.dropped().empty()) {
        std::string dropped;
        for (const std::string& path : report.dropped()) dropped += (dropped.empty() ? "" : ", ") + path;
        // The paths are joined first and passed as one value, since the wording has a single place
        // for them however many there are.
        text += "\n\n" + Filled(txt.importDropped(), {dropped});
    }
    if (!report.adjusted().empty()) {
        text += "\n\n" + Wording(txt.importAdjusted());
        for (const ImportReport::Adjustment& adjusted : report.adjusted()) {
            text += "\n- ";
            // Each kind of change hands over only the values its wording has marks for, in the
            // order of those marks. A new kind needs its own case here, or its line would be a
            // bare dash.
            switch (adjusted.change) {
                case ImportReport::Change::Clamped:
                    text += Filled(txt.importClamped(), {adjusted.field, adjusted.from, adjusted.to});
                    break;
                case ImportReport::Change::UnknownClan:
                    text += Filled(txt.importUnknownClan(), {adjusted.field, adjusted.from});
                    break;
                case ImportReport::Change::UnknownDiscipline:
                    text += Filled(txt.importUnknownDiscipline(), {adjusted.from, adjusted.to});
                    break;
                case ImportReport::Change::PartialRoll:
                    text += Filled(txt.importPartialRoll(), {adjusted.from});
                    break;
            }
        }
    }
    return text;
}

std::string SheetImportFlow::RefusalText(const SheetImporter::Result& result) {
    // The popup names the file without its folders.
    const std::string file = std::filesystem::path(result.file).filename().string();
    return Filled(ApplicationManager::txt().importRefused(), {file, Wording(FailureWording(result.failure))});
}

bool SheetImportFlow::ImportFile(const Engine::Component& owner, const std::filesystem::path& file) {
    ApplicationManager* manager = ApplicationManager::Instance();
    // Without the game data there is nothing to import into: the file is not read and no popup is
    // shown.
    if (!manager || !manager->gameDataManager) return false;
    const SheetExchange::Imported imported = SheetExchange::Import(*manager->gameDataManager, file);
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    // The import has already run by now, so its outcome is returned even when there is no popup
    // manager to show it.
    if (!popups) return imported.result.ok();
    const auto& txt = ApplicationManager::txt();
    const bool ok = imported.result.ok();
    using VyrUI::Popup::Localized::LocalizedVyrButtonData;
    VyrUI::Popup::VyrPopupText* popup = popups->ShowInfoPopup(
        ok ? VyrUI::Popup::VyrPopupBase::Skin::Success : VyrUI::Popup::VyrPopupBase::Skin::Error,
        Wording(ok ? txt.importReportTitle() : txt.importRefusedTitle()),
        ok ? ReportText(imported.result.report) : RefusalText(imported.result),
        {std::make_shared<LocalizedVyrButtonData>(
            VyrUI::Popup::VyrButtonData::ButtonType::Confirm, txt.okay(), [](const VyrUI::VyrObject&) {}, true, true)});
    // Ties the popup to the component that asked for the import; a popup that could not be made
    // does not change the result.
    if (popup) popup->SetOwner(owner);
    return ok;
}

}  // namespace NoctavisTools
