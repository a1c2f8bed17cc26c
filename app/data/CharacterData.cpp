/*
 * Turns a character sheet into a dictionary for storage, rebuilds it from one, and copies it
 * deeply for editing. Texts, numbers and ratings are read through the RecordFields helpers, while
 * the damage tracks, favourite rolls and colours convert themselves. The three functions each list
 * the fields by hand, so a new field must be added to all of them or it is lost on saving, loading
 * or cloning.
 */
#include "app/data/CharacterData.h"

#include "app/data/RecordFields.h"

namespace NoctavisTools {

VyrSpace::Dictionary CharacterData::ToDictionary() const {
    using RecordFields::TextValue;
    // Skills nest one level deeper than the other ratings: each skill key holds a ratings
    // dictionary of its own, such as {"Main": 3}.
    VyrSpace::Dictionary skills;
    for (const auto& [key, entries] : kSkills) skills.Set(key.str(), RecordFields::RatingsValue(entries));

    VyrSpace::Dictionary dictionary;
    dictionary.Set("saveVersion", saveVersion);
    dictionary.Set("dataType", DATA_TYPE);
    dictionary.Set("characterType", CHARACTER_TYPE);
    dictionary.Set("name", TextValue(name));
    dictionary.Set("title", TextValue(title));
    dictionary.Set("kClan", TextValue(kClan));
    dictionary.Set("sect", TextValue(sect));
    dictionary.Set("kPredatorType", TextValue(kPredatorType));
    dictionary.Set("ambition", TextValue(ambition));
    dictionary.Set("desire", TextValue(desire));
    dictionary.Set("kAttributes", RecordFields::RatingsValue(kAttributes));
    dictionary.Set("kSkills", std::move(skills));
    dictionary.Set("kDisciplines", RecordFields::RatingsValue(kDisciplines));
    dictionary.Set("backgrounds", RecordFields::RatingsValue(backgrounds));
    dictionary.Set("health", health.ToDictionary());
    dictionary.Set("willpower", willpower.ToDictionary());
    dictionary.Set("humanity", humanity);
    dictionary.Set("hunger", hunger);
    // The resonance pair is stored flat as two entries, its type and its value, and
    // FromDicitionary joins them again.
    dictionary.Set("kResonanceType", TextValue(kResonance.first));
    dictionary.Set("kResonanceValue", kResonance.second);
    dictionary.Set("favRollDatas", FavRollDataExtentions::ToDictionary(favRollDatas));
    dictionary.Set("characterColor", characterColor.ToDictionary());
    dictionary.Set("characterDiceColor", characterDiceColor.ToDictionary());
    return dictionary;
}

CharacterData CharacterData::GetDeepClone() const {
    // Starts from an empty sheet, so a field left out below would silently keep its default in the
    // clone.
    CharacterData clone;
    clone.saveVersion = saveVersion;
    clone.name = name;
    clone.title = title;
    clone.kClan = kClan;
    clone.sect = sect;
    clone.kPredatorType = kPredatorType;
    clone.ambition = ambition;
    clone.desire = desire;
    clone.kAttributes = kAttributes;
    clone.kSkills = kSkills;
    clone.kDisciplines = kDisciplines;
    clone.backgrounds = backgrounds;
    clone.health = health;
    clone.willpower = willpower;
    clone.humanity = humanity;
    clone.hunger = hunger;
    clone.kResonance = kResonance;
    clone.favRollDatas = FavRollDataExtentions::DeepClone(favRollDatas);
    // Assigning a colour record would only copy the pointer to its list, and a colour edited in
    // the clone would then change in the original; a deep clone has a list of its own.
    clone.characterColor = characterColor.GetDeepClone();
    clone.characterDiceColor = characterDiceColor.GetDeepClone();
    return clone;
}

CharacterData CharacterData::FromDicitionary(const VyrSpace::Dictionary& dictionary) {
    using RecordFields::ReadText;
    CharacterData data;
    data.saveVersion = RecordFields::ReadInt(dictionary, "saveVersion", 0);
    data.name = ReadText(dictionary, "name");
    data.title = ReadText(dictionary, "title");
    data.kClan = ReadText(dictionary, "kClan");
    data.sect = ReadText(dictionary, "sect");
    data.kPredatorType = ReadText(dictionary, "kPredatorType");
    data.ambition = ReadText(dictionary, "ambition");
    data.desire = ReadText(dictionary, "desire");
    // Shared by the three flat rating dictionaries. Unlike the text fields they have no default,
    // so a missing one makes the whole load fail.
    const auto ratings = [&](std::string_view key) {
        return RecordFields::ReadRatings(RecordFields::Find(dictionary, key), key);
    };
    data.kAttributes = ratings("kAttributes");
    const VyrSpace::Dictionary& skills = RecordFields::RequireDictionary(RecordFields::Find(dictionary, "kSkills"), "kSkills");
    data.kSkills.Reserve(skills.size());
    for (const auto& entry : skills) data.kSkills.Append(entry.key, RecordFields::ReadRatings(&entry.value, entry.key));
    data.kDisciplines = ratings("kDisciplines");
    data.backgrounds = ratings("backgrounds");
    // A track of any other kind reads as an empty track.
    const auto track = [&](std::string_view key) {
        const VyrSpace::Value* value = RecordFields::Find(dictionary, key);
        return DamageableStat::FromDicitionary(value ? value->GetDictionary() : nullptr);
    };
    data.health = track("health");
    data.willpower = track("willpower");
    data.humanity = RecordFields::ReadInt(dictionary, "humanity", 0);
    data.hunger = RecordFields::ReadInt(dictionary, "hunger", 0);
    data.kResonance = {ReadText(dictionary, "kResonanceType"), RecordFields::ReadInt(dictionary, "kResonanceValue", 0)};
    data.favRollDatas = FavRollDataExtentions::FromValue(RecordFields::Find(dictionary, "favRollDatas"));
    // The character's colour and its five dice colours keep their lists in one block.
    ColorLists lists(1 + DiceData::COLOR_COUNT);
    // The character's colour takes the first of the six lists and the dice the next five. If this
    // entry is missing it takes none: the dice then use the first five and one list stays unused.
    const VyrSpace::Value* color = RecordFields::Find(dictionary, "characterColor");
    data.characterColor = color && color->IsDictionary() ? ColorData::FromDicitionary(color->AsDictionary(), &lists)
                                                         : ColorData::GetAppDefault();
    // The reference set replaces the dice colours as a whole only when the entry is no dictionary;
    // a single colour missing inside it is filled in by DiceData::FromDicitionary.
    const VyrSpace::Value* dice = RecordFields::Find(dictionary, "characterDiceColor");
    data.characterDiceColor = dice && dice->IsDictionary() ? DiceData::FromDicitionary(dice->AsDictionary(), &lists)
                                                           : DiceData::GetAppDefault();
    return data;
}

}  // namespace NoctavisTools
