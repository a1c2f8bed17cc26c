// The theme holder and its elements: registration, repaint order, the colours and fonts
// each element gives its image or label, and a theme switch on the real screen.

#include <algorithm>
#include <string>
#include <vector>

#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ApplyTwoColorToImageShader.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/ColorHSV.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/shell/AppFixture.h"
#include "tests/engine/ui/UITest.h"

namespace NoctavisTools::Testing {
namespace {

using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;

// Records every repaint into a shared log, by name.
class RecordingElement : public ThemeElement {
public:
    // The first paint happens inside AddComponent, before Recorder has had a chance to set log, so
    // a null log has to be accepted here.
    void UpdateTheme(const ThemeData& td) override {
        // Gives entries such as "first:BlueAndYellow", so one list shows who was painted, in which
        // order and with which theme.
        if (log) log->push_back(name + ":" + td.name);
    }
    // Not owned: it points at the fixture's _repaints, which all recorders share so that their
    // relative order is kept.
    std::vector<std::string>* log = nullptr;
    std::string name;
};

// Builds the whole application for each test and gives short access to its theme holder, its
// screen and the stored themes. Elements are added under the real screen, so they register with
// the same holder as the application's own.
class ThemePropagationTest : public AppFixture {
protected:
    ThemePropagationTest() { Build(); }

    ApplicationThemeData& holder() { return Must(manager().applicationTheme()); }
    Engine::Element& Screen() { return Must(Must(_worldRoot()).Find("Screen")); }
    Engine::Element* _worldRoot() { return Engine::World::Current()->GetRoot(0); }

    // Adds a child that carries a recorder. Registration happens in AddComponent, so the order of
    // calls to this helper is the order in which the recorders are repainted.
    RecordingElement& Recorder(const std::string& name) {
        Engine::Element& e = Screen().AddChild(name);
        auto& recorder = e.AddComponent<RecordingElement>();  // Awake registers and paints
        recorder.log = &_repaints;
        recorder.name = name;
        return recorder;
    }
    // Asks by file name, with ".json". Tests rely on getting the stored object itself, since they
    // compare its address with what the holder has.
    std::shared_ptr<ThemeData> StoredTheme(const char* file) {
        return Must(manager().gameDataManager.get()).GetThemeData(file);
    }
    // Points e at the new element, so the caller can put a theme element beside the image. The
    // image has to be there first, because the theme element paints it as soon as it is added.
    Engine::Image& NewImage(Engine::Element*& e) {
        e = &Screen().AddChild("Image");
        return e->AddComponent<Engine::Image>();
    }

    std::vector<std::string> _repaints;
};

TEST_F(ThemePropagationTest, SettingAThemeRepaintsEveryElementInRegistrationOrder) {
    RecordingElement& first = Recorder("first");
    RecordingElement& second = Recorder("second");
    RecordingElement& third = Recorder("third");
    _repaints.clear();  // each painted itself when made (with nothing recorded: log set after)

    // Taken after the three recorders are made. The application's own elements may be counted too,
    // so the checks compare with this number instead of a fixed one.
    const int count = holder().themeElementCount();
    holder().AddThemeData(&second);  // twice: still one entry
    // Removing null is accepted and leaves the count as it was.
    holder().RemoveThemeData(nullptr);
    EXPECT_EQ(holder().themeElementCount(), count);

    auto blue = StoredTheme("BlueAndYellow.json");
    holder().SetActiveTheme(blue);
    // There is no shortcut for an unchanged theme: two calls with three recorders give six
    // entries.
    holder().SetActiveTheme(blue);  // the same theme again repaints too
    const std::vector<std::string> expected{"first:BlueAndYellow",  "second:BlueAndYellow", "third:BlueAndYellow",
                                            "first:BlueAndYellow",  "second:BlueAndYellow", "third:BlueAndYellow"};
    EXPECT_EQ(_repaints, expected);

    // Destroyed elements leave the registry.
    Engine::DestroyImmediate(second.element());
    EXPECT_EQ(holder().themeElementCount(), count - 1);
    // Drops the earlier entries, so the list holds nothing but the repaint asked for next.
    _repaints.clear();
    // Repaints with the theme already held; no theme is passed in.
    holder().UpdateThemes();
    EXPECT_EQ(_repaints, (std::vector<std::string>{"first:BlueAndYellow", "third:BlueAndYellow"}));
    (void)first;
    (void)third;
}

// Follows the path from the data store to the holder, then to an element made afterwards, which
// has to paint itself without waiting for another theme change.
TEST_F(ThemePropagationTest, StoreActivationReachesTheHolderAndNewElementsPaintTheNewTheme) {
    auto light = StoredTheme("RedAndBlackLight.json");
    ASSERT_TRUE(manager().gameDataManager->SetApplicationTheme(*light, false));
    // Compares addresses: the holder refers to the stored record, not to an equal copy.
    EXPECT_EQ(holder().themeData(), light.get());

    Engine::Element* e = nullptr;
    Engine::Image& image = NewImage(e);
    e->AddComponent<ApplyColorToImage>();
    EXPECT_EQ(image.color(), light->primaryColor);
    // Guards the check above: if both themes had the same primary colour, an image still painted
    // with the old theme would pass.
    EXPECT_NE(light->primaryColor, ThemeData::RedAndBlackTheme().primaryColor);
}

TEST_F(ThemePropagationTest, ImageElementsTintAndSetTheirColours) {
    const ThemeData& td = activeTheme();
    Engine::Element* e = nullptr;
    Engine::Image& tinted = NewImage(e);
    auto& tint = e->AddComponent<ApplyColorToImage>();
    // Already tinted although no slot was chosen, because adding the element paints once with its
    // default.
    EXPECT_EQ(tinted.color(), td.primaryColor);  // the default slot
    tint.SetColor(Slot::errors);
    EXPECT_EQ(tinted.color(), td.errors);

    // NewImage moves e to a fresh element, so the next theme element does not land on the one
    // before.
    Engine::Image& faded = NewImage(e);
    auto& alpha = e->AddComponent<ApplyColorAlphaToImage>();
    // Writing the field directly is followed by SetAlpha, and the check comes after that call,
    // when both slot and alpha have to be visible.
    alpha._color = Slot::success;
    alpha.SetAlpha(0.25f);
    // The slot's red, green and blue stay as they are; alpha alone is replaced.
    Engine::Color expected = td.success;
    expected.a = 0.25f;
    EXPECT_EQ(faded.color(), expected);

    Engine::Image& twoTone = NewImage(e);
    auto& two = e->AddComponent<ApplyTwoColorToImageShader>();
    two.SetColors(Slot::secondaryColor, Slot::neutral);
    ASSERT_NE(twoTone.material(), nullptr);
    // The first slot passed to SetColors goes to Color_0 and the second to Color_1.
    EXPECT_EQ(twoTone.material()->GetColor("Color_0"), td.secondaryColor);
    EXPECT_EQ(twoTone.material()->GetColor("Color_1"), td.neutral);
}

// Both images start from one material. Were the elements to write into it directly, the second
// SetColors would also recolour the first image, and the template would lose its white.
TEST_F(ThemePropagationTest, TwoColourElementsWorkOnCopiesOfTheTemplateMaterial) {
    const Engine::Material shared = Engine::Material::FromColors({Engine::Color::White(), Engine::Color::White()});
    Engine::Element* a = nullptr;
    Engine::Element* b = nullptr;
    Engine::Image& first = NewImage(a);
    Engine::Image& second = NewImage(b);
    first.SetMaterial(shared);
    second.SetMaterial(shared);
    auto& main = a->AddComponent<ApplyTwoColorAlphaToImageShader>();
    // Set before SetColors, whose repaint then carries the alpha along with the two slots.
    main._alpha = 0.5f;
    main.SetColors(Slot::success, Slot::errors);
    b->AddComponent<ApplyTwoColorToImageShader>().SetColors(Slot::warning, Slot::neutral);

    const ThemeData& td = activeTheme();
    EXPECT_EQ(first.material()->GetColor("Color_0"), td.success);
    EXPECT_EQ(second.material()->GetColor("Color_0"), td.warning);
    // The alpha ends up in the image's own colour, while the two slots go to its material.
    EXPECT_FLOAT_EQ(first.color().a, 0.5f);
    EXPECT_EQ(shared.GetColor("Color_0"), Engine::Color::White());
}

TEST_F(ThemePropagationTest, DerivedColourMovesTheSaturationOnly) {
    struct Case {
        float saturation, difference, derived;
    };
    // The difference is added and the sum held to 0..1: 0.2 - 0.3 is below zero and gives 0, 0.8 -
    // 0.3 gives 0.5, and 0.8 + 0.5 is 1.3 and gives 1.
    const Case cases[] = {
        {0.2f, -0.3f, 0.f},  // clamped: a grey of the same value
        {0.8f, -0.3f, 0.5f},
        {0.8f, 0.5f, 1.f},
        {0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        // Built from a known hue and value, so that the result can be checked for keeping both.
        const Engine::Color slot = Engine::HSVToRGB(0.6f, c.saturation, 0.7f);
        const Engine::HSV derived = Engine::RGBToHSV(ApplyColorAndDerivateToImageShader::Derivate(slot, c.difference));
        EXPECT_NEAR(derived.s, c.derived, 1e-4f) << c.saturation << " " << c.difference;
        EXPECT_NEAR(derived.v, 0.7f, 1e-4f);
        // A grey has no hue to compare, so hue is checked only where some saturation is left.
        if (c.derived > 0.f) {
            EXPECT_NEAR(derived.h, 0.6f, 1e-3f);
        }
    }

    Engine::Element* e = nullptr;
    Engine::Image& image = NewImage(e);
    auto& element = e->AddComponent<ApplyColorAndDerivateToImageShader>();
    // Saturation is at most 1, so a difference of -1 brings it to zero for whatever primary colour
    // the active theme has.
    element.SetSaturationDifference(-1.f);
    const Engine::Color primary = activeTheme().primaryColor;
    // Color_0 is the slot unchanged and Color_1 the derived colour, so the two can be compared on
    // one image.
    EXPECT_EQ(image.material()->GetColor("Color_0"), primary);
    EXPECT_NEAR(Engine::RGBToHSV(*image.material()->GetColor("Color_1")).s, 0.f, 1e-4f);
}

TEST_F(ThemePropagationTest, TextElementsGiveColourAndFont) {
    const ThemeData& td = activeTheme();
    Engine::Element& e = Screen().AddChild("Text");
    auto& label = e.AddComponent<Engine::Label>();
    auto& text = e.AddComponent<ApplyThemeToText>();
    EXPECT_EQ(label.color(), td.primaryOnColorText);
    EXPECT_EQ(label.style().fontFamily, td.GetFont(Police::MainFont).family);
    // Font and colour are set one after the other; the second call must not undo the first, which
    // is why both are checked at the end.
    text.SetFont(Police::Title);
    text.SetColor(Slot::secondaryOnColorText);
    EXPECT_EQ(label.style().fontFamily, td.GetFont(Police::Title).family);
    EXPECT_EQ(label.color(), td.secondaryOnColorText);

    Engine::Element& other = Screen().AddChild("FontOnly");
    auto& plain = other.AddComponent<Engine::Label>();
    // Serves as a marker: it has to survive the repaint, since ApplyPoliceToText sets the font and
    // leaves the colour alone.
    plain.SetColor(Engine::Color::Clear());
    auto& police = other.AddComponent<ApplyPoliceToText>();
    // Written straight to the field, so the repaint below is needed to bring the new font to the
    // label.
    police._police = Police::Title;
    holder().UpdateThemes();
    EXPECT_EQ(plain.style().fontFamily, td.GetFont(Police::Title).family);
    EXPECT_EQ(plain.color(), Engine::Color::Clear());
}

// The first row of ink a label's text leaves when drawn: where its tallest letter starts.
int InkTop(Engine::Label& label, const char* text) {
    label.SetText(text);
    // A fresh canvas for each call, so no ink from an earlier text is measured.
    Engine::Canvas canvas(400, 120);
    Engine::Painter painter(canvas);
    painter.DrawText(label.layout(), {0.f, 0.f, 400.f, 120.f}, Engine::Color::Black());
    // Scans row by row from the top, so the first hit is the highest one. The 0.3 limit passes
    // over faint edge pixels that would move the result by a row.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.ColorAt(x, y).a > 0.3f) return y;
    // With no ink at all the result is the canvas height, 120, which fails the comparisons below
    // instead of looking like a tall letter.
    return canvas.height();
}

// Counts and ratings read as numbers in every theme font: figures as tall as capitals, not
// old-style ones where "1" looks like "I" and "0" like "o".
TEST_F(ThemePropagationTest, EveryThemeFontDrawsLiningFigures) {
    Engine::Element& e = Screen().AddChild("Figures");
    auto& label = e.AddComponent<Engine::Label>();
    // Large enough for the height gap between "E" and "x" to span clearly more than the six rows
    // asked for below.
    label.SetFontSize(48.f);
    label.SetWrap(Engine::TextWrap::NoWrap);
    auto& text = e.AddComponent<ApplyThemeToText>();
    // These two themes cover both pairs of font keys: V5Text with V5Title, and Default for both.
    for (const char* file : {"RedAndBlack.json", "BlueAndYellow.json"})
        for (Police police : {Police::MainFont, Police::Title}) {
            holder().SetActiveTheme(StoredTheme(file));
            text.SetFont(police);
            const std::string font = label.style().fontFamily;
            const int capitals = InkTop(label, "E");
            // Shows first that the measure can tell tall from short. Rows count downwards, so if
            // "E" starts at row 30, "x" has to start below row 36.
            EXPECT_LT(capitals, InkTop(label, "x") - 6) << font;
            // Figures may start up to two rows lower than capitals: with "E" at row 30, a "1" at
            // 32 passes and one at 33 fails.
            for (const char* figures : {"0", "1", "30"})
                EXPECT_LE(InkTop(label, figures), capitals + 2) << font << " " << figures;
        }
}

TEST_F(ThemePropagationTest, ValidatingFieldTitleTakesTheErrorSlotWhileInvalid) {
    Engine::Element& e = BuildThemeLocalizedValidateVyrInputField(Screen());
    auto& field = Must(e.GetComponent<ThemeLocalizedValidateVyrInputField>());
    // The title takes the error colour as soon as the rule is set, because the field is still
    // empty and the rule refuses empty text.
    field.SetValidText([](const std::string& text) { return !text.empty(); });
    const Engine::Label& title = Must(field._title.get());
    const ThemeData& td = activeTheme();
    EXPECT_EQ(title.color(), td.errors);  // empty at first
    field.SetTextValue("Beckett");
    EXPECT_TRUE(field.validText());
    EXPECT_EQ(title.color(), td.primaryOnColorText);
    field.SetTextValue("");
    EXPECT_EQ(title.color(), td.errors);

    // The slot it holds follows a theme change.
    auto blue = StoredTheme("BlueAndYellow.json");
    // The field is still invalid here, so the title has to move to the new theme's error colour
    // without any new typing.
    holder().SetActiveTheme(blue);
    EXPECT_EQ(title.color(), blue->errors);
}

TEST_F(ThemePropagationTest, ThemeSwitchRepaintsTheScreen) {
    // Waits, up to a limit of 20, until the application has opened its first view; switching
    // scenes comes after that.
    ASSERT_TRUE(backend().RunUntil([this] { return selection().activeView() != nullptr; }, 20));
    // The language screen shows the view background high on the screen.
    ASSERT_NE(selection().SetActiveScene(BaseView::NoctavisView::Option), nullptr);
    backend().RunFrame();
    // Captures again on each call, so the colour read belongs to the latest frame and not to the
    // previous theme.
    auto pixel = [this](Engine::Vector2 at) {
        backend().CaptureFrame();
        return Engine::Canvas(backend().frame()).ColorAt(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // High on the screen, where the background is the slot's colour itself (it pales lower down).
    const Engine::Vector2 background{30.f, 200.f};
    for (const char* file : {"BlueAndYellow.json", "WhiteAndBlack.json", "RedAndBlack.json"}) {
        auto theme = StoredTheme(file);
        ASSERT_TRUE(manager().gameDataManager->SetApplicationTheme(*theme, false));
        // The switch recolours the elements, but the picture changes only once a frame has been
        // drawn.
        backend().RunFrame();
        // This check reads a drawn pixel, the two after it read component colours. Together they
        // cover both what is assigned and what reaches the screen.
        EXPECT_TRUE(Engine::Testing::NearColor(pixel(background), theme->secondaryColor)) << file;
        const auto* bar = Find("Screen/TopBarSlot/TopBar").GetComponent<Engine::Image>();
        EXPECT_EQ(Must(bar).material()->GetColor("Color_0"), theme->primaryColor) << file;
        const auto* title = Find("Screen/TopBarSlot/TopBar/Name").GetComponent<Engine::Label>();
        EXPECT_EQ(Must(title).color(), theme->primaryOnColorText) << file;
    }
}

}  // namespace
}  // namespace NoctavisTools::Testing
