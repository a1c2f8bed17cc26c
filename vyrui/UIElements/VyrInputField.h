#pragma once
// A text input field with a title, over the UI toolkit's text field.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class InputField;
class Label;
class LocalizeStringEvent;
}  // namespace Engine

namespace VyrUI::UIElements {

class VyrInputField : public Engine::Component {
public:
    using TextCallback = std::function<void(std::string)>;

    // Editor fields.
    Engine::Handle<Engine::Label> _title;
    Engine::Handle<Engine::InputField> _inputField;

    Engine::InputField* inputField() const { return _inputField.get(); }
    std::string title() const;
    std::string inputFieldValue() const;

    virtual void SetTitle(const std::string& text);
    // Sets the text as typing would: when it changes, validation and text listeners run.
    void SetTextValue(const std::string& value);
    void SetInteractible(bool value);

    // A callback taking the new text after every change; 0 (nothing) without a toolkit field.
    Engine::ListenerId AddListener(TextCallback call);
    void RemoveListener(Engine::ListenerId call);

protected:
    // Creation step: nothing here, for subclasses.
    void Awake() override {}
};

class LocalizedVyrInputField : public VyrInputField {
public:
    // Editor field: the binder on the title.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;

    void SetTitle(const std::string& title) override;
    void SetLocalizedTitle(const Engine::LocalizedText& localizedText);
};

}  // namespace VyrUI::UIElements
