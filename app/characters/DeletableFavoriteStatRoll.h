#pragma once
// A favourite roll row built from a character's ratings: up to one attribute, skill,
// discipline and advantage and a situational modifier, chosen in the character tab's
// five fields. An overlay shows half visible while nothing is chosen. The fields stand in
// two columns when the row is wide enough for their longest names, else in one, and the
// row's size entry follows.

#include <cstdint>
#include <memory>
#include <string>

#include "app/characters/DeletableFavoriteRoll.h"
#include "app/dice/CharacterStatSelection.h"
#include "app/themes/ApplyColorToImage.h"
#include "engine/ui/LayoutInterfaces.h"

namespace NoctavisTools {

class DeletableFavoriteStatRoll : public DeletableFavoriteRoll, public Engine::ILayoutElement {
public:
    static constexpr float EMPTY_ALPHA = 0.5f;
    // Below this width the fields stand in one column.
    static constexpr float TWO_COLUMNS_WIDTH = 520.f;

    std::unique_ptr<FavRollData> favRollData() const override { return GetFavStatRollData(); }
    // The base set-up, then the fields' lists for the character (the general ones without)
    // and every choice back to none.
    void Initialize(DeleteCallback onDelete, ValueChangedCallback onUpdateName, const CharacterData* cd) override;

    // The chosen keys and advantage name, "" for none.
    std::string attributeValue() const;
    std::string skillValue() const;
    std::string disciplineValue() const;
    std::string backgroundValue() const;
    // 0 while the field holds no modifier.
    int32_t situationalValue() const;

    // A new record; a piece not chosen is written as null.
    std::unique_ptr<FavStatRollData> GetFavStatRollData() const;
    // A modifier that is not a whole 32-bit number is logged and read as 0; one outside
    // the field's range is clamped to it. A missing entry counts as none.
    void SetData(const FavStatRollData& data);
    // Disciplines and advantages the fields do not offer are logged and left as they were.
    void SetData(const std::string& attribute, const std::string& skill, const std::string& discipline,
                 const std::string& background, int32_t situational);
    // The fields' change callback: the overlay follows StatValidity().
    void UpdateValues(const StatChoice& choice);
    // The advantage choices; the current one is kept while still offered, else none.
    void SetbackgroundsDropdownValues(const CharacterStatSelection::NameOptions& values);
    void SetBackgroundValue(const std::string& value);
    // Something is chosen, or the modifier is not 0.
    bool StatValidity() const;
    // The layout pass, once the row's width is set: the columns and the row's height.
    void CalculateLayoutInputVertical() override;

    // Editor fields.
    Engine::Handle<CharacterStatSelection> _characterStatSelection;
    Engine::Handle<ApplyColorAlphaToImage> _applyColorAlpha;

protected:
    bool InternalValidity() const override;

private:
    void UpdateOverlay();

    int _columns = 0;  // as last arranged; 0 before the first layout
};

}  // namespace NoctavisTools
