#include "app/characters/SheetWidgetTemplates.h"

#include "app/characters/CharacSlider.h"
#include "app/characters/DeletableCaracInline.h"
#include "app/characters/DiceCharacteristicSlider.h"
#include "app/characters/ExtendButton.h"
#include "app/characters/FormContainer.h"
#include "app/characters/LocalizedDamageableValueView.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutElement.h"

namespace NoctavisTools {

namespace {
template <class T>
Engine::Element& BuildRow(Engine::Element& parent, const char* name, float height) {
    return Engine::Instantiate(parent, name, [&](Engine::Element& root) {
        auto& layout = root.AddComponent<Engine::LayoutElement>();
        layout.SetMinHeight(height);
        layout.SetPreferredHeight(height);
        root.AddComponent<T>();
    });
}
}  // namespace

Engine::Element& BuildDiceCharacteristicSlider(Engine::Element& parent) {
    return BuildRow<DiceCharacteristicSlider>(parent, "DiceCharacteristicSlider", 44.f);
}
Engine::Element& BuildCharacSlider(Engine::Element& parent) { return BuildRow<CharacSlider>(parent, "CharacSlider", 44.f); }
Engine::Element& BuildDeletableCaracInline(Engine::Element& parent) {
    return BuildRow<DeletableCaracInline>(parent, "DeletableCaracInline", 52.f);
}
Engine::Element& BuildLocalizedDamageableValueView(Engine::Element& parent) {
    return BuildRow<LocalizedDamageableValueView>(parent, "LocalizedDamageableValueView", 140.f);
}
Engine::Element& BuildExtendButton(Engine::Element& parent) { return BuildRow<ExtendButton>(parent, "ExtendButton", 36.f); }
Engine::Element& BuildFormContainer(Engine::Element& parent) { return BuildRow<FormContainer>(parent, "FormContainer", 72.f); }

}  // namespace NoctavisTools
