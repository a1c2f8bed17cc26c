/*
 * Builds the character list and its tiles in code. The tiles share one card (TileCard) and one
 * text column (TextRow, TileLine); ActionTile turns them into the create and import tiles, while
 * BuildCharacterView adds three lines for a character. The list view itself starts without tiles:
 * its scene gets the tile builders as fields and calls them with the grid's content as parent when
 * it draws. CharacterListLayout on that content then sizes the tiles to the width.
 */
#include "app/characters/CharacterListTemplates.h"

#include "app/characters/CharacterListLayout.h"
#include "app/characters/CharacterSelectionScene.h"
#include "app/characters/CharacterView.h"
#include "app/characters/CreateCharacterView.h"
#include "app/characters/ImportCharacterView.h"
#include "app/characters/SheetFileChooser.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/ApplicationScreen.h"
#include "app/themes/ThemedParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace NoctavisTools {

namespace {

using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;

constexpr float ICON_SIZE = 64.f;
constexpr float ICON_LEFT = 12.f;
// 12 + 64 + 14 = 90: the text column starts 14 to the right of the icon's disc.
constexpr float TEXT_LEFT = ICON_LEFT + ICON_SIZE + 14.f;
constexpr float TEXT_RIGHT = 14.f;
constexpr float SPACING = 12.f;

// A child `top` below its parent's top edge, `height` tall, between the text column's
// margins.
Element& TextRow(Element& parent, const char* name, float top, float height) {
    Element& e = parent.AddChild(name);
    e.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition({TEXT_LEFT, top});
    // The row is anchored across its parent, so this is a difference in width: 90 + 14 = 104 less
    // than the tile, which leaves 186 for the text on a tile of the minimum width of 290.
    e.SetSizeDelta({-(TEXT_LEFT + TEXT_RIGHT), height});
    return e;
}

// A line of a tile: one line, cut with "…" when it runs past the tile.
Engine::Label& TileLine(Element& e, float size, Engine::FontWeight weight) {
    Engine::Label& label = ThemedLabel(e, size, Slot::secondaryOnColorText);
    label.SetFontWeight(weight);
    return label;
}

// The card every tile stands on, with a veil that shows while it is touched and the
// icon (white until painted) in a faint disc; the button and the icon are returned.
struct TileParts {
    // Plain references to components that belong to the tile's elements, meant for use while the
    // tile is being built; the builders pass them on to the view's fields.
    Engine::Button& button;
    Engine::Image& icon;
};
TileParts TileCard(Element& root) {
    // The card's own veil stays visible and takes the touches. The second veil, on a child, is the
    // button's target graphic, so the state colours change that one alone and the card keeps its
    // faint tint.
    Veil(root, Slot::secondaryOnColorText, 0.08f, 12.f);
    Element& touch = root.AddChild("Touch");
    touch.Stretch();
    auto& veil = Veil(touch, Slot::secondaryOnColorText, 0.16f, 12.f);
    veil.SetRaycastTarget(false);
    auto& button = root.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&veil);
    button.SetColors(VeilColors());

    Element& disc = root.AddChild("IconBack");
    disc.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    disc.SetPivot({0.f, 0.5f});
    disc.SetAnchoredPosition({ICON_LEFT, 0.f});
    // 64 high and centred in a tile of 88, the disc leaves 12 above and below, the same as its
    // distance from the left edge.
    disc.SetSizeDelta({ICON_SIZE, ICON_SIZE});
    // A corner radius of half the size turns the square into a circle.
    Veil(disc, Slot::secondaryOnColorText, 0.2f, ICON_SIZE / 2.f).SetRaycastTarget(false);
    Element& iconElement = disc.AddChild("Icon");
    iconElement.Stretch();
    // The icon is 12 smaller than the disc both ways, 52 instead of 64, which leaves a rim of 6
    // around it.
    iconElement.SetSizeDelta({-12.f, -12.f});
    auto& icon = iconElement.AddComponent<Engine::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    return {button, icon};
}

}  // namespace

namespace {

// A tile that does one thing: a picture and a caption on the card.
template <class View>
Element& ActionTile(Element& parent, const char* name, const char* picture, const Engine::LocalizedText& caption) {
    // View must be a component with _button and _icon fields that take the card's parts. Its click
    // action is not set here; the scene passes it to the view's Initialize.
    return Engine::Instantiate(parent, name, [&](Element& root) {
        // A starting size at the minimum width; in the list, the grid gives the tile the cell size
        // that CharacterListLayout works out.
        root.SetSizeDelta({CharacterListLayout::MIN_TILE_WIDTH, CharacterListLayout::TILE_HEIGHT});
        const TileParts parts = TileCard(root);
        parts.icon.SetPicture(picture);
        // An interface text is never cut: a long wording takes a second line.
        Element& text = TextRow(root, "Caption", 0.f, CharacterListLayout::TILE_HEIGHT);
        // Replaces the single cut line that TileLine otherwise stands for. The row is as tall as
        // the tile, so a second line has room.
        TileLine(text, 18.f, Engine::FontWeight::SemiBold).SetWrap(Engine::TextWrap::Wrap);
        text.AddComponent<Engine::LocalizeStringEvent>().SetStringReference(caption);
        auto& view = root.AddComponent<View>();
        view._button = parts.button;
        view._icon = parts.icon;
    });
}

}  // namespace

Element& BuildCreateCharacterView(Element& parent) {
    return ActionTile<CreateCharacterView>(parent, "CreateCharacterView", "pictures/characters/new_character.svg",
                                           ApplicationManager::txt().characterCreation());
}

Element& BuildImportCharacterView(Element& parent) {
    return ActionTile<ImportCharacterView>(parent, "ImportCharacterView", "pictures/characters/import_character.svg",
                                           ApplicationManager::txt().importCharacter());
}

Element& BuildCharacterView(Element& parent) {
    return Engine::Instantiate(parent, "CharacterView", [](Element& root) {
        root.SetSizeDelta({CharacterListLayout::MIN_TILE_WIDTH, CharacterListLayout::TILE_HEIGHT});
        const TileParts parts = TileCard(root);
        // The three lines stack within the 88 of the tile: the name covers 12 to 38, the clan 39
        // to 58 and the sect 58 to 77. A larger font or another line means moving all of them.
        Element& name = TextRow(root, "Name", 12.f, 26.f);
        auto& nameLabel = TileLine(name, 18.f, Engine::FontWeight::SemiBold);
        Element& clan = TextRow(root, "Clan", 39.f, 19.f);
        TileLine(clan, 15.f, Engine::FontWeight::Normal);
        // The clan is shown through a binder because its wording is translated; name and sect are
        // the player's own text and go straight into their labels.
        auto& clanBinder = clan.AddComponent<Engine::LocalizeStringEvent>();
        Element& sect = TextRow(root, "Sect", 58.f, 19.f);
        auto& sectLabel = TileLine(sect, 14.f, Engine::FontWeight::Light);
        auto& view = root.AddComponent<CharacterView>();
        view._button = parts.button;
        view._icon = parts.icon;
        view._nameText = nameLabel;
        view._clanText = clanBinder;
        view._sectText = sectLabel;
        // Shown by CharacterView when the application has no picture for the character's clan.
        view._noClanPicture = "pictures/characters/character.svg";
    });
}

Element& BuildCharacterSelectionScene(Element& parent) {
    return Engine::Instantiate(parent, "CharacterSelectionScene", [](Element& root) {
        root.Stretch();
        AddViewTitle(root, ApplicationManager::txt().characterList());

        // The tiles scroll under the title, clipped to the space left, by wheel and drag.
        Element& viewport = root.AddChild("Tiles");
        viewport.Stretch();
        // With the pivot on the bottom edge, the height given up below comes off the top, where
        // the title stands.
        viewport.SetPivot({0.5f, 1.f});
        viewport.SetSizeDelta({0.f, -VIEW_TITLE_BOTTOM});
        // An invisible image gives the viewport a surface to hit, so a drag that starts between
        // two tiles scrolls as well.
        viewport.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
        viewport.AddComponent<Engine::RectMask>();
        auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
        Element& content = viewport.AddChild("Content");
        // Pinned to the viewport's top edge across its width; the fitter takes the height from the
        // grid's rows, so the list grows downwards as tiles are added.
        content.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        content.SetPivot({0.5f, 0.f});
        content.SetSizeDelta({0.f, 0.f});
        auto& grid = content.AddComponent<Engine::GridLayoutGroup>();
        grid.SetPadding({16.f, 16.f, 8.f, 24.f});
        grid.SetSpacing({SPACING, SPACING});
        content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content);
        auto& layout = content.AddComponent<CharacterListLayout>();
        // The grid must be set before Fit is called. Fit without a grid still records the width,
        // and Update would then see no change and leave the tiles unfitted until the width
        // changed.
        layout._grid = grid;
        // Fits once during the build, so the grid has its columns and cell size before the first
        // Update; a later change of width is picked up there.
        layout.Fit(content.rect().width);

        auto& scene = root.AddComponent<CharacterSelectionScene>();
        scene._characterParentView = content;
        scene._createCharacterViewPrefab = BuildCreateCharacterView;
        scene._importCharacterViewPrefab = BuildImportCharacterView;
        // The chooser sits on the same root as the scene, which opens it when the import tile is
        // clicked.
        scene._fileChooser = root.AddComponent<SheetFileChooser>();
        scene._characterViewPrefab = BuildCharacterView;
    });
}

}  // namespace NoctavisTools
