/*
 * Paints a sample card from the ThemeData handed to Show, reading each colour and font from that
 * object. The card's parts are painted first; then each entry of CONTRAST_PAIRS fills the row of
 * the same index with a sample, its ratio and its warning mark. Handles that are not set are
 * skipped, so a partly wired card still paints.
 */
#include "app/themes/ThemePreview.h"

#include <cmath>

#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ContrastRatio.h"
#include "engine/core/Element.h"
#include "engine/services/Localization.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace NoctavisTools {

namespace {

using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;
using Texts = SOUITextLocalizeStringCollection;

void Paint(const Engine::Handle<Engine::Label>& label, const ThemeData& td, Slot slot, Police police) {
    if (Engine::Label* text = label.get()) {
        text->SetColor(td.GetColor(slot));
        ApplyThemeFont(*text, td, police);
    }
}

void Fill(const Engine::Handle<Engine::Image>& image, const Engine::Color& color) {
    if (Engine::Image* i = image.get()) i->SetColor(color);
}

// Replaces the first occurrence and no more; a text without the marker comes back unchanged.
std::string Replace(std::string text, std::string_view marker, const std::string& value) {
    if (const auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

}  // namespace

// The index ties a pair to its row in _contrastRows, so adding or reordering pairs means changing
// that array's size or wiring too.
const std::array<ThemePreview::ContrastPair, 4> ThemePreview::CONTRAST_PAIRS{{
    {Slot::primaryOnColorText, Slot::primaryColor, &Texts::primaryOnTextColor},
    {Slot::secondaryOnColorText, Slot::secondaryColor, &Texts::secondaryOnTextColor},
    {Slot::typeSecondaryOnColor, Slot::typeSecondaryColor, &Texts::typeSecondaryOnColor},
    {Slot::errors, Slot::secondaryColor, &Texts::contrastErrorOnSecondary},
}};

void ThemePreview::Show(const ThemeData& td) {
    Fill(_card, td.secondaryColor);
    Paint(_title, td, Slot::secondaryOnColorText, Police::Title);
    Paint(_body, td, Slot::secondaryOnColorText, Police::MainFont);
    Fill(_button, td.primaryColor);
    Paint(_buttonText, td, Slot::primaryOnColorText, Police::MainFont);
    Paint(_error, td, Slot::errors, Police::MainFont);
    for (size_t i = 0; i < CONTRAST_PAIRS.size(); ++i) {
        const ContrastPair& pair = CONTRAST_PAIRS[i];
        const ContrastRow& row = _contrastRows[i];
        const Engine::Color text = td.GetColor(pair.text);
        const Engine::Color background = td.GetColor(pair.background);
        Fill(row.sample, background);
        if (Engine::Label* sample = row.sampleText.get()) sample->SetColor(text);
        const double ratio = ContrastRatio(text, background);
        if (Engine::Label* label = row.ratio.get()) label->SetPlainText(FormatRatio(ratio));
        // Tests the exact ratio, not the cut text; a ratio equal to the minimum stays unmarked.
        if (Engine::Element* warning = row.warning.get()) warning->SetActive(ratio < MINIMUM_TEXT_CONTRAST);
    }
}

std::string ThemePreview::FormatRatio(double ratio) {
    // Working in whole tenths avoids float formatting: 4.46 gives 44, shown through "{0}" as 4 and
    // "{1}" as 4, while the separator comes from the localised wording.
    const auto tenths = static_cast<long>(std::floor(ratio * 10.0));
    const std::string wording = Engine::LocalizeStringEvent::localization().GetString(ApplicationManager::txt().contrastRatio());
    return Replace(Replace(wording, "{0}", std::to_string(tenths / 10)), "{1}", std::to_string(tenths % 10));
}

}  // namespace NoctavisTools
