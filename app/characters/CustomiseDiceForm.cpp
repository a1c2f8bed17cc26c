/*
 * Lets the user choose five dice colours and whether clan dice are used, and shows the outcome on
 * preview dice. Initialize fills the choosers, then creates the previews, then themes them; later
 * a valid colour change or a new clan dice choice goes through UpdateCharacter, which reads the
 * choosers afresh and repaints. The previews can be painted with an incomplete form, whereas
 * activeValue gives nothing until all five colours are valid. Height changes travel outwards: a
 * chooser reports, the form sums its parts again and then tells its owner.
 */
#include "app/characters/CustomiseDiceForm.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/characters/FormPieceHeight.h"
#include "app/characters/SelectColor.h"
#include "app/data/KeyTypes.h"
#include "app/dice/OverridingSprites.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ThemeExtentions.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

namespace NoctavisTools {

namespace {

using VyrUI::VyrObject;
using ColorDataPtr = std::shared_ptr<ColorData>;

// The choices of one chooser and the one to start on.
struct Choices {
    std::vector<ColorDataPtr> colors;
    // After MakeChoices this is the very object held in colors, not an equal copy.
    ColorDataPtr active;
};

// Lists the application reference first when allowed, then the default colours, and filters both.
// At least one colour must survive the filter, because the first one left is the fallback for a
// current colour that may not be offered.
Choices MakeChoices(bool allowValueApplication, const char* reference, bool singleColorOnly, const ColorData& current) {
    // A die body takes only the first colour of a set: several colours would not show as chosen.
    auto offered = [&](const ColorData& cd) {
        // This also applies to the current colour: a sheet holding an application reference,
        // opened where those are not allowed, starts on the first default instead.
        if (!allowValueApplication && cd.colorName && KeyTypes::IsColorReference(*cd.colorName)) return false;
        // With singleColorOnly a set of one colour passes and a set of two is refused.
        return !singleColorOnly || ThemeExtentions::GetColors(cd).size() <= 1;
    };
    Choices choices;
    if (allowValueApplication) choices.colors.push_back(std::make_shared<ColorData>(std::string(reference)));
    for (ColorData& cd : ApplicationThemeData::GenerateDefaultColorsArray())
        choices.colors.push_back(std::make_shared<ColorData>(std::move(cd)));
    std::erase_if(choices.colors, [&](const ColorDataPtr& cd) { return !offered(*cd); });
    const auto same = std::find_if(choices.colors.begin(), choices.colors.end(),
                                   [&](const ColorDataPtr& cd) { return cd->SameName(current); });
    if (same != choices.colors.end()) {
        choices.active = *same;
    } else if (!offered(current)) {
        Engine::Log::Warning("Colour " + current.colorName.value_or("") + " is not offered here, " +
                             choices.colors.front()->colorName.value_or("") + " is chosen instead");
        choices.active = choices.colors.front();
    } else {
        // An acceptable colour that is not in the list yet is appended as a copy, so the chooser
        // can show its starting value without sharing the caller's record.
        choices.active = std::make_shared<ColorData>(current);
        choices.colors.push_back(choices.active);
    }
    return choices;
}

// The chooser's value, or black for one that is not valid.
ColorData ValueOrBlack(const Engine::Handle<SelectColor>& chooser) {
    const SelectColor* select = chooser.get();
    // A missing chooser or a null value falls back as well as an invalid one.
    ColorDataPtr value = select && select->CheckValidity() ? select->activeValue() : nullptr;
    return value ? *value : ColorData::GetDefaultCustom();
}

}  // namespace

// May be called again: old listeners are cleared and old previews destroyed. The choosers and the
// clan dice field must be filled before the previews are made, since the preview colours are read
// from them and not from dd.
void CustomiseDiceForm::Initialize(bool allowValueApplication, const DiceData& dd, std::string clan,
                                   LayoutCallback onLayoutElementUpdate) {
    _clan = std::move(clan);
    _onLayoutElementUpdate = std::move(onLayoutElementUpdate);

    const auto& txt = ApplicationManager::txt();
    struct Chooser {
        const Engine::Handle<SelectColor>& select;
        const char* reference;
        bool singleColorOnly;
        const Engine::LocalizedText& title;
        const ColorData& current;
    };
    // Only the selected dice are limited to single colours. The rows hold references into dd and
    // this form, so they serve only within this call.
    const Chooser choosers[] = {
        {_normalDiceColor, KeyTypes::COLOR_NORMAL_DICE_APPLICATION_DEFAULT, false, txt.normalDice(), dd.normalDiceColor},
        {_selectDiceColor, KeyTypes::COLOR_SELECTED_DICE_APPLICATION_DEFAULT, true, txt.selectedDice(),
         dd.selectedDiceColor},
        {_hungerDiceColor, KeyTypes::COLOR_HUNGER_DICE_APPLICATION_DEFAULT, false, txt.hungerDice(), dd.hungerDiceColor},
        {_normalSymbolColor, KeyTypes::COLOR_SYMBOL_NORMAL_DICE_APPLICATION_DEFAULT, false, txt.normalSymbol(),
         dd.normalSymbolColor},
        {_hungerSymbolColor, KeyTypes::COLOR_SYMBOL_HUNGER_DICE_APPLICATION_DEFAULT, false, txt.hungerSymbol(),
         dd.hungerSymbolColor},
    };
    for (const Chooser& chooser : choosers) {
        SelectColor* select = chooser.select.get();
        // A chooser left unset is skipped here, but CheckValidity then stays false and activeValue
        // returns none.
        if (!select) continue;
        Choices choices = MakeChoices(allowValueApplication, chooser.reference, chooser.singleColorOnly, chooser.current);
        select->Initialize(std::move(choices.colors), std::move(choices.active), chooser.title,
                           Engine::Guarded(*this, [this] { ComputeElementHeight(); }), true);
        // Without this, a second Initialize would leave two listeners repainting for one change.
        select->RemoveAllListener();
        select->AddListener(Engine::Guarded(*this, [this](bool valid, const ColorDataPtr& record) {
            OnSelectColorValidityChanged(valid, record);
        }));
    }

    if (auto* clanDice = _clandDiceSelection.get()) {
        clanDice->SetLocalizedTitle(txt.useClanDice());
        clanDice->RemoveAllListener();
        std::vector<VyrUI::UIElements::LocalizedVyrDropdownPair> entries;
        if (allowValueApplication) entries.emplace_back(txt.appDefined(), DiceData::USE_CLAN_DICE_APP_DEFINE);
        entries.emplace_back(txt.yes(), DiceData::USE_CLAN_DICE_YES);
        entries.emplace_back(txt.no(), DiceData::USE_CLAN_DICE_NO);
        clanDice->SetDropdownValues(entries);
        // For example, a stored USE_CLAN_DICE_APP_DEFINE has no entry when allowValueApplication
        // is false, so it ends up as USE_CLAN_DICE_NO below.
        VyrObject current = dd.useClanDice ? VyrObject(*dd.useClanDice) : VyrObject();
        // A choice this form does not offer reads as no clan dice, which is what the dice do with it.
        if (!clanDice->ExistDropdownValue(current)) {
            Engine::Log::Warning("useClanDice " + current.ToString() + " is not offered here, " +
                                 DiceData::USE_CLAN_DICE_NO + " is chosen instead");
            current = DiceData::USE_CLAN_DICE_NO;
        }
        clanDice->SetDropdownActiveValue(current);
        // Added after the starting value is set, so filling the field does not trigger OnUseClan;
        // the UpdateCharacter call at the end does the first painting.
        clanDice->AddListener(Engine::Guarded(*this, [this](const VyrObject& entry) { OnUseClan(entry); }));
    }

    // The new dice start without clan sprites or a result; UpdateCharacter supplies both, so it
    // has to come second.
    MakePreviewDice();
    UpdateCharacter(_clan);
}

// Takes the clan by value, so the listeners can pass _clan itself to repaint for the same clan:
// the copy exists before the member is overwritten.
void CustomiseDiceForm::UpdateCharacter(std::string clan) {
    _clan = std::move(clan);
    const DiceData colors = PreviewDiceData();
    const OverridingSprites sprites = colors.isUsingClanDice() ? OverridingSprites::ForClan(_clan) : OverridingSprites();
    if (Simple2DV5HungerDice* hunger = _hungerDice.get()) {
        hunger->UpdateTheme(colors, sprites);
        // Each preview has its own fixed result: a messy success here, a plain success on the
        // selected die and a critical on the last. It is applied again after every theme update.
        hunger->ApplyVisualResult(DiceV5Results::SucessMessy);
    }
    if (Simple2DV5NormalDice* selected = _selectedDice.get()) {
        selected->UpdateTheme(colors, sprites);
        selected->ApplyVisualResult(DiceV5Results::Sucess);
    }
    if (Simple2DV5NormalDice* crit = _critDice.get()) {
        crit->UpdateTheme(colors, sprites);
        crit->ApplyVisualResult(DiceV5Results::SucessCritical);
    }
}

// The entry is ignored because ClanDiceChoice reads the field itself, so the field must already
// hold its new value when its listeners run.
void CustomiseDiceForm::OnUseClan(const VyrObject&) { UpdateCharacter(_clan); }

bool CustomiseDiceForm::CheckValidity() const {
    // An unset handle counts as invalid, which lets activeValue dereference all five without
    // testing them. The clan dice field takes no part.
    for (const auto* chooser : {&_normalDiceColor, &_selectDiceColor, &_hungerDiceColor, &_normalSymbolColor,
                                &_hungerSymbolColor})
        if (!*chooser || !(*chooser)->CheckValidity()) return false;
    return true;
}

std::optional<DiceData> CustomiseDiceForm::activeValue() const {
    if (!CheckValidity()) return std::nullopt;
    return DiceData(*_normalDiceColor->activeValue(), *_selectDiceColor->activeValue(), *_hungerDiceColor->activeValue(),
                    *_normalSymbolColor->activeValue(), *_hungerSymbolColor->activeValue(), ClanDiceChoice());
}

void CustomiseDiceForm::ComputeElementHeight() {
    Engine::Log::Info("ComputeElementHeight CustomiseDiceForm");
    float parts = 0.f;
    // A row added to the form must be added here too, or its height is missing from the sum.
    for (const auto* part : {&_layoutElementNormalDiceColor, &_layoutElementSelectDiceColor,
                             &_layoutElementHungerDiceColor, &_layoutElementNormalSymbolColor,
                             &_layoutElementHungerSymbolColor, &_layoutElementClandDiceSelection,
                             &_layoutElementDiceView})
        parts += PartHeight(*part);
    SetFormPieceHeight(_layoutElement.get(), StackHeight(_layoutGroup.get(), element(), parts));
    // Comes last, so the owner measures the form with its new height.
    if (_onLayoutElementUpdate) _onLayoutElementUpdate();
}

void CustomiseDiceForm::OnSelectColorValidityChanged(bool valid, const ColorDataPtr& record) {
    Engine::Log::Info(std::string("OnSelectColorValidityChanged validity : ") + (valid ? "True" : "False") +
                      ", Color Data : " + (record ? record->colorName.value_or("") : std::string()));
    // An invalid colour leaves the previews as they are for now; the next repaint from another
    // field shows the fallback colour in its place.
    if (valid) UpdateCharacter(_clan);
}

DiceData CustomiseDiceForm::PreviewDiceData() const {
    // If only the hunger dice colour is invalid, activeValue is none and the return below keeps
    // the other four choices, replacing just that one.
    if (std::optional<DiceData> value = activeValue()) return *std::move(value);
    return DiceData(ValueOrBlack(_normalDiceColor), ValueOrBlack(_selectDiceColor), ValueOrBlack(_hungerDiceColor),
                    ValueOrBlack(_normalSymbolColor), ValueOrBlack(_hungerSymbolColor), ClanDiceChoice());
}

std::optional<std::string> CustomiseDiceForm::ClanDiceChoice() const {
    const auto* clanDice = _clandDiceSelection.get();
    // A missing field, or a value that is not a string, gives no choice.
    const std::string* choice = clanDice ? clanDice->dropdownValue().As<std::string>() : nullptr;
    return choice ? std::optional<std::string>(*choice) : std::nullopt;
}

void CustomiseDiceForm::MakePreviewDice() {
    // A second Initialize replaces the previews of the first.
    for (Engine::Element* old : {_hungerDice ? &_hungerDice->element() : nullptr,
                                 _selectedDice ? &_selectedDice->element() : nullptr,
                                 _critDice ? &_critDice->element() : nullptr})
        if (old) Engine::Destroy(*old);
    Engine::LayoutElement* view = _layoutElementDiceView.get();
    // Without the dice view no new previews are made; UpdateCharacter tests each handle, so the
    // rest of the form still works.
    if (!view) return;
    const DiceData colors = PreviewDiceData();
    if (_simple2DV5HungerDicePrefab)
        if (auto* hunger = _simple2DV5HungerDicePrefab(view->element()).GetComponent<Simple2DV5HungerDice>()) {
            hunger->Initialize(colors, OverridingSprites());
            _hungerDice = hunger;
        }
    if (!_simple2DV5NormalDicePrefab) return;
    if (auto* selected = _simple2DV5NormalDicePrefab(view->element()).GetComponent<Simple2DV5NormalDice>()) {
        selected->Initialize(colors, OverridingSprites(), nullptr, false);
        // Both normal previews come from the same prefab; this one is marked selected, the
        // critical one below is not.
        selected->SetSelected(true);
        _selectedDice = selected;
    }
    if (auto* crit = _simple2DV5NormalDicePrefab(view->element()).GetComponent<Simple2DV5NormalDice>()) {
        crit->Initialize(colors, OverridingSprites(), nullptr, false);
        _critDice = crit;
    }
}

}  // namespace NoctavisTools
