// The character list in the whole app on the headless backend, opened and used by taps,
// the wheel and drags: its tiles, their icons' colours, and the editor they open.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/characters/CharacterListLayout.h"
#include "app/characters/CharacterSelectionScene.h"
#include "app/characters/CharacterView.h"
#include "app/characters/CreateCharacterScene.h"
#include "app/characters/CreateCharacterView.h"
#include "app/characters/ICharacterEditor.h"
#include "app/characters/ImportCharacterView.h"
#include "app/data/KeyTypes.h"
#include "app/themes/ApplicationThemeData.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "tests/app/shell/AppFixture.h"
#include "tests/engine/ui/UITest.h"

namespace NoctavisTools::Testing {
namespace {

using View = BaseView::NoctavisView;
using Engine::Color;
using Engine::Testing::NearColor;

// Starts the app on the headless backend, fills its store, opens the list through the side panel
// and checks the tiles that result. The fixture's helpers turn scene children into typed tiles;
// the first two are the create and import tiles, and the characters follow. Records and colours
// are set before the list is opened, because an open list keeps the colours it was drawn with.
// Tests of navigation swap the editor for a stub that notes the records it receives, while one
// test uses the app's own editor. The last test measures the grid over several screen sizes,
// themes and languages.
const Color GREEN{0.f, 1.f, 0.f, 1.f};
const Color BLUE{0.f, 0.f, 1.f, 1.f};

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 100
// and 100 to 200 fail the test 100 < 100.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The number of colours matters to the icons: one is used as a plain tint, while three have no
// material.
ColorData Custom(std::vector<Color> colors) {
    return ColorData(ColorData::CUSTOM_VALUE, std::make_shared<std::vector<Color>>(std::move(colors)));
}

// Stands in for the character editor: keeps every record it is started on.
class StubEditor : public BaseView, public ICharacterEditor {
public:
    // Reports the real editor's view kind, so the app navigates to the stub as it would to the
    // editor.
    NoctavisView noctavisView() const override { return NoctavisView::CharacterCreation; }
    void Inititlize(std::shared_ptr<CharacterData> cd) override { started->push_back(std::move(cd)); }
    // Points at the fixture's list, not one of its own, so the notes outlive the stub when the
    // view changes. It must be set before Inititlize runs, which uses it without a check.
    std::vector<std::shared_ptr<CharacterData>>* started = nullptr;
};

// Call Start first, then add the records and any stub, and open the list last. Tile references
// belong to one visit to the list, so fetch them again after going elsewhere.
class CharacterListTest : public AppFixture {
public:
    GameDataManager& store() { return Must(manager().gameDataManager.get()); }

    // Returns the very pointer given to the store, so tests can check that a tile or editor holds
    // the same record and not an equal copy.
    std::shared_ptr<CharacterData> AddCharacter(const std::string& name, const char* clan = "TOREADOR",
                                                const std::string& sect = "Camarilla",
                                                ColorData color = ColorData(KeyTypes::COLOR_APPLICATION_DEFAULT)) {
        auto character = std::make_shared<CharacterData>();
        character->name = name;
        character->kClan = clan;
        character->sect = sect;
        character->characterColor = std::move(color);
        character->characterDiceColor = DiceData::GetAppDefault();
        EXPECT_TRUE(store().AddKindredData(character, false));
        return character;
    }

    // The editor's template replaced by the stub, which notes what it is started on.
    void RegisterStubEditor() {
        // Only the build function of the matching entry is replaced, so its other settings stay.
        // The lambdas capture the fixture and so depend on it outliving the app's use of them.
        for (auto& prefab : selection()._baseViewsPrefabs)
            if (prefab.noctavisView == View::CharacterCreation)
                prefab.build = [this](Engine::Element& parent) -> Engine::Element& {
                    return Engine::Instantiate(parent, "StubEditor", [this](Engine::Element& root) {
                        root.Stretch();
                        root.AddComponent<StubEditor>().started = &_started;
                    });
                };
    }

    // Opens the list from the side panel, as a player does.
    void OpenList() {
        // The two frames let the new view settle before it is inspected. A failed ASSERT here
        // leaves only this helper, and the calling test carries on.
        OpenPanel();
        TapSceneButton(View::CharacterList);
        backend().RunFrames(2);
        ASSERT_EQ(activeView().noctavisView(), View::CharacterList);
    }

    CharacterSelectionScene& scene() { return Must(dynamic_cast<CharacterSelectionScene*>(&activeView())); }
    // Reads the scene's handles afresh on each call, so the result matches the list now on screen.
    std::vector<CharacterPanelParentView*> Tiles() {
        std::vector<CharacterPanelParentView*> tiles;
        for (const auto& handle : scene().characterPanelParentViews()) tiles.push_back(handle.get());
        return tiles;
    }
    // The index-th character's tile, from 1: the create and import tiles come first.
    CharacterView& Tile(size_t index) { return Must(dynamic_cast<CharacterView*>(Tiles().at(index + 1))); }
    // Leaves out the create and import tiles: with three characters there are five tiles, and
    // Tile(3) is the one at index 4.
    size_t CharacterTileCount() { return Tiles().size() - 2; }
    CreateCharacterView& CreateTile() { return Must(dynamic_cast<CreateCharacterView*>(Tiles().at(0))); }
    ImportCharacterView& ImportTile() { return Must(dynamic_cast<ImportCharacterView*>(Tiles().at(1))); }
    Engine::Image& Icon(CharacterPanelParentView& tile) { return Must(tile._icon.get()); }
    Engine::ScrollRect& Scroll() { return Must(scene().element().GetComponentInChildren<Engine::ScrollRect>()); }

    std::vector<std::shared_ptr<CharacterData>> _started;
};

TEST_F(CharacterListTest, WithNoCharacterTheCreateAndImportTilesStandAlone) {
    Start();
    // Set before the list opens, because the two fixed tiles take the default character colour
    // when they are drawn.
    ASSERT_TRUE(store().SetApplicationDefaultCharacterColor(Custom({GREEN}), false));
    OpenList();
    ASSERT_EQ(Tiles().size(), 2u);
    CreateCharacterView& create = CreateTile();
    EXPECT_EQ(Must(scene()._characterParentView.get()).childCount(), 2);
    EXPECT_EQ(LabelText(create.element()), Wording(ApplicationManager::txt().characterCreation()));
    EXPECT_EQ(Icon(create).color(), GREEN);  // the settings' default character colour
    EXPECT_EQ(Icon(create).picture().path(), "pictures/characters/new_character.svg");
    ImportCharacterView& import = ImportTile();
    EXPECT_EQ(import.element().GetSiblingIndex(), 1);
    EXPECT_EQ(LabelText(import.element()), Wording(ApplicationManager::txt().importCharacter()));
    EXPECT_EQ(Icon(import).color(), GREEN);
    EXPECT_EQ(Icon(import).picture().path(), "pictures/characters/import_character.svg");
}

TEST_F(CharacterListTest, TilesFollowTheStoreWithNameSectAndClanInTheInterfaceLanguage) {
    Start();
    AddCharacter("Anna", "TOREADOR", "Camarilla");
    AddCharacter("Boris", "BRUJAH", "Anarch");
    AddCharacter("<b>Vlad</b> & co", "MALKAVIAN", "<i>none</i>");  // typed text, never markup
    // Tiles are compared with the store's own list, so tile i + 1 must show record i. The clans
    // below are listed in the order the characters were added and rely on the store keeping it.
    const auto stored = store().GenerateCharacterDataList();
    OpenList();

    const auto& txt = ApplicationManager::txt();
    // Holds the localized entries, not their strings, so the same table gives the expected words
    // again after the language changes.
    const std::vector<const Engine::LocalizedText*> clans = {&txt.toreador(), &txt.brujah(), &txt.malkavian()};
    ASSERT_EQ(CharacterTileCount(), stored.size());
    EXPECT_NE(dynamic_cast<CreateCharacterView*>(Tiles()[0]), nullptr);
    for (size_t i = 0; i < stored.size(); ++i) {
        CharacterView& tile = Tile(i + 1);
        // Compares shared pointers, so the tile must hold the stored record itself.
        EXPECT_EQ(tile.characterData(), stored[i]);
        EXPECT_EQ(tile.element().GetSiblingIndex(), static_cast<int>(i + 2));
        Engine::Label& name = Must(tile._nameText.get());
        Engine::Label& sect = Must(tile._sectText.get());
        EXPECT_EQ(name.text(), *stored[i]->name);
        EXPECT_FALSE(name.isRichText());
        EXPECT_EQ(sect.text(), *stored[i]->sect);
        EXPECT_FALSE(sect.isRichText());
        EXPECT_EQ(Must(Must(tile._clanText.get()).target()).text(), Wording(*clans[i]));
        EXPECT_EQ(Icon(tile).picture().path(), manager().GetClanSprite(*stored[i]->kClan).path);
    }

    // The list stays open during the switch, so the clan names must change on the tiles already
    // built.
    manager().SetLanguage(Locale(SOUITextLocalizeStringCollection::FRENCH_LANGUAGE));
    backend().RunFrame();
    for (size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(Must(Must(Tile(i + 1)._clanText.get()).target()).text(), Wording(*clans[i]));
    // A literal spelling, so the test would notice if both the tile and the expected wording had
    // stayed in English.
    EXPECT_EQ(Must(Must(Tile(1)._clanText.get()).target()).text(), "Toréador");
}

TEST_F(CharacterListTest, AClanWithoutPictureOrTextShowsTheBustAndNoClan) {
    Start();
    AddCharacter("Old sheet", "NOT_A_CLAN", "Anarch", Custom({BLUE}));
    // Cleared after the character is added, so the errors checked below come from opening the
    // list.
    _log.Clear();
    OpenList();
    CharacterView& tile = Tile(1);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Unknown CharacterType Key : NOT_A_CLAN"));
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Error, "List of DiceV5ResultToSprite do not contain value for : NOT_A_CLAN"));
    // The fallback picture still takes the character's own colour, so an unknown clan does not
    // lose the player's choice.
    EXPECT_EQ(Icon(tile).picture().path(), "pictures/characters/character.svg");
    EXPECT_EQ(Icon(tile).color(), BLUE);
    EXPECT_EQ(Must(Must(tile._clanText.get()).target()).text(), "");
    EXPECT_EQ(Must(tile._nameText.get()).text(), "Old sheet");
}

TEST_F(CharacterListTest, IconsWearTheCharactersColour) {
    Start();
    // Green differs from white and from the blue character, so a tile that wears it must have
    // taken the default.
    ASSERT_TRUE(store().SetApplicationDefaultCharacterColor(Custom({GREEN}), false));
    const std::vector<Color>& pride = ApplicationThemeData::PRIDE_COLORS;
    AddCharacter("Pride", "VENTRUE", "Anarch", ColorData("Pride", Color{1.f, 0.f, 0.f, 1.f}));
    AddCharacter("Default", "VENTRUE", "Anarch", ColorData(KeyTypes::COLOR_APPLICATION_DEFAULT));
    AddCharacter("Blue", "VENTRUE", "Anarch", Custom({BLUE}));
    AddCharacter("Three", "VENTRUE", "Anarch", Custom({GREEN, BLUE, GREEN}));
    _log.Clear();
    OpenList();

    Engine::Image& prideIcon = Icon(Tile(1));
    ASSERT_NE(prideIcon.material(), nullptr);
    // Layer Color_i must carry the i-th pride colour; the order matters because the painted bands
    // are checked from top to bottom further down.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(prideIcon.material()->GetColor("Color_" + std::to_string(i)), pride[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(prideIcon.color(), Color::White());
    // Drawn at the moment the list is: the settings' colour, without a material.
    EXPECT_EQ(Icon(Tile(2)).color(), GREEN);
    EXPECT_EQ(Icon(Tile(2)).material(), nullptr);
    EXPECT_EQ(Icon(Tile(3)).color(), BLUE);
    // Three colours have no material: logged, the template's white kept, the tile shown.
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "No material for 3 colors"));
    const auto error = Engine::LogLevel::Error;
    // Counts the message by its beginning, so an error about any other number of colours would
    // raise the count too. One character out of four may cause it.
    EXPECT_EQ(_log.Count("No material for ", &error), 1u);
    EXPECT_EQ(Icon(Tile(4)).color(), Color::White());
    EXPECT_EQ(Icon(Tile(4)).material(), nullptr);
    EXPECT_EQ(Must(Tile(4)._nameText.get()).text(), "Three");

    // The painted crown shows the six bands, red at the top down to violet at the foot.
    backend().CaptureFrame();
    // The canvas reads the captured frame, so the capture must come before it.
    const Engine::Canvas canvas(backend().frame());
    const Engine::Rect r = prideIcon.element().screenRect();
    std::vector<float> bandY;
    for (const Color& band : pride) {
        float sum = 0.f;
        int count = 0;
        // Averages the rows of the pixels close to one band's colour: matches on rows 10, 10 and
        // 13 would give 11. The mean stands for the band's height without needing its exact
        // outline.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (NearColor(canvas.ColorAt(x, y), band, 0.03f)) sum += static_cast<float>(y), ++count;
        // Requires at least four matching pixels, so a stray blend at an edge does not pass for a
        // band. It also stops the test before a division by zero.
        ASSERT_GT(count, 3) << "no pixel of band " << bandY.size();
        bandY.push_back(sum / static_cast<float>(count));
    }
    // Rows are counted downward, so increasing averages mean that the bands run from top to bottom
    // in the palette's order.
    EXPECT_TRUE(std::is_sorted(bandY.begin(), bandY.end()));

    // The list does not follow later changes; the next visit draws the new default.
    ASSERT_TRUE(store().SetApplicationDefaultCharacterColor(Custom({BLUE}), false));
    // The frame gives a live update the chance to happen, so the colour staying green shows that
    // the open list ignores the change.
    backend().RunFrame();
    EXPECT_EQ(Icon(Tile(2)).color(), GREEN);
    // Opening About replaces the list, which makes the next OpenList build its tiles again from
    // the current settings.
    OpenPanel();
    TapSceneButton(View::About);
    OpenList();
    EXPECT_EQ(Icon(Tile(2)).color(), BLUE);
    EXPECT_EQ(Icon(CreateTile()).color(), BLUE);
}

TEST_F(CharacterListTest, TilesOpenTheEditorOnTheirRecordAndTheCreateTileOnNone) {
    Start();
    AddCharacter("Anna");
    // Boris is the second character, so Tile(2) must open him; a mix-up with the two fixed tiles
    // would give another record.
    const auto boris = AddCharacter("Boris");
    RegisterStubEditor();
    OpenList();
    TapOn(Tile(2).element());
    ASSERT_EQ(activeView().noctavisView(), View::CharacterCreation);
    ASSERT_EQ(_started.size(), 1u);
    EXPECT_EQ(_started[0], boris);  // that very stored record

    OpenPanel();
    TapSceneButton(View::CharacterList);
    TapOn(CreateTile().element());
    ASSERT_EQ(activeView().noctavisView(), View::CharacterCreation);
    ASSERT_EQ(_started.size(), 2u);
    // The editor is still started, but with a null record, which is how it learns that the
    // character is new.
    EXPECT_EQ(_started[1], nullptr);
    // After moving between list and editor a single view is left, so the earlier ones were removed
    // and have not piled up.
    EXPECT_EQ(Engine::FindObjectsOfType<BaseView>(true).size(), 1u);
}

// Runs without the stub, to check that the app's own editor scene is what opens and that it
// receives the stored record.
TEST_F(CharacterListTest, TheTilesOpenTheAppsEditorOnTheirCharacter) {
    Start();
    auto anna = AddCharacter("Anna");
    OpenList();
    TapOn(Tile(1).element());
    auto* editor = dynamic_cast<CreateCharacterScene*>(&activeView());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->editedCharacterData(), anna);
    // Opening the editor must not add a second copy of the character to the store.
    EXPECT_EQ(store().GenerateCharacterDataList().size(), 1u);
}

TEST_F(CharacterListTest, TheListScrollsByWheelAndDragWithoutOpeningATile) {
    Start();
    // Fourteen characters make the list taller than the screen, so there is room left to scroll
    // after the wheel step.
    for (int i = 0; i < 14; ++i) AddCharacter("Character " + std::to_string(i));
    RegisterStubEditor();
    OpenList();
    Engine::ScrollRect& scroll = Scroll();
    Engine::Element& content = Must(scene()._characterParentView.get());
    // Scrolling down moves the content up the screen, so its y falls; each step below is checked
    // against the position before it.
    const float top = content.screenRect().y;

    backend().Scroll(Tile(3).element().screenRect().center(), {0.f, -3.f});
    // Half a second is run before measuring, as the content may still be moving when the wheel
    // event returns.
    backend().RunSeconds(0.5);
    const float afterWheel = content.screenRect().y;
    EXPECT_LT(afterWheel, top - 60.f);

    // A drag that starts on a tile moves the list and opens nothing.
    const Engine::Vector2 from = Tile(6).element().screenRect().center();
    backend().Drag(from, {from.x, from.y - 300.f}, 10);
    backend().RunSeconds(1.0);
    // The pointer travels 300 up and the content must follow by more than 200, so a small twitch
    // does not count as scrolling.
    EXPECT_LT(content.screenRect().y, afterWheel - 200.f);
    // With the stub in place, a drag mistaken for a tap would leave a record in this list.
    EXPECT_TRUE(_started.empty());
    EXPECT_EQ(activeView().noctavisView(), View::CharacterList);
    EXPECT_LT(scroll.verticalNormalizedPosition(), 1.f);

    // A tap then opens the tile that stands under it now.
    const auto last = store().GenerateCharacterDataList().back();
    CharacterView& lastTile = Tile(CharacterTileCount());
    const Engine::Rect viewport = Must(scene().element().Find("Tiles")).screenRect();
    // Confirms that the last tile has been scrolled into view; if it were outside, the tap would
    // land elsewhere and the failure would be hard to read.
    ASSERT_TRUE(viewport.Contains(lastTile.element().screenRect().center()));
    TapOn(lastTile.element());
    ASSERT_EQ(_started.size(), 1u);
    EXPECT_EQ(_started[0], last);
}

// Tiles in `columns` columns inside the list, never overlapping; each line of a tile
// inside it and clear of the others; the create tile's wording shown whole.
void ExpectTheGridFits(CharacterListTest& test, int columns);

// The grid takes as many columns as the width holds; tiles and their lines never overlap
// nor leave the list, however long the names and sects, in either language and look.
TEST_F(CharacterListTest, TheGridFitsEveryScreenAndLongTextStaysInsideItsTile) {
    struct Case {
        Engine::Vector2 size;
        int columns;
    };
    // The width decides the column count: 360 and 540 hold one, 640 holds two, 960 three and 1920
    // six. The 640 by 360 case shows that a low screen still gets its columns.
    const Case cases[] = {{{360.f, 640.f}, 1}, {{540.f, 960.f}, 1}, {{640.f, 360.f}, 2},
                          {{960.f, 540.f}, 3}, {{1920.f, 1080.f}, 6}};
    for (const char* theme : {"RedAndBlack", "BlueAndYellow"})
        for (const char* language : {SOUITextLocalizeStringCollection::ENGLISH_LANGUAGE,
                                     SOUITextLocalizeStringCollection::FRENCH_LANGUAGE})
            for (const Case& c : cases) {
                // Names the combination in a failure message, which would otherwise point only at
                // a line shared by all of them.
                SCOPED_TRACE(std::string(theme) + ", " + language + " at " +
                             std::to_string(static_cast<int>(c.size.x)));
                // The size has to be in place before Start, which sets up the app for this case.
                _screenSize = c.size;
                Start();
                ASSERT_TRUE(store().SetApplicationTheme(Must(store().GetThemeData(theme).get()), false));
                manager().SetLanguage(Locale(language));
                // The three names stress different things: a long one that can break at its
                // spaces, a short one, and a run of wide letters with no place to break.
                AddCharacter("Wilhelmina Augustina von Hohenzollern-Sigmaringen die Dritte", "BANU_HAQIM",
                             "Camarilla of the Lower East Side, the Docklands and the Old Town");
                AddCharacter("Anna");
                AddCharacter("Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", "THIN-BLOOD", "Anarch");
                OpenList();
                ExpectTheGridFits(*this, c.columns);
            }
}

// Measures the list that is open now, so the caller must open it first. The checks mostly use
// EXPECT, so one run reports several misfits.
void ExpectTheGridFits(CharacterListTest& test, int columns) {
    const Engine::Rect list = Must(test.scene().element().Find("Tiles")).screenRect();
    std::vector<Engine::Rect> rects;
    for (CharacterPanelParentView* tile : test.Tiles()) rects.push_back(Must(tile).element().screenRect());
    // Tiles of a row share the same y exactly, so those level with the first tile make up the
    // first row.
    const auto inFirstRow = std::count_if(rects.begin(), rects.end(), [&](const auto& r) { return r.y == rects[0].y; });
    // Three characters and two fixed tiles make five, so on the widest screen, with room for six
    // columns, the first row is expected to hold min(6, 5) = 5.
    EXPECT_EQ(inFirstRow, std::min<ptrdiff_t>(columns, static_cast<ptrdiff_t>(rects.size())));
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].x, list.x);
        EXPECT_LE(rects[i].xMax(), list.xMax());
        // Half a unit of slack absorbs rounding in the layout, here and in the text checks below.
        EXPECT_GE(rects[i].width, CharacterListLayout::MIN_TILE_WIDTH - 0.5f);
        // Starting at i + 1 tests each pair once, 10 pairs for five tiles, and never a tile
        // against itself.
        for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " " << j;
    }

    const Engine::Label& caption = Must(test.CreateTile().element().GetComponentInChildren<Engine::Label>());
    const Engine::Rect captionBox = caption.element().screenRect();
    // The caption either wraps or fits on one line; the next check then makes sure that its height
    // at this width fits as well.
    EXPECT_TRUE(caption.style().wrap == Engine::TextWrap::Wrap ||
                caption.layout().PreferredWidth() <= captionBox.width);
    EXPECT_LE(caption.layout().PreferredHeight(captionBox.width), captionBox.height);

    for (size_t i = 1; i <= test.CharacterTileCount(); ++i) {
        CharacterView& tile = test.Tile(i);
        const Engine::Rect box = tile.element().screenRect();
        std::vector<Engine::Rect> lines;
        // The order is name, clan, sect, and the overlap checks after the loop index into it,
        // comparing neighbours only.
        for (Engine::Label* label : {tile._nameText.get(), Must(tile._clanText.get()).target(), tile._sectText.get()}) {
            const Engine::Rect r = Must(label).element().screenRect();
            // The far corner is pulled in by half a unit, so a line that ends flush with the
            // tile's edge still counts as inside.
            EXPECT_TRUE(box.Contains({r.x, r.y}) && box.Contains({r.xMax() - 0.5f, r.yMax() - 0.5f}));
            // Measures the text as laid out at the line's own width. The box alone could fit the
            // tile while the words ran out of it.
            const Engine::Vector2 text = label->layout().Measure(r.width);
            EXPECT_LE(text.x, r.width + 0.5f) << label->text();
            EXPECT_LE(text.y, r.height + 0.5f) << label->text();
            lines.push_back(r);
        }
        EXPECT_FALSE(Overlap(lines[0], lines[1]));
        EXPECT_FALSE(Overlap(lines[1], lines[2]));
        EXPECT_FALSE(Overlap(test.Icon(tile).element().screenRect(), lines[0]));
    }
}

}  // namespace
}  // namespace NoctavisTools::Testing
