/*
 * Gives the track editor's titles as localised texts and leaves the stat itself to the base class.
 */
#include "app/characters/LocalizedDamageableValueView.h"

#include "engine/ui/Label.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools {

void LocalizedDamageableValueView::Initialize(const Engine::LocalizedText& title,
                                              const Engine::LocalizedText& totalTitle,
                                              const Engine::LocalizedText& superficialTitle,
                                              const Engine::LocalizedText& aggravatedTitle,
                                              const std::optional<DamageableStat>& stat) {
    // Each title is tested by itself, so a caller can replace one and keep the template's text for
    // the others.
    if (!title.IsEmpty()) SetLocalizedTitle(title);
    if (!totalTitle.IsEmpty() && _totalValue) _totalValue->SetLocalizedTitle(totalTitle);
    if (!superficialTitle.IsEmpty() && _superficialValue) _superficialValue->SetLocalizedTitle(superficialTitle);
    if (!aggravatedTitle.IsEmpty() && _aggravatedValue) _aggravatedValue->SetLocalizedTitle(aggravatedTitle);
    // The base receives the stat but no plain titles, so it is handed no text that could replace
    // the localised ones set above.
    DamageableValueView::Initialize(std::nullopt, std::nullopt, std::nullopt, std::nullopt, stat);
}

void LocalizedDamageableValueView::SetLocalizedTitle(const Engine::LocalizedText& text) {
    // The qualified name is required: inside this class the plain name finds the one-argument
    // member and hides the helper.
    VyrUI::UIElements::SetLocalizedTitle(_localizeTitle.get(), text);
}

void LocalizedDamageableValueView::SetTitle(const std::string& text) {
    // Needs both the binder and the label, since the text is written to the label directly.
    VyrUI::UIElements::SetPlainTitle(_localizeTitle.get(), _title.get(), text);
}

}  // namespace NoctavisTools
