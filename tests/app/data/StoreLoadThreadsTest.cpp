// Loading the characters on several threads gives what a one-thread load gives: the same
// records under the same keys in the same order, and the same log lines in the same order.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/app/data/StoreFixture.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {
namespace {

struct Loaded {
    std::vector<std::pair<std::string, std::string>> records;  // key, record written back
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
};

class StoreLoadThreadsTest : public StoreFixture {
protected:
    // A folder of good, damaged and odd files, mixed in name order.
    void LayOutFolder(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = std::string("Characters/").append(std::to_string(1000 + i));
            switch (i % 10) {
                case 0: Put(name + ".json", R"({"dataType":"Character","characterType":"Kind)"); break;
                case 1: Put(name + ".json", "[1,2,3]"); break;
                case 2: Put(name + ".json", CharacterFile(R"(Ann\u00zzie)")); break;
                case 3:
                    Put(name + ".json", R"({"dataType":"Character","characterType":"Kindred","kAttributes":{"WITS":"x"}})");
                    break;
                case 4: Put(name + ".json", " \n"); break;
                case 5: Put(name + ".json", ThemeFile("NotACharacter")); break;
                case 6: Put(name + ".txt", CharacterFile("Text")); break;
                case 7:
                    // A roll of an unknown kind logs while the record is built, then loads.
                    Put(name + ".json",
                        std::string(R"({"dataType":"Character","characterType":"Kindred","name":"Roll )")
                            .append(std::to_string(i))
                            .append(R"(","kAttributes":{"WITS":2},"kSkills":{"BRAWL":{"Main":1}},"kDisciplines":{},)"
                                    R"("backgrounds":{},"favRollDatas":{"Odd":{"favRollType":"Juggling"},)"
                                    R"("Five":{"favRollType":"Dices","nbDices":5}}})"));
                    break;
                case 8:
                    if (i % 20 == 8) ASSERT_EQ(::mkfifo(Path(name + ".json").c_str(), 0600), 0);
                    else Put(name + ".json/Inner.json", CharacterFile("Inner"));
                    break;
                default: Put(name + ".json", CharacterFile("Kindred " + std::to_string(i))); break;
            }
        }
    }

    Loaded LoadWith(unsigned threads) {
        _log.Clear();
        Loaded loaded;
        {
            GameDataManager store;
            store.SetLoadingThreads(threads);
            store.InitializeCharactersDataFromFile();
            for (const auto& record : store.GenerateCharacterDataList())
                loaded.records.emplace_back(store.GetCharacterFileName(*record).value_or("?"),
                                            VyrSpace::VyrJson::Serialize(record->ToDictionary(), false));
        }
        for (const auto& line : _log.Lines()) loaded.lines.emplace_back(line.level, line.text);
        return loaded;
    }
};

TEST_F(StoreLoadThreadsTest, AnyNumberOfThreadsGivesTheRecordsAndLogLinesOfOneThread) {
    constexpr int FILES = 400;
    LayOutFolder(FILES);
    const Loaded one = LoadWith(1);
    // Two records in ten load, four files in ten are skipped with an error, one in ten logs a roll.
    ASSERT_EQ(one.records.size(), FILES / 5u);
    size_t skipped = 0;
    size_t rolls = 0;
    for (const auto& [level, text] : one.lines) {
        skipped += text.find("file skipped") != std::string::npos;
        rolls += text.find("RollType") != std::string::npos;
    }
    EXPECT_EQ(skipped, 4u * FILES / 10);
    EXPECT_EQ(rolls, FILES / 10u);

    for (const unsigned threads : {2u, 3u, 7u, 0u}) {
        const Loaded many = LoadWith(threads);
        EXPECT_EQ(many.records, one.records) << threads << " threads";
        EXPECT_EQ(many.lines, one.lines) << threads << " threads";
    }
}

// The store frees its records on several threads; one the interface still holds stays.
TEST_F(StoreLoadThreadsTest, ARecordHeldElsewhereOutlivesTheStore) {
    for (int i = 0; i < 300; ++i)
        Put(std::string("Characters/").append(std::to_string(i)).append(".json"),
            CharacterFile(std::string("K").append(std::to_string(i))));
    std::shared_ptr<CharacterData> kept;
    {
        GameDataManager store;
        store.SetLoadingThreads(4);
        store.InitializeCharactersDataFromFile();
        kept = store.GetCharacterData("150.json");
        ASSERT_NE(kept, nullptr);
    }
    EXPECT_EQ(kept->name, "K150");
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
}  // namespace NoctavisTools
