/*
 * Ties one stored character to its tile: Initialize keeps the character and the callback, wires
 * the button and fills texts, picture and colour, and a click hands the same character back
 * through the callback.
 */
#include "app/characters/CharacterView.h"

#include <string>
#include <utility>

#include "app/shell/ApplicationManager.h"

namespace NoctavisTools {

void CharacterView::Initialize(std::shared_ptr<CharacterData> cd, Callback onButtonClick) {
    _cd = std::move(cd);
    _onButtonClick = std::move(onButtonClick);
    if (Engine::Button* button = _button.get()) {
        // Removing the earlier listener first means that a second Initialize does not make one
        // click fire twice.
        button->onClick.RemoveListener(_clickListener);
        _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { OnClick(); }));
    }
    // Without a character the button is already wired, but texts and icon stay as the template
    // made them.
    if (!_cd) return;
    // A missing clan becomes an empty string, which is used for both the wording and the picture
    // lookup.
    const std::string clan = _cd->kClan.value_or("");
    // Names and sects are the player's text: shown as typed, never read as markup.
    if (Engine::Label* name = _nameText.get()) name->SetPlainText(_cd->name.value_or(""));
    if (Engine::Label* sect = _sectText.get()) sect->SetPlainText(_cd->sect.value_or(""));
    if (Engine::LocalizeStringEvent* clanText = _clanText.get())
        clanText->SetStringReference(ApplicationManager::txt().GetCharacterType(clan));
    if (Engine::Image* icon = _icon.get()) {
        const ApplicationManager* manager = ApplicationManager::Instance();
        const PictureAsset picture = manager ? manager->GetClanSprite(clan) : PictureAsset{};
        const std::string& path = picture.IsNone() ? _noClanPicture : picture.path;
        if (!path.empty()) icon->SetPicture(path);
    }
    SetIconColor(_cd->characterColor);
}

void CharacterView::OnClick() {
    if (_onButtonClick) _onButtonClick(_cd);
}

}  // namespace NoctavisTools
