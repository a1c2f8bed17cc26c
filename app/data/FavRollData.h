#pragma once
// Favourite rolls: a fixed number of dice, or a pool built from a character's ratings.
// A roll's name is the key it is held under, not part of the record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/data/FavRollBlock.h"
#include "app/data/OrderedDictionary.h"
#include "app/data/RollStats.h"
#include "vyrspace/json/EnumTraits.h"
#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class FavRollData;
// Roll names run longer than rating keys: most fit a NameKey.
using FavRollDictionary = OrderedDictionary<std::unique_ptr<FavRollData>, NameKey>;

class FavRollData {
public:
    enum class FavRollType : int32_t { Unknown = 0, Dices = 1, CharacterStats = 2 };
    static constexpr int32_t CURRENT_SAVE_VERSION = 1;

    int32_t saveVersion = CURRENT_SAVE_VERSION;

    virtual ~FavRollData() = default;
    // Rolls read together share their heap room (FavRollBlock).
    static void* operator new(size_t size) { return FavRollBlock::Allocate(size); }
    static void operator delete(void* roll) noexcept { FavRollBlock::Free(roll); }
    virtual FavRollType favRollType() const = 0;
    virtual std::unique_ptr<FavRollData> Clone() const = 0;

    // A fixed roll of 0 dice.
    static std::unique_ptr<FavRollData> CreateDefault();
    VyrSpace::Dictionary ToDictionary() const { return InnerToDictionary(); }
    // A record of the stored kind; an unknown kind logs an error and reads as CreateDefault().
    // Throws std::runtime_error for an entry of the wrong shape.
    static std::unique_ptr<FavRollData> FromDicitionary(const VyrSpace::Dictionary& dictionary);

protected:
    FavRollData() = default;
    FavRollData(const FavRollData&) = default;
    FavRollData& operator=(const FavRollData&) = default;
    virtual VyrSpace::Dictionary InnerToDictionary() const;
    void CloneFavRollDataFields(FavRollData& clone) const { clone.saveVersion = saveVersion; }
};

class FavFixedRollData final : public FavRollData {
public:
    int32_t nbDices = 0;

    explicit FavFixedRollData(int32_t dices) : nbDices(dices) {}
    FavRollType favRollType() const override { return FavRollType::Dices; }
    std::unique_ptr<FavRollData> Clone() const override;
    static std::unique_ptr<FavFixedRollData> InnerFromDicitionary(const VyrSpace::Dictionary& dictionary);

protected:
    VyrSpace::Dictionary InnerToDictionary() const override;
};

class FavStatRollData final : public FavRollData {
public:
    // Keys of the rated pieces, in writing order; values are keys, a name and a signed number text.
    RollStats stats;

    explicit FavStatRollData(RollStats values) : stats(std::move(values)) {}
    FavStatRollData(std::optional<std::string> attribute, std::optional<std::string> skill,
                    std::optional<std::string> discipline, std::optional<std::string> advantage,
                    std::string situational);
    FavRollType favRollType() const override { return FavRollType::CharacterStats; }
    std::unique_ptr<FavRollData> Clone() const override;
    // Throws when "stats" is absent or not a dictionary.
    static std::unique_ptr<FavStatRollData> InnerFromDicitionary(const VyrSpace::Dictionary& dictionary);

protected:
    VyrSpace::Dictionary InnerToDictionary() const override;
};

class FavRollDataExtentions {
public:
    // Same names in the same order, each record replaced by its Clone().
    static FavRollDictionary DeepClone(const FavRollDictionary& dictionary);
    // The "favRollDatas" entry of a record: name to roll form, in order.
    static VyrSpace::Dictionary ToDictionary(const FavRollDictionary& rolls);
    // Absent, null or not a dictionary gives no rolls; a null roll reads as an unknown kind;
    // a roll that is neither a dictionary nor null throws std::runtime_error.
    static FavRollDictionary FromValue(const VyrSpace::Value* value);
};

}  // namespace NoctavisTools

template <>
struct VyrSpace::EnumTraits<NoctavisTools::FavRollData::FavRollType> {
    using T = NoctavisTools::FavRollData::FavRollType;
    static constexpr std::array<EnumMember<T>, 3> members{
        {{T::Unknown, "Unknown"}, {T::Dices, "Dices"}, {T::CharacterStats, "CharacterStats"}}};
};
