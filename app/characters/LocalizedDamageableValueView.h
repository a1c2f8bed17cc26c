#pragma once
// The track editor with localised titles: the view's title follows the language through
// its binder until a plain title is set.

#include <optional>

#include "app/characters/DamageableValueView.h"
#include "engine/services/LocalizedText.h"

namespace Engine {
class LocalizeStringEvent;
}

namespace NoctavisTools {

class LocalizedDamageableValueView : public DamageableValueView {
public:
    // Editor field.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeTitle;

    using DamageableValueView::Initialize;
    // Empty titles are left as they are.
    void Initialize(const Engine::LocalizedText& title, const Engine::LocalizedText& totalTitle,
                    const Engine::LocalizedText& superficialTitle, const Engine::LocalizedText& aggravatedTitle,
                    const std::optional<DamageableStat>& stat);
    void SetLocalizedTitle(const Engine::LocalizedText& text);
    // Switches the binder off first, so a language change cannot overwrite the text.
    void SetTitle(const std::string& text) override;
};

}  // namespace NoctavisTools
