#pragma once
// A colour chooser: a dropdown of named colours (references to the settings, the
// built-in colours and, when allowed, the user's own custom colour) with the hex-code
// form shown while the custom colour is chosen. Records are compared by identity: the
// chooser hands back the very records it was given, and edits only its custom record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/ColorData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/UIEvent.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class Image;
class LayoutElement;
class LocalizeStringEvent;
class VerticalLayoutGroup;
}  // namespace Engine
namespace VyrUI::UIElements {
class LocalizedVyrDropDownPopup;
}

namespace NoctavisTools {

class ColorDataForm;

class SelectColor : public Engine::Component {
public:
    using ColorDataPtr = std::shared_ptr<ColorData>;
    // Validity and the chosen record (none while the custom code is invalid).
    using OnValueChanged = Engine::UIEvent<bool, ColorDataPtr>;
    using LayoutCallback = std::function<void()>;

    // Editor fields.
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    Engine::Handle<Engine::VerticalLayoutGroup> _layoutGroup;
    Engine::Handle<Engine::LayoutElement> _dropdownLayoutElement;
    Engine::Handle<Engine::LayoutElement> _colorDataFormLayoutElement;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrDropDownPopup> _colorSelection;
    Engine::Handle<ColorDataForm> _colorDataForm;
    Engine::Handle<Engine::LocalizeStringEvent> _title;
    // Shows the chosen colour beside its name (may be absent).
    Engine::Handle<Engine::Image> _swatch;

    // `activeValue` none: the first colour. A "CUSTOM" record among the colours is the one
    // the hex form edits, in place (a new black one when none is given). Misuse (active not
    // among the colours, several custom entries, custom entries when not allowed) is logged
    // and repaired.
    void Initialize(std::vector<ColorDataPtr> colors, ColorDataPtr activeValue, const Engine::LocalizedText& title,
                    LayoutCallback onLayoutElementUpdate, bool allowCustom);

    // The chosen record; the custom one only while its code is valid.
    ColorDataPtr activeValue() const;
    bool CheckValidity() const;

    Engine::ListenerId AddListener(OnValueChanged::Callback call);
    void RemoveListener(Engine::ListenerId call);
    void RemoveAllListener();

    // Shows or hides the hex form; heights follow.
    void SetColorDataVisible(bool visible);
    // Heights from the paddings, the dropdown and the visible hex form; then the layout callback.
    void ComputeElementHeight();

protected:
    // Raises the value-changed event.
    virtual void OnValidStateChanged(bool valid, const ColorDataPtr& colorData);

private:
    // With the chosen entry's value.
    void OnColorSelection(const VyrUI::VyrObject& value);
    void OnColorFormValidityChanged(bool valid, const std::string& text);
    bool IsColorDataVisible() const;
    void PaintSwatch();

    std::unique_ptr<OnValueChanged> _onValueChanged = std::make_unique<OnValueChanged>();
    LayoutCallback _onLayoutElementUpdate;
    bool _allowCustom = false;
    ColorDataPtr _customData;
};

}  // namespace NoctavisTools
