#pragma once
// The editable list of favourite rolls: the character editor's for the sheet's own rolls,
// the settings screen's for the shared ones. Each row is a fixed or a stat roll; the list
// is valid when every row is complete and no two rows share a name, and it turns the rows
// into new records. The records it is given are only read. Its heights follow its rows'
// (a stat row grows when narrow), before its parent's layout reads them.

#include <memory>
#include <optional>
#include <vector>

#include "app/characters/DeletableFavoriteRoll.h"
#include "app/data/CharacterData.h"
#include "app/data/FavRollData.h"
#include "app/dice/CharacterStatSelection.h"
#include "engine/core/Component.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/VyrObject.h"

namespace NoctavisTools {

class DeletableFavoriteFixedRoll;
class DeletableFavoriteStatRoll;

class ManageFavRollView : public Engine::Component, public Engine::ILayoutElement {
public:
    // (label, value) pairs, both the advantage's name; first the none entry.
    using BackgroundChoices = CharacterStatSelection::NameOptions;

    // The character's rolls, with its advantages offered to stat rows; no character: none.
    void Inititlize(const std::optional<Engine::LocalizedText>& title, const CharacterData* cd);
    // One row per roll, in order; no title hides the title.
    void Inititlize(const std::optional<Engine::LocalizedText>& title, const FavRollDictionary* favRollDatas);

    bool CheckValidity();
    // New records from the rows, by name in row order; a later row with a name already
    // taken is left out.
    FavRollDictionary GetDatas() const;
    // Stat rows keep their advantage while it is still offered, else none. A label given
    // twice is offered once.
    void UpdateAvalableBackgrounds(const BackgroundChoices& backgrounds);
    void OnChangedName();
    // Every row complete and no name twice; rows sharing a name are marked invalid.
    bool UpdateValidStateOfStats();

    // The rows, in screen order.
    std::vector<DeletableFavoriteRoll*> deletableFavoriteRolls() const;
    // The layout pass, after the rows': the heights again.
    void CalculateLayoutInputVertical() override { ComputeViewParentHeight(); }

    // Editor fields.
    Engine::Handle<Engine::LayoutElement> _layoutElement;
    Engine::Handle<Engine::LayoutElement> _buttonLayoutElement;
    Engine::Handle<Engine::Element> _viewParent;
    Engine::Handle<VyrUI::UIElements::LocalizedSimpleButtonView> _addFavRollButton;
    Engine::Handle<Engine::LayoutElement> _titleLayoutElement;
    Engine::Handle<Engine::LocalizeStringEvent> _title;
    Engine::Template _deletableFavoriteStatRollPrefab;
    Engine::Template _deletableFavoriteFixedRollPrefab;

private:
    void OnAddFavRollViewClicked();
    // The popup's answers; the argument is the popup's callback data.
    DeletableFavoriteFixedRoll* OnAddSimpleFavRoll(const VyrUI::VyrObject& ignored);
    DeletableFavoriteStatRoll* OnAddStatFavRoll(const VyrUI::VyrObject& ignored);
    void OnCancelAddFavRoll(const VyrUI::VyrObject& argument);
    // A new row from its template, in the container, with the list's callbacks.
    template <class Row>
    Row* AddRow(const Engine::Template& rowTemplate);
    bool OnDeleteFavoriteRool(DeletableFavoriteRoll& row);
    void ComputeViewParentHeight();
    void ComputeElementHeight();

    Engine::Handle<Engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    Engine::Handle<Engine::LayoutElement> _viewParentLayoutElement;
    Engine::Handle<Engine::HorizontalOrVerticalLayoutGroup> _viewParentLayoutGroup;
    std::vector<Engine::Handle<DeletableFavoriteRoll>> _deletableFavoriteRolls;
    // The advantage choices of stat rows; set by the character form or at the first start.
    std::optional<BackgroundChoices> _backgrounds;
};

}  // namespace NoctavisTools
