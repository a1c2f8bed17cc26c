/*
 * Lets the user edit a damage track through three text fields and mirrors them in the boxes view.
 * The fields are the only store of the values: GetDamageableStat parses them again on each call.
 * Initialize sets the titles, registers the listeners, then fills the fields. From then on a text
 * change in one of them leads to UpdateBoxes, which passes the freshly parsed values on. Listener
 * ids are kept so that a repeated Initialize or the destruction of the view can unregister them.
 */
#include "app/characters/DamageableValueView.h"

#include "app/characters/DamageBoxesView.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "vyrspace/json/VyrParse.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools {

namespace {

using VyrUI::UIElements::VyrInputField;

int32_t ParseField(const VyrInputField* field) {
    return field ? VyrSpace::VyrParse::ParseIntSafe(field->inputFieldValue(), 0) : 0;
}

// The field shows `value` and takes integer characters only.
void ShowInteger(VyrInputField* field, int32_t value) {
    if (!field) return;
    if (Engine::InputField* input = field->inputField()) input->SetContentType(Engine::InputField::ContentType::IntegerNumber);
    field->SetTextValue(std::to_string(value));
}

}  // namespace

// The fallback of 0 fails the comparison, so unparsable text and a typed 0 are rejected by the
// same test.
bool DamageableValueView::IsValidTotal(const std::string& text) { return VyrSpace::VyrParse::ParseIntSafe(text, 0) > 0; }

void DamageableValueView::Initialize(const std::optional<std::string>& title,
                                     const std::optional<std::string>& totalTitle,
                                     const std::optional<std::string>& superficialTitle,
                                     const std::optional<std::string>& aggravatedTitle,
                                     const std::optional<DamageableStat>& stat) {
    const DamageableStat values = stat.value_or(DamageableStat(0, 0, 0));
    if (title) SetTitle(*title);
    if (totalTitle && _totalValue) _totalValue->SetTitle(*totalTitle);
    if (superficialTitle && _superficialValue) _superficialValue->SetTitle(*superficialTitle);
    if (aggravatedTitle && _aggravatedValue) _aggravatedValue->SetTitle(*aggravatedTitle);

    // The boxes follow the fields from here on, so they take the values set below.
    ListenToFields();
    if (auto* total = _totalValue.get()) {
        // The flag outlives a single Initialize call, so filling the view again does not stack a
        // second copy of the rule on the field.
        if (!_totalRuleSet) total->SetValidText(&DamageableValueView::IsValidTotal);
        _totalRuleSet = true;
    }
    ShowInteger(_totalValue.get(), values.maxValue);
    ShowInteger(_superficialValue.get(), values.currentSuperficialDamage);
    ShowInteger(_aggravatedValue.get(), values.currentAggravatedDamage);
    // While the fields are filled one by one, a listener may see new values mixed with old ones.
    // This last call draws the complete set, and it also covers the case where no listener ran.
    UpdateBoxes();
}

void DamageableValueView::SetTitle(const std::string& text) {
    if (Engine::Label* label = _title.get()) label->SetText(text);
}

// The values are returned as typed, without limits: damage may be negative or exceed the total
// here, and the boxes view does the clamping when it draws. A missing field counts as 0.
DamageableStat DamageableValueView::GetDamageableStat() const {
    return DamageableStat(ParseField(_totalValue.get()), ParseField(_superficialValue.get()),
                          ParseField(_aggravatedValue.get()));
}

void DamageableValueView::ListenToFields() {
    // Drops earlier registrations first, so each field keeps one listener from this view however
    // often Initialize runs.
    StopListening();
    const VyrInputField::TextCallback update = Engine::Guarded(*this, [this](const std::string&) { UpdateBoxes(); });
    if (auto* field = _totalValue.get()) _totalListener = field->AddListener(update);
    if (auto* field = _superficialValue.get()) _superficialListener = field->AddListener(update);
    if (auto* field = _aggravatedValue.get()) _aggravatedListener = field->AddListener(update);
}

void DamageableValueView::StopListening() {
    if (auto* field = _totalValue.get()) field->RemoveListener(_totalListener);
    if (auto* field = _superficialValue.get()) field->RemoveListener(_superficialListener);
    if (auto* field = _aggravatedValue.get()) field->RemoveListener(_aggravatedListener);
    // Zero stands for no registration, which is also the state before the first call to
    // ListenToFields.
    _totalListener = _superficialListener = _aggravatedListener = 0;
}

void DamageableValueView::UpdateBoxes() {
    if (DamageBoxesView* boxes = _damageBoxes.get()) boxes->SetStat(GetDamageableStat());
}

void DamageableValueView::OnDestroy() { StopListening(); }

}  // namespace NoctavisTools
