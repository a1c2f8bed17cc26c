/*
 * Keeps a list of editable roll rows in step with what the user adds, renames and deletes.
 * Start-up drops the old rows, then sends each record through the same add methods as the popup's
 * answers, so loaded and new rows get the same callbacks. Adding, deleting and renaming each end
 * in a validity pass over the whole list, because one row's name can change another row's state.
 * Heights are worked out from the inside out: rows into the container, then container, title and
 * button into the view itself.
 */
#include "app/characters/ManageFavRollView.h"

#include <algorithm>
#include <map>
#include <typeinfo>

#include "app/characters/DeletableFavoriteFixedRoll.h"
#include "app/characters/DeletableFavoriteStatRoll.h"
#include "app/shell/ApplicationManager.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"

namespace NoctavisTools {

namespace {
using VyrUI::VyrObject;

// The none entry, in the language of the moment.
ManageFavRollView::BackgroundChoices NoneChoice() {
    return {{Engine::LocalizeStringEvent::localization().GetString(ApplicationManager::txt().none()), VyrObject(std::string())}};
}

struct Heights {
    float min = 0.f;
    float preferred = 0.f;
};

// A missing layout counts as zero, so an unset part adds nothing to the sums.
Heights HeightsOf(const Engine::LayoutElement* layout) {
    return layout ? Heights{layout->minHeight(), layout->preferredHeight()} : Heights{};
}

// Only a change marks the layout for another pass.
void SetHeights(Engine::LayoutElement* layout, const Heights& heights) {
    if (!layout) return;
    // CalculateLayoutInputVertical leads here during the layout pass itself, so heights that come
    // out the same must not be written again.
    if (layout->minHeight() != heights.min) layout->SetMinHeight(heights.min);
    if (layout->preferredHeight() != heights.preferred) layout->SetPreferredHeight(heights.preferred);
}

// The group's padding and spacing around `count` parts.
float Around(const Engine::HorizontalOrVerticalLayoutGroup* group, int count) {
    if (!group) return 0.f;
    // With vertical padding 10 and spacing 4, three parts give 10 + 2 * 4 = 18. No parts give the
    // padding alone, not padding less one gap.
    return group->padding().vertical() + group->spacing() * static_cast<float>(count > 0 ? count - 1 : 0);
}
}  // namespace

void ManageFavRollView::Inititlize(const std::optional<Engine::LocalizedText>& title, const CharacterData* cd) {
    BackgroundChoices backgrounds = NoneChoice();
    if (cd)
        for (const auto& entry : cd->backgrounds)
            backgrounds.emplace_back(entry.first, VyrObject(std::string(entry.first)));
    // Stored before the other overload runs: the stat rows it adds take their choices from here,
    // and it fills in the none entry only when nothing is set.
    _backgrounds = std::move(backgrounds);
    // Even for a null cd the conditional has the dictionary pointer's type, so this picks the
    // other overload. A bare nullptr would fit both.
    Inititlize(title, cd ? &cd->favRollDatas : nullptr);
}

void ManageFavRollView::Inititlize(const std::optional<Engine::LocalizedText>& title,
                                   const FavRollDictionary* favRollDatas) {
    if (Engine::LocalizeStringEvent* binder = _title.get()) {
        binder->element().SetActive(title.has_value());
        if (title) VyrUI::UIElements::SetLocalizedTitle(binder, *title);
    }
    if (!_backgrounds) _backgrounds = NoneChoice();

    // The layouts are looked up before any height is computed; until then the height methods see
    // empty handles and count no padding or spacing.
    _layoutGroup = GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    if (Engine::Element* container = _viewParent.get()) {
        _viewParentLayoutElement = container->GetComponent<Engine::LayoutElement>();
        _viewParentLayoutGroup = container->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    }
    // A second start replaces the rows of the first.
    for (DeletableFavoriteRoll* row : deletableFavoriteRolls()) Engine::Destroy(row->element());
    // Emptied here and not left to the handles, so the height and validity passes below count new
    // rows only.
    _deletableFavoriteRolls.clear();
    if (auto* button = _addFavRollButton.get())
        button->Initialize(ApplicationManager::txt().ccAddFavoriteRoll(),
                           Engine::Guarded(*this, [this] { OnAddFavRollViewClicked(); }));
    // Gives an empty list its collapsed heights; with records, each added row computes them again.
    ComputeViewParentHeight();

    if (!favRollDatas) return;
    for (const auto& [name, record] : *favRollDatas) {
        // A null record fails both casts and ends in the error branch, which logs it as "null" and
        // goes on with the next one.
        if (const auto* fixed = dynamic_cast<const FavFixedRollData*>(record.get())) {
            if (DeletableFavoriteFixedRoll* row = OnAddSimpleFavRoll(VyrObject())) {
                row->SetTextValue(name.str());
                row->SetData(*fixed);
            }
        } else if (const auto* stat = dynamic_cast<const FavStatRollData*>(record.get())) {
            // OnAddStatFavRoll has already given the row its choices, so they are in place when
            // the record's data arrives.
            if (DeletableFavoriteStatRoll* row = OnAddStatFavRoll(VyrObject())) {
                row->SetTextValue(name.str());
                row->SetData(*stat);
            }
        } else {
            Engine::Log::Error(std::string("Case ") + (record ? typeid(*record).name() : "null") +
                               " not handeled in Inititlize");
        }
    }
}

// More than a query: it also refreshes the duplicate marks on the rows.
bool ManageFavRollView::CheckValidity() { return UpdateValidStateOfStats(); }

FavRollDictionary ManageFavRollView::GetDatas() const {
    FavRollDictionary datas;
    datas.Reserve(_deletableFavoriteRolls.size());
    for (const DeletableFavoriteRoll* row : deletableFavoriteRolls()) {
        std::string name = row->textValue();
        // Does not ask whether rows are valid. Rows "Climb", "Climb", "Hide" give two records,
        // from the first and third; call CheckValidity first if a dropped row matters.
        if (!datas.Contains(name)) datas.Append(std::move(name), row->favRollData());
    }
    return datas;
}

void ManageFavRollView::UpdateAvalableBackgrounds(const BackgroundChoices& backgrounds) {
    // Two advantages typed alike are one choice: a name is never offered twice.
    BackgroundChoices choices;
    // Only the label is compared, so of two entries with one label the first entry's value is
    // kept. Order is preserved, which leaves the none entry in front.
    for (const auto& choice : backgrounds)
        if (std::none_of(choices.begin(), choices.end(), [&](const auto& kept) { return kept.first == choice.first; }))
            choices.push_back(choice);
    for (DeletableFavoriteRoll* row : deletableFavoriteRolls())
        if (auto* stat = dynamic_cast<DeletableFavoriteStatRoll*>(row)) stat->SetbackgroundsDropdownValues(choices);
    // Moved last, since the rows above still read the list. Stat rows added later start from this
    // copy.
    _backgrounds = std::move(choices);
}

void ManageFavRollView::OnChangedName() { UpdateValidStateOfStats(); }

// Works in two steps: group the rows by their exact text, then mark each group. Two rows with
// empty text share a name like any others and so clash.
bool ManageFavRollView::UpdateValidStateOfStats() {
    bool valid = true;
    std::map<std::string, std::vector<DeletableFavoriteRoll*>> byName;
    for (DeletableFavoriteRoll* row : deletableFavoriteRolls()) {
        // The row's own status stands left of the &&, so each row is asked even after an earlier
        // one has failed.
        valid = row->internalValidityStatus() && valid;
        byName[row->textValue()].push_back(row);
    }
    for (const auto& [name, rows] : byName) {
        const bool unique = rows.size() < 2;
        // Written for unique names too: when a rename ends a clash, the other row of the former
        // pair loses its mark.
        for (DeletableFavoriteRoll* row : rows) row->SetExternalValidityStatus(unique);
        valid = valid && unique;
    }
    return valid;
}

// Handles that no longer resolve are skipped. The raw pointers are for immediate use; fetch them
// again after anything that may destroy a row.
std::vector<DeletableFavoriteRoll*> ManageFavRollView::deletableFavoriteRolls() const {
    std::vector<DeletableFavoriteRoll*> rows;
    rows.reserve(_deletableFavoriteRolls.size());
    for (const auto& handle : _deletableFavoriteRolls)
        if (DeletableFavoriteRoll* row = handle.get()) rows.push_back(row);
    return rows;
}

void ManageFavRollView::OnAddFavRollViewClicked() {
    Engine::Log::Info("OnAddFavRollViewClicked !");
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!popups) return;
    using VyrUI::Popup::VyrButtonData;
    using VyrUI::Popup::Localized::LocalizedVyrButtonData;
    using Type = VyrButtonData::ButtonType;
    const auto& txt = ApplicationManager::txt();
    // The last two flags go to different answers: the stat roll takes enter, cancel takes escape,
    // and the fixed roll has neither.
    auto answer = [](Type type, const Engine::LocalizedText& caption, VyrButtonData::Callback call, bool enter,
                     bool escape) {
        return std::make_shared<LocalizedVyrButtonData>(type, caption, std::move(call), enter, escape);
    };
    // Answered after the view is gone, they do nothing.
    popups->ShowInfoPopup(
        VyrUI::Popup::VyrPopupBase::Skin::Default, txt.ccAddFavoriteRoll(), txt.ccAddFavoriteRoll(),
        {answer(Type::Confirm, txt.attribute(),
                Engine::Guarded(*this, [this](const VyrObject& data) { OnAddStatFavRoll(data); }), true, false),
         answer(Type::Confirm, txt.situational(),
                Engine::Guarded(*this, [this](const VyrObject& data) { OnAddSimpleFavRoll(data); }), false, false),
         answer(Type::Cancel, txt.cancel(),
                Engine::Guarded(*this, [this](const VyrObject& data) { OnCancelAddFavRoll(data); }), false, true)});
}

// Serves both the popup and the loading loop, which passes an empty object because the argument is
// not used.
DeletableFavoriteFixedRoll* ManageFavRollView::OnAddSimpleFavRoll(const VyrObject&) {
    return AddRow<DeletableFavoriteFixedRoll>(_deletableFavoriteFixedRollPrefab);
}

DeletableFavoriteStatRoll* ManageFavRollView::OnAddStatFavRoll(const VyrObject&) {
    auto* row = AddRow<DeletableFavoriteStatRoll>(_deletableFavoriteStatRollPrefab);
    if (row && _backgrounds) row->SetbackgroundsDropdownValues(*_backgrounds);
    return row;
}

void ManageFavRollView::OnCancelAddFavRoll(const VyrObject& argument) {
    Engine::Log::Info("Canceled creation : " + argument.ToString());
}

// Returns null when the container or template is missing, or when the built element has no Row
// component; callers must check. Being defined here, the template can be used from this source
// file only.
template <class Row>
Row* ManageFavRollView::AddRow(const Engine::Template& rowTemplate) {
    Engine::Element* container = _viewParent.get();
    if (!container || !rowTemplate) return nullptr;
    // An empty list has its container switched off, so it is switched on before the row is built
    // in it.
    container->SetActive(true);
    Row* row = rowTemplate(*container).template GetComponent<Row>();
    if (!row) return nullptr;
    row->Initialize(Engine::Guarded(*this, [this](DeletableFavoriteRoll& deleted) { return OnDeleteFavoriteRool(deleted); }),
                    Engine::Guarded(*this, [this] { OnChangedName(); }), nullptr);
    // Listed before the two passes below, which find rows through this vector.
    _deletableFavoriteRolls.emplace_back(row);
    ComputeViewParentHeight();
    // A new row shows at once whether its name is usable.
    UpdateValidStateOfStats();
    return row;
}

bool ManageFavRollView::OnDeleteFavoriteRool(DeletableFavoriteRoll& row) {
    // Drops the handle, and dead ones with it, before the passes below, so the row no longer
    // counts although its object still exists during this call. The element itself is not
    // destroyed here.
    std::erase_if(_deletableFavoriteRolls, [&row](const auto& handle) { return !handle || handle.get() == &row; });
    // With one of two equal names gone, the remaining row becomes unique and has to be marked so.
    UpdateValidStateOfStats();
    ComputeViewParentHeight();
    return true;
}

void ManageFavRollView::ComputeViewParentHeight() {
    Engine::Element* container = _viewParent.get();
    const std::vector<DeletableFavoriteRoll*> rows = deletableFavoriteRolls();
    Heights heights;
    if (rows.empty()) {
        // Without rows the heights stay zero, padding included, and the inactive container is no
        // longer counted as a child in ComputeElementHeight.
        if (container) container->SetActive(false);
    } else {
        if (container) container->SetActive(true);
        // Two rows of minimum 40 and preferred 50, with padding 10 and spacing 5, start at 15 and
        // end at 95 and 115.
        heights.min = heights.preferred = Around(_viewParentLayoutGroup.get(), static_cast<int>(rows.size()));
        for (const DeletableFavoriteRoll* row : rows) {
            heights.min += row->minHeight();
            heights.preferred += row->preferedHeight();
        }
    }
    // Must come before ComputeElementHeight, which reads the container's heights back from this
    // layout.
    SetHeights(_viewParentLayoutElement.get(), heights);
    ComputeElementHeight();
}

void ManageFavRollView::ComputeElementHeight() {
    int activeChildren = 0;
    // Only active children take up a gap, so a hidden title or container costs no spacing.
    for (int i = 0; i < element().childCount(); ++i)
        if (element().GetChild(i)->activeSelf()) ++activeChildren;
    Heights total;
    total.min = total.preferred = Around(_layoutGroup.get(), activeChildren);
    auto add = [&total](const Heights& part) {
        total.min += part.min;
        total.preferred += part.preferred;
    };
    add(HeightsOf(_buttonLayoutElement.get()));
    // A hidden title keeps its layout heights, so its state is tested here; an empty container
    // needs no test, as its heights were set to zero.
    if (_title && _title->element().activeSelf()) add(HeightsOf(_titleLayoutElement.get()));
    add(HeightsOf(_viewParentLayoutElement.get()));
    SetHeights(_layoutElement.get(), total);
}

}  // namespace NoctavisTools
