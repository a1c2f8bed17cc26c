#pragma once
// Input fields that keep a validity flag and show it by colouring both their text and their
// title (a valid and an error colour), telling listeners (valid, text) at every validation.
// An internal field checks every change of its text with a predicate its owner gives; an
// external field takes its validity from its owner and keeps it while the user types.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "vyrui/UIElements/VyrInputField.h"

namespace VyrUI::UIElements {

using OnValidEvent = Engine::UIEvent<bool, std::string>;

class ValidateVyrInputField : public VyrInputField {
public:
    // Names one listener of the validity event (distinct from the text listeners' ids).
    struct ValidListener {
        Engine::ListenerId id = 0;
    };

    bool validText() const { return _validText; }

    // They take effect at the next validation.
    void SetColors(const Engine::Color& valid, const Engine::Color& error);
    void SetValidColor(const Engine::Color& valid);
    void SetErrorColor(const Engine::Color& error);
    const Engine::Color& validColor() const { return _validColor; }
    const Engine::Color& errorColor() const { return _errorColor; }

    using VyrInputField::AddListener;
    using VyrInputField::RemoveListener;
    // A callback taking (valid, text) at every validation.
    virtual ValidListener AddListener(OnValidEvent::Callback call);
    virtual void RemoveListener(ValidListener call);
    virtual void RemoveAllListener();

protected:
    // Stores the validity, colours text and title, then OnValidOrTextStateChanged. A subclass
    // that overrides it brings the predicate forms back with `using ...::SetValidText;`.
    virtual void SetValidText(bool valid);
    virtual void OnValidOrTextStateChanged(bool valid, const std::string& value);

    Engine::Color _validColor = Engine::Color::Black();
    Engine::Color _errorColor{1.f, 0.f, 0.f, 1.f};
    // Made with the field, not at its first activation: a form may be set up while it is
    // hidden (a folded section), and its listeners must not be dropped when it shows.
    std::unique_ptr<OnValidEvent> _onValidEvent = std::make_unique<OnValidEvent>();
    bool _validText = false;
};

class InternalValidateVyrInputField : public ValidateVyrInputField {
public:
    using ValidateFunc = std::function<bool(const std::string&)>;

    // Stores the predicate, checks every later change of the text with it and checks the
    // current text at once. Each call adds one more check: set it once per field.
    void SetValidText(ValidateFunc validateFunc);
    // Any callable predicate (a lambda would otherwise also convert to the flag form).
    template <class F>
        requires(std::is_invocable_r_v<bool, F&, const std::string&> && !std::is_same_v<std::decay_t<F>, ValidateFunc>)
    void SetValidText(F&& validateFunc) {
        SetValidText(ValidateFunc(std::forward<F>(validateFunc)));
    }
    // Checks the current text; returns the validity.
    bool PerformValidationTest();
    bool PerformValidationTest(const std::string& text);

protected:
    using ValidateVyrInputField::SetValidText;

    ValidateFunc _validateFunc;

private:
    void OnInputValueChanged(const std::string& value);
};

class ExternalValidateVyrInputField : public ValidateVyrInputField {
public:
    void SetValidityState(bool validity);
};

class LocalizedValidateVyrInputField : public InternalValidateVyrInputField {
public:
    // Editor field: the binder on the title.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;

    void SetTitle(const std::string& title) override;
    void SetLocalizedTitle(const Engine::LocalizedText& localizedText);
};

}  // namespace VyrUI::UIElements
