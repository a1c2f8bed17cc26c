// Favourite rolls read together share one heap block: each must still live and die on its
// own (moved out, freed on another thread, outliving its record), stay aligned, and rolls
// made past the room asked for, or with none open, take blocks of their own. Run under
// the sanitizer build, a roll freed twice, read after its block is gone or never freed
// fails these tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/data/FavRollBlock.h"
#include "app/data/FavRollData.h"
#include "tests/app/data/RollAccess.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {
namespace {

bool Aligned(const void* roll) { return reinterpret_cast<uintptr_t>(roll) % 16 == 0; }

// Fixed rolls of 1..count dice and stat rolls in turn, named "roll 1"...
FavRollDictionary ReadRolls(int count) {
    std::string json = "{";
    for (int i = 1; i <= count; ++i) {
        if (i > 1) json += ",";
        json += "\"roll " + std::to_string(i) + "\":";
        json += i % 2 ? R"({"saveVersion":1,"favRollType":"Dices","nbDices":)" + std::to_string(i) + "}"
                      : R"({"saveVersion":1,"favRollType":"CharacterStats","stats":{"SITUATIONAL":")" +
                            std::to_string(i) + "\"}}";
    }
    json += "}";
    const VyrSpace::Value value = VyrSpace::VyrJson::Deserialize(json);
    return FavRollDataExtentions::FromValue(&value);
}

std::unique_ptr<FavRollData>& Held(FavRollDictionary& rolls, std::string_view name) {
    std::unique_ptr<FavRollData>* roll = rolls.Find(name);
    if (!roll) throw std::logic_error("no roll named " + std::string(name));
    return *roll;
}

void ExpectRoll(const FavRollDictionary& rolls, int i) {
    const std::string name = "roll " + std::to_string(i);
    if (i % 2) EXPECT_EQ(RollAs<FavFixedRollData>(rolls, name).nbDices, i);
    else EXPECT_EQ(RollAs<FavStatRollData>(rolls, name).stats.Get("SITUATIONAL"), std::to_string(i));
}

TEST(FavRollBlockTest, RollsReadTogetherLiveAndDieEachOnTheirOwn) {
    for (const int count : {1, 2, 16, 200}) {
        SCOPED_TRACE(count);
        FavRollDictionary rolls = ReadRolls(count);
        ASSERT_EQ(rolls.size(), static_cast<size_t>(count));
        for (const auto& [name, roll] : rolls) EXPECT_TRUE(Aligned(roll.get())) << name.View();
        for (int i = 1; i <= count; ++i) ExpectRoll(rolls, i);

        // One roll taken out outlives the others; one replaced, one freed on another thread.
        FavRollDictionary kept;
        kept.Set("roll 1", std::move(Held(rolls, "roll 1")));
        if (count > 1) {
            std::unique_ptr<FavRollData> elsewhere = std::move(Held(rolls, "roll 2"));
            std::thread([roll = std::move(elsewhere)]() mutable { roll.reset(); }).join();
            Held(rolls, "roll 2") = std::make_unique<FavFixedRollData>(2);
        }
        FavRollDictionary copies = FavRollDataExtentions::DeepClone(rolls);
        rolls.Clear();
        ExpectRoll(kept, 1);
        for (int i = 3; i <= count; ++i) ExpectRoll(copies, i);
    }
}

TEST(FavRollBlockTest, RollsPastTheRoomOrWithNoneOpenTakeBlocksOfTheirOwn) {
    std::vector<std::unique_ptr<FavRollData>> rolls;
    {
        const FavRollBlock room(FavRollBlock::RoomFor(sizeof(FavFixedRollData)));
        rolls.push_back(std::make_unique<FavFixedRollData>(1));  // in the room
        {
            const FavRollBlock inner(0);  // an empty room: rolls made inside are on their own
            rolls.push_back(std::make_unique<FavFixedRollData>(2));
        }
        rolls.push_back(std::make_unique<FavFixedRollData>(3));  // past the room
        rolls.push_back(std::make_unique<FavStatRollData>(RollStats()));
    }
    rolls.push_back(std::make_unique<FavFixedRollData>(5));  // no room open
    for (size_t i = 0; i < rolls.size(); ++i) {
        EXPECT_TRUE(Aligned(rolls[i].get())) << i;
        if (i != 3) {
            EXPECT_EQ(dynamic_cast<FavFixedRollData&>(*rolls[i]).nbDices, static_cast<int32_t>(i + 1));
        }
    }
    // Freed in an order that is not the making order.
    rolls.erase(rolls.begin());
    rolls.pop_back();
    EXPECT_EQ(dynamic_cast<FavFixedRollData&>(*rolls[1]).nbDices, 3);
}

}  // namespace
}  // namespace NoctavisTools
