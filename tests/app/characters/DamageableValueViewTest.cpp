// The health and willpower track editor: the total's rule, reading the three fields back
// as a track, the titles, and the boxes under the fields that follow what is typed.

#include <cstdint>
#include <string>
#include <vector>

#include "app/characters/DamageBoxesView.h"
#include "app/characters/LocalizedDamageableValueView.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "tests/app/characters/SheetWidgetsFixture.h"
#include "tests/engine/ui/UITest.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools::Testing {
namespace {

using Box = DamageBoxesView::BoxState;
using Engine::Testing::NearColor;
using Slot = ThemeData::ThemeDataColor;

// One-letter names let an expected track be read like the row of boxes itself, for example {A, A,
// S, E}.
constexpr Box A = Box::Aggravated, S = Box::Superficial, E = Box::Empty;

// Tests type into the three fields and read the outcome twice: as a track through
// GetDamageableStat, and as boxes through States.
class DamageableValueViewTest : public SheetWidgetsFixture {
protected:
    DamageableValueViewTest() : view(Make<LocalizedDamageableValueView>(BuildLocalizedDamageableValueView)) {}
    void Initialize(const DamageableStat& stat) {
        const auto& txt = ApplicationManager::txt();
        view.Initialize(txt.health(), txt.total(), txt.superficialDamage(), txt.aggravatedDamage(), stat);
        backend.RunFrame();
    }
    // Types through the field's element, as a user does, so the filter on characters applies. The
    // new text replaces the old one.
    void TypeInto(const VyrUI::UIElements::VyrInputField& field, const std::string& text) {
        Type(Must(field.inputField()).element(), text);
    }
    DamageBoxesView& boxes() { return Must(view._damageBoxes); }
    // Collects only the boxes that exist, so comparing with an expected list checks their number
    // as well as their states.
    std::vector<DamageBoxesView::BoxState> States() {
        std::vector<DamageBoxesView::BoxState> states;
        for (int i = 0; i < boxes().boxCount(); ++i) states.push_back(boxes().GetBoxState(i));
        return states;
    }
    // Child 0 of the boxes' element is not a box, so box 0 is child 1.
    Engine::Element& BoxElement(int index) { return Must(boxes().element().GetChild(index + 1)); }

    LocalizedDamageableValueView& view;
};

TEST_F(DamageableValueViewTest, TotalIsValidOnlyAsA32BitIntegerAboveZero) {
    Initialize(DamageableStat(7, 0, 0));
    auto& total = Must(view._totalValue);
    EXPECT_TRUE(total.validText());
    // Validity and the number read are kept apart because they can differ: "-3" is not a valid
    // total, yet it reads back as -3.
    struct Case {
        const char* typed;
        bool valid;
        int32_t read;
    };
    // The limits are tried from both sides: 2147483647 is the largest 32-bit integer and is
    // accepted, while 2147483648 and -2147483649 lie one step outside the range, and so are
    // invalid and read 0.
    const Case cases[] = {
        {"12", true, 12},         {"0", false, 0},          {"-3", false, -3},
        {"", false, 0},           {"2147483647", true, 2147483647}, {"2147483648", false, 0},
        {"99999999999", false, 0}, {"-2147483649", false, 0}, {"1", true, 1},
    };
    for (const Case& c : cases) {
        TypeInto(total, c.typed);
        EXPECT_EQ(total.inputFieldValue(), c.typed) << "typed as is: " << c.typed;
        EXPECT_EQ(total.validText(), c.valid) << c.typed;
        // The static rule must agree with what the field itself shows for the same text.
        EXPECT_EQ(DamageableValueView::IsValidTotal(c.typed), c.valid) << c.typed;
        // Beyond the 32-bit range the total reads 0, never a wrapped number.
        EXPECT_EQ(view.GetDamageableStat().maxValue, c.read) << c.typed;
    }
    // Only integer characters go in.
    TypeInto(total, "4a.5");
    EXPECT_EQ(total.inputFieldValue(), "45");
}

TEST_F(DamageableValueViewTest, TrackReadsBackFromTheFields) {
    // The arguments are the total, then superficial, then aggravated damage; three different
    // numbers reveal any mix-up between the fields.
    Initialize(DamageableStat(9, 4, 1));
    DamageableStat read = view.GetDamageableStat();
    EXPECT_EQ(read.maxValue, 9);
    EXPECT_EQ(read.currentSuperficialDamage, 4);
    EXPECT_EQ(read.currentAggravatedDamage, 1);

    TypeInto(Must(view._superficialValue), "");
    TypeInto(Must(view._aggravatedValue), "3000000000");
    read = view.GetDamageableStat();
    EXPECT_EQ(read.currentSuperficialDamage, 0) << "an empty field reads 0";
    EXPECT_EQ(read.currentAggravatedDamage, 0) << "beyond the 32-bit range reads 0";
    // Unreadable damage fields do not disturb the total, as each field is read by itself.
    EXPECT_EQ(read.maxValue, 9);
}

TEST_F(DamageableValueViewTest, NoTrackGivenStartsEmptyAndInvalid) {
    // With no track the fields start at 0. That is a fine amount of damage but not a valid total,
    // so the view starts invalid and shows no boxes.
    view.Initialize(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    backend.RunFrame();
    const DamageableStat read = view.GetDamageableStat();
    EXPECT_EQ(read.maxValue, 0);
    EXPECT_EQ(read.currentSuperficialDamage, 0);
    EXPECT_EQ(read.currentAggravatedDamage, 0);
    EXPECT_EQ(Must(view._superficialValue).inputFieldValue(), "0");
    EXPECT_FALSE(Must(view._totalValue).validText());
    EXPECT_EQ(boxes().boxCount(), 0);
}

TEST_F(DamageableValueViewTest, TitlesFollowTheLanguageUntilAPlainTitleIsSet) {
    Initialize(DamageableStat(5, 0, 0));
    // Reads the label anew at each call, because the text changes when the language does.
    auto title = [this] { return Must(view._title).text(); };
    EXPECT_EQ(title(), "Health");
    EXPECT_EQ(Must(view._superficialValue).title(), "Superficial damage");
    localization.SetSelectedLocale(Must(localization.FindLocale("fr")));
    backend.RunFrame();
    EXPECT_EQ(title(), "Santé");
    EXPECT_EQ(Must(view._aggravatedValue).title(), "Dégâts aggravés");

    view.SetTitle("Blood pool");
    // Going back to English would restore "Health" if the title still followed the language, so
    // the plain title has to survive this change.
    localization.SetSelectedLocale(Must(localization.FindLocale("en")));
    backend.RunFrame();
    EXPECT_EQ(title(), "Blood pool");

    // The plain form sets the titles it is given and leaves the others.
    view.DamageableValueView::Initialize("Vitae", std::nullopt, "Light", std::nullopt, DamageableStat(3, 0, 0));
    EXPECT_EQ(title(), "Vitae");
    EXPECT_EQ(Must(view._superficialValue).title(), "Light");
    EXPECT_EQ(Must(view._totalValue).title(), "Total");
}

TEST_F(DamageableValueViewTest, BoxesShowAggravatedThenSuperficialDamageAndFollowTheFields) {
    Initialize(DamageableStat(8, 3, 2));
    // Aggravated damage comes first, then superficial, then what is left: 8 boxes with 2 and 3
    // damaged leave 3 empty.
    EXPECT_EQ(States(), (std::vector<DamageBoxesView::BoxState>{A, A, S, S, S, E, E, E}));
    // On screen: a mark crosses the middle of a damaged box, an empty box shows the ground.
    const Engine::Color pen = ThemeColor(Slot::secondaryOnColorText);
    EXPECT_TRUE(NearColor(PixelAt(Centre(BoxElement(0))), pen, 10.f / 255.f));
    EXPECT_TRUE(NearColor(PixelAt(Centre(BoxElement(3))), pen, 10.f / 255.f));
    EXPECT_TRUE(NearColor(PixelAt(Centre(BoxElement(6))), ThemeColor(Slot::secondaryColor), 4.f / 255.f));

    struct Step {
        const char* field;  // "total", "superficial" or "aggravated"
        const char* typed;
        std::vector<DamageBoxesView::BoxState> shown;
    };
    // The steps build on each other, each changing one field of the 8/3/2 track. After superficial
    // 9 and aggravated 4, a total of 3 leaves room for aggravated boxes only; aggravated -2 then
    // counts as none, and the 9 superficial fill all three.
    const std::vector<Step> steps = {
        {"aggravated", "4", {A, A, A, A, S, S, S, E}},
        {"superficial", "9", {A, A, A, A, S, S, S, S}},  // never beyond the total
        {"total", "3", {A, A, A}},
        {"aggravated", "-2", {S, S, S}},  // no negative damage
        {"total", "", {}},
        {"total", "5", {S, S, S, S, S}},
        {"superficial", "1", {S, E, E, E, E}},
    };
    for (const Step& step : steps) {
        // The cast to the common base gives both branches of the conditional one type, so the
        // reference binds to the chosen field itself.
        auto& field = std::string(step.field) == "total" ? static_cast<VyrUI::UIElements::VyrInputField&>(Must(view._totalValue))
                      : std::string(step.field) == "superficial" ? Must(view._superficialValue)
                                                                 : Must(view._aggravatedValue);
        TypeInto(field, step.typed);
        EXPECT_EQ(States(), step.shown) << step.field << " " << step.typed;
    }
}

TEST_F(DamageableValueViewTest, LongTracksAreCutAndWrapInsideTheView) {
    // A narrow screen, so that a long track cannot fit in a single row and has to wrap.
    backend.SetScreenSize(360.f, 640.f);
    Initialize(DamageableStat(8, 0, 0));
    const float shortHeight = view.element().screenRect().height;

    // A huge but valid total: the view must cap the boxes it builds instead of making one for each
    // point.
    TypeInto(Must(view._totalValue), "2000000000");
    backend.RunFrame();
    EXPECT_EQ(boxes().boxCount(), DamageBoxesView::MAX_BOXES);
    EXPECT_EQ(boxes().hiddenCount(), 2000000000 - DamageBoxesView::MAX_BOXES);
    Engine::Label& hidden = Must(Must(boxes().element().Find("Hidden")).GetComponent<Engine::Label>());
    EXPECT_TRUE(hidden.element().activeInHierarchy());
    // The label counts the points that have no box: 2000000000 less the 30 boxes shown is
    // 1999999970.
    EXPECT_EQ(hidden.text(), "+1999999970");

    // The rows push the view taller and stay inside it.
    const Engine::Rect viewRect = view.element().screenRect();
    EXPECT_GT(viewRect.height, shortHeight + 2.f * boxes()._boxSize);
    for (int i = 0; i < boxes().element().childCount(); ++i) {
        const Engine::Element& part = Must(boxes().element().GetChild(i));
        // Inactive children take no part in the layout, so their rectangles say nothing about
        // overflow.
        if (!part.activeSelf()) continue;
        // Half a unit of tolerance absorbs rounding in the layout.
        EXPECT_LE(part.screenRect().xMax(), viewRect.xMax() + 0.5f) << part.name << " " << i;
        EXPECT_LE(part.screenRect().yMax(), viewRect.yMax() + 0.5f) << part.name << " " << i;
    }

    TypeInto(Must(view._totalValue), "6");
    backend.RunFrame();
    EXPECT_EQ(boxes().boxCount(), 6);
    EXPECT_FALSE(hidden.element().activeSelf());
    // Six boxes need no more rows than the eight measured at the start, so the view must shrink
    // back to that very height.
    EXPECT_FLOAT_EQ(view.element().screenRect().height, shortHeight);
}

}  // namespace
}  // namespace NoctavisTools::Testing
