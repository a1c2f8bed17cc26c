/*
 * Turns a list of colour records into dropdown entries with at most one custom record, and reports
 * the chosen record with its validity. The dropdown's current value is the one source for what is
 * chosen; the hex form's validity counts only while the custom record is chosen. Picking an entry
 * and editing the form both repaint the swatch and raise the same event. Showing or hiding the
 * form recomputes the height and then tells the owner through the layout callback. Initialize must
 * run before the choice means anything, and it may run again.
 */
#include "app/characters/SelectColor.h"

#include <algorithm>
#include <utility>

#include "app/characters/ColorDataForm.h"
#include "app/characters/FormPieceHeight.h"
#include "app/data/KeyTypes.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ThemeExtentions.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

namespace NoctavisTools {

namespace {

using VyrUI::VyrObject;

// A record without a name compares unequal, so it is not custom; IsReference likewise tests for a
// name before reading it.
bool IsCustom(const ColorData& cd) { return cd.colorName == ColorData::CUSTOM_VALUE; }

bool IsReference(const ColorData& cd) { return cd.colorName && KeyTypes::IsColorReference(*cd.colorName); }

// References and the custom colour read in the interface language; built-in colour names show as written.
std::string Label(const ColorData& cd) {
    const auto& txt = ApplicationManager::txt();
    Engine::Localization& localization = Engine::LocalizeStringEvent::localization();
    if (IsReference(cd)) return localization.GetString(txt.appDefined());
    if (IsCustom(cd)) return localization.GetString(txt.customValue());
    return cd.colorName.value_or(std::string());
}

}  // namespace

void SelectColor::Initialize(std::vector<ColorDataPtr> colors, ColorDataPtr activeValue,
                             const Engine::LocalizedText& title, LayoutCallback onLayoutElementUpdate,
                             bool allowCustom) {
    // A new event drops the listeners added before this call. Owners add theirs afterwards and
    // read the starting state from activeValue and CheckValidity.
    _onValueChanged = std::make_unique<OnValueChanged>();
    _allowCustom = allowCustom;
    if (Engine::LocalizeStringEvent* binder = _title.get()) {
        binder->SetEnabled(true);
        binder->SetStringReference(title);
    }
    _onLayoutElementUpdate = std::move(onLayoutElementUpdate);

    // Nulls go first, as the loops and labels below dereference each entry.
    std::erase(colors, nullptr);
    std::vector<ColorDataPtr> customs;
    for (const auto& cd : colors)
        if (IsCustom(*cd)) customs.push_back(cd);

    ColorDataPtr active = std::move(activeValue);
    if (!active) {
        active = colors.empty() ? nullptr : colors.front();
    } else if (std::find(colors.begin(), colors.end(), active) == colors.end()) {
        Engine::Log::Error("activeValue must be in colors array");
        active = colors.empty() ? nullptr : colors.front();
    }

    // Cleared so that a second start does not carry over the custom record of the first.
    _customData = nullptr;
    if (allowCustom && customs.size() > 1) Engine::Log::Error("customDatas can not be more than one !");
    if (!allowCustom && !customs.empty())
        Engine::Log::Error("customDatas can not be in colors array if allowCustom if false !");
    // Every custom entry leaves the list; the one kept comes back as the last entry.
    if (!customs.empty()) {
        // Given red, custom A and custom B with customs allowed, red stays, A becomes the custom
        // record and B is dropped; an active B then turns into A. With customs not allowed, an
        // active A turns into red.
        std::erase_if(colors, [](const ColorDataPtr& cd) { return IsCustom(*cd); });
        if (allowCustom) _customData = customs.front();
    }
    if (allowCustom && !_customData) _customData = std::make_shared<ColorData>(ColorData::GetDefaultCustom());
    // An active entry that was dropped: the custom record stands for a custom choice, else the first entry.
    if (active && IsCustom(*active) && active != _customData)
        active = _customData ? _customData : (colors.empty() ? nullptr : colors.front());

    std::vector<VyrUI::UIElements::VyrDropdownPair> entries;
    entries.reserve(colors.size() + 1);
    for (const auto& cd : colors) entries.emplace_back(Label(*cd), VyrObject(cd));
    // Added after the named colours, and holding the same record the form edits, so an edit shows
    // up in the chosen value without refilling the dropdown.
    if (_customData) entries.emplace_back(Label(*_customData), VyrObject(_customData));

    if (auto* dropdown = _colorSelection.get()) {
        // Old listeners go before the list is filled and the new one comes after, so filling it
        // does not reach OnColorSelection.
        dropdown->RemoveAllListener();
        dropdown->SetDropdownValues(entries);
        if (active) dropdown->SetDropdownActiveValue(VyrObject(active));
        dropdown->AddListener(Engine::Guarded(*this, [this](const VyrObject& pair) {
            OnColorSelection(VyrUI::UIElements::DropdownPairValue(pair));
        }));
    }

    if (ColorDataForm* form = _colorDataForm.get(); form && _customData) {
        form->Initialize(_customData);
        form->RemoveAllListener();
        form->AddListener(Engine::Guarded(
            *this, [this](bool valid, const std::string& text) { OnColorFormValidityChanged(valid, text); }));
    } else {
        // Without a custom record there is nothing to edit, so the form is hidden.
        SetColorDataVisible(false);
    }
    // The listener was attached after the starting value was set, so the first choice is handled
    // by this direct call, which sets the form, the swatch and the state.
    OnColorSelection(_colorSelection ? _colorSelection->dropdownValue() : VyrObject());
}

// Null stands both for no choice and for a custom choice whose form is missing or invalid.
SelectColor::ColorDataPtr SelectColor::activeValue() const {
    const auto* dropdown = _colorSelection.get();
    ColorDataPtr selected = dropdown ? dropdown->dropdownValue().AsRecord<ColorData>() : nullptr;
    if (!selected || !IsCustom(*selected)) return selected;
    const ColorDataForm* form = _colorDataForm.get();
    return form && form->valid() ? _customData : nullptr;
}

bool SelectColor::CheckValidity() const {
    const auto* dropdown = _colorSelection.get();
    ColorDataPtr selected = dropdown ? dropdown->dropdownValue().AsRecord<ColorData>() : nullptr;
    if (!selected) return false;
    // Named colours and references need no further check; only the custom record depends on the
    // form.
    if (!IsCustom(*selected)) return true;
    const ColorDataForm* form = _colorDataForm.get();
    return form && form->valid();
}

Engine::ListenerId SelectColor::AddListener(OnValueChanged::Callback call) {
    return _onValueChanged->AddListener(std::move(call));
}

void SelectColor::RemoveListener(Engine::ListenerId call) { _onValueChanged->RemoveListener(call); }

void SelectColor::RemoveAllListener() { _onValueChanged->RemoveAllListeners(); }

void SelectColor::SetColorDataVisible(bool visible) {
    ColorDataForm* form = _colorDataForm.get();
    // When the form already has the wanted state, neither the height nor the layout callback runs.
    if (!form || form->element().activeSelf() == visible) return;
    form->element().SetActive(visible);
    ComputeElementHeight();
}

void SelectColor::ComputeElementHeight() {
    float parts = PartHeight(_dropdownLayoutElement);
    // A hidden form adds nothing, so the chooser shrinks to the dropdown and its surroundings.
    if (IsColorDataVisible()) parts += PartHeight(_colorDataFormLayoutElement);
    SetFormPieceHeight(_layoutElement.get(), StackHeight(_layoutGroup.get(), element(), parts));
    // Called last, so the owner's layout reads the height just set.
    if (_onLayoutElementUpdate) _onLayoutElementUpdate();
}

void SelectColor::OnValidStateChanged(bool valid, const ColorDataPtr& colorData) {
    _onValueChanged->Invoke(valid, colorData);
}

void SelectColor::OnColorSelection(const VyrObject& value) {
    ColorDataPtr record = value.AsRecord<ColorData>();
    if (!record) return;
    const bool custom = IsCustom(*record);
    SetColorDataVisible(_allowCustom && custom);
    PaintSwatch();
    const ColorDataForm* form = _colorDataForm.get();
    OnValidStateChanged(custom ? form && form->valid() : true, record);
}

// The form's arguments are ignored and the state is read anew from the dropdown. An edit reported
// while a named colour is chosen therefore yields that colour as valid.
void SelectColor::OnColorFormValidityChanged(bool, const std::string&) {
    PaintSwatch();
    OnValidStateChanged(CheckValidity(), activeValue());
}

bool SelectColor::IsColorDataVisible() const {
    const ColorDataForm* form = _colorDataForm.get();
    return form && form->element().activeSelf();
}

// Reads the dropdown itself, so that both the selection and the form handler can call it without
// passing a record.
void SelectColor::PaintSwatch() {
    Engine::Image* swatch = _swatch.get();
    if (!swatch) return;
    const auto* dropdown = _colorSelection.get();
    ColorDataPtr selected = dropdown ? dropdown->dropdownValue().AsRecord<ColorData>() : nullptr;
    const std::vector<Engine::Color> colors =
        selected ? ThemeExtentions::GetColors(*selected) : std::vector<Engine::Color>();
    // Through the bands, never the tint: the swatch's grey ring must stay grey.
    const bool shown = colors.size() == 1 || colors.size() == Engine::Material::COLOR_COUNT;
    // Any other number of colours, none included, hides the swatch. This also keeps the index in
    // the loop below within range.
    swatch->element().SetActive(shown);
    if (!shown) return;
    Engine::Material bands;
    // A single colour is repeated in each band; a full set goes band by band in order.
    for (int i = 0; i < Engine::Material::COLOR_COUNT; ++i)
        bands.SetColor(i, colors.size() == 1 ? colors.front() : colors[static_cast<size_t>(i)]);
    swatch->SetMaterial(bands);
    swatch->SetColor(Engine::Color::White());
}

}  // namespace NoctavisTools
