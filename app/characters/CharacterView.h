#pragma once
// A character's tile in the character list: its name, clan picture and clan (in the
// interface's language), sect, and the icon in the character's colour.

#include <functional>
#include <memory>
#include <string>

#include "app/characters/CharacterPanelParentView.h"
#include "app/data/CharacterData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

class CharacterView : public CharacterPanelParentView {
public:
    using Callback = std::function<void(const std::shared_ptr<CharacterData>&)>;

    // Shows the stored record (never changed here) and hands it to the callback on a click.
    void Initialize(std::shared_ptr<CharacterData> cd, Callback onButtonClick);
    void OnClick();

    const std::shared_ptr<CharacterData>& characterData() const { return _cd; }

    // Editor fields.
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Label> _nameText;
    Engine::Handle<Engine::LocalizeStringEvent> _clanText;
    Engine::Handle<Engine::Label> _sectText;
    // The icon of a clan without a picture, rather than a bare block of colour.
    std::string _noClanPicture;

private:
    std::shared_ptr<CharacterData> _cd;
    Callback _onButtonClick;
    Engine::ListenerId _clickListener = 0;
};

}  // namespace NoctavisTools
