#include "app/characters/ColorDataForm.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ThemeExtentions.h"
#include "engine/services/Log.h"
#include "vyrspace/json/ColorTool.h"

namespace NoctavisTools {

namespace {
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
}  // namespace

void ColorDataForm::Initialize(std::shared_ptr<ColorData> cd) {
    _workingOn = std::move(cd);
    auto* field = _validateVyrInputField.get();
    if (!field) return;
    field->SetColors(ApplicationThemeData::VALID_FORM, ApplicationThemeData::ERROR_FORM);
    // The field adds one check per predicate it is given: give it once, it reads _workingOn when it runs.
    if (!_ruleSet) {
        field->SetValidText([this](const std::string& text) { return TryApplyColorToColorData(text); });
        _ruleSet = true;
    }
    const std::vector<Engine::Color> colors =
        _workingOn ? ThemeExtentions::GetColors(*_workingOn) : std::vector<Engine::Color>();
    std::string text = field->inputFieldValue();
    if (colors.size() == 1) text = VyrSpace::ColorTool::ToHTML(colors.front());
    else Engine::Log::Error("Case " + std::to_string(colors.size()) + " not handled");
    // An unchanged text raises no change: check it against the new record all the same.
    if (text != field->inputFieldValue()) field->SetTextValue(text);
    else field->PerformValidationTest();
}

bool ColorDataForm::valid() const {
    const auto* field = _validateVyrInputField.get();
    return field && field->validText();
}

std::shared_ptr<ColorData> ColorDataForm::value() {
    const auto* field = _validateVyrInputField.get();
    if (!field || !TryApplyColorToColorData(field->inputFieldValue())) return nullptr;
    return _workingOn;
}

bool ColorDataForm::TestValidity(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return false;
    for (char c : text.substr(1))
        if (!IsHexDigit(c)) return false;
    return true;
}

ColorDataForm::ValidListener ColorDataForm::AddListener(VyrUI::UIElements::OnValidEvent::Callback call) {
    auto* field = _validateVyrInputField.get();
    return field ? field->AddListener(std::move(call)) : ValidListener{};
}

void ColorDataForm::RemoveListener(ValidListener call) {
    if (auto* field = _validateVyrInputField.get()) field->RemoveListener(call);
}

void ColorDataForm::RemoveAllListener() {
    if (auto* field = _validateVyrInputField.get()) field->RemoveAllListener();
}

bool ColorDataForm::TryApplyColorToColorData(const std::string& text) {
    if (!TestValidity(text)) return false;
    if (!_workingOn) return true;
    // The code the colour already shows leaves it as it is: a colour finer than #RRGGBB
    // (or not opaque) is written back unchanged until another code is typed.
    std::string code(text);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    if (!_workingOn->colors->empty() && VyrSpace::ColorTool::ToHTML(_workingOn->colors->front()) == code) return true;
    // A new list, never a write into the old one: colour lists are shared between copies
    // of a record (the stored one, the built-in colours), and only this record may change.
    auto colors = std::make_shared<std::vector<Engine::Color>>(*_workingOn->colors);
    const Engine::Color parsed = VyrSpace::ColorTool::HexaToColor(text);
    if (colors->empty()) colors->push_back(parsed);
    else colors->front() = parsed;
    _workingOn->colors = std::move(colors);
    return true;
}

}  // namespace NoctavisTools
