#pragma once
// A character tab: the pool is the sum of the chosen ratings of the sheet plus a
// situational modifier, shown as that sum under the fields; it has its own hunger slider,
// an optional pool-size slider that moves the modifier, the favourite rolls (the
// character's and the shared ones) and the character's dice colours, with the clan's
// pictures when the character uses clan dice.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/data/FavRollData.h"
#include "app/dice/CharacterStatSelection.h"
#include "app/dice/OptionView.h"
#include "app/dice/ResetAndFavoriteRollButton.h"
#include "engine/core/Handle.h"
#include "engine/services/Localization.h"
#include "engine/ui/Label.h"
#include "vyrui/UIElements/VyrSlider.h"

namespace NoctavisTools {

class CharacterOptionView : public OptionView {
public:
    static constexpr const char* CHARACTER_FAV_ROLL_SYMBOL = "[C] ";
    static constexpr const char* APPLICATION_FAV_ROLL_SYMBOL = "[G] ";

    void Initialize(IRollDataProvider::RollDataCallback callback) override;
    // Takes the character: lists, colours, clan pictures, favourites, the sheet's hunger on
    // the hunger slider; then reports the pool.
    void InitializeCharacterOptionView(std::shared_ptr<CharacterData> character);
    // Puts the hunger slider at the sheet's hunger (after a rouse check raised it) and
    // reports the pool.
    void ShowSheetHunger();
    void SetCharacter(std::shared_ptr<CharacterData> character) { InitializeCharacterOptionView(std::move(character)); }
    void SetLockState(bool locked) override;
    void ResetAllDropdown();
    void UpdateValues();
    void UpdateValues(const StatChoice& choice);
    // The sheet's ratings of the choices plus the modifier, summed without overflow and
    // kept within the 32-bit range; may be negative.
    int32_t DiceValueFrom(const StatChoice& choice) const;
    void NotifyChange() override;
    OptionViewMemory Memory() const override;
    // The fields' choices (a discipline or advantage no longer offered becomes none) and
    // the hunger dice.
    void Restore(const OptionViewMemory& memory) override;
    // Applies the favourite offered under that display name (nothing for an unknown name).
    void OnFavoriteChoosen(const std::string& displayName);

    DiceData diceData() const override;
    OverridingSprites overridingSprites() const override { return _overridingSprites; }
    const std::shared_ptr<CharacterData>& character() const { return _character; }
    // The favourites offered, "[C] " ones first, then "[G] " ones.
    const std::vector<std::pair<std::string, std::string>>& favRollDatasDropdownValues() const {
        return _favRollDatasDropdownValues;
    }

    // Editor fields.
    Engine::Handle<CharacterStatSelection> _characterStatSelection;
    Engine::Handle<ResetAndFavoriteRollButton> _resetAndFavorite;
    // The pool-size slider's own title is _diceNumberTitle.
    Engine::Handle<VyrUI::UIElements::VyrSliderWithTitle> _normalSlider;
    Engine::Handle<VyrUI::UIElements::LocalizedVyrSlider> _hungerSlider;
    Engine::Handle<Engine::Label> _diceNumberTitle;
    Engine::Handle<Engine::Label> _poolSum;  // "6 = Strength 3 + Brawl 3 + 0"

protected:
    void OnDestroy() override;

private:
    void GenerateFavoriteDropDownValues();
    void OnResetFavButton(bool isFavoriteRoll);
    void OnNormalChanged(float value);
    // The hunger count, the pool as a sum and, when shown, the pool-size title.
    void ShowTitles();
    void ShowPoolSum();
    void SetDiceNumberTitle();
    void SetNormalSliderWithoutNotify(int64_t value);
    // The sheet's hunger, within the slider's range, as the hunger count; nothing is reported.
    void TakeSheetHunger();

    std::map<std::string, std::unique_ptr<FavRollData>> _mergedFavRollDatas;
    std::vector<std::pair<std::string, std::string>> _favRollDatasDropdownValues;
    std::shared_ptr<CharacterData> _character;
    std::unique_ptr<DiceData> _diceData;
    OverridingSprites _overridingSprites;
    bool _showDiceSlider = false;
    Engine::ListenerId _normalListener = 0;
    Engine::ListenerId _hungerListener = 0;
    // The lists (their ratings are worded once) and the titles follow the language.
    Engine::Localization::Subscription _localeSubscription;
};

}  // namespace NoctavisTools
