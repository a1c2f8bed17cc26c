// Loading a data folder of character files through the store (list, read, parse, build
// records) against the bare cost of listing and reading the same files.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/data/GameDataManager.h"
#include "app/data/KeyTypes.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "vyrspace/json/VyrJson.h"

namespace {

namespace fs = std::filesystem;
using namespace NoctavisTools;

// A full sheet, as the editor writes one: every rating, a few advantages and rolls.
std::string SheetText(int index) {
    CharacterData character;
    character.name = "Character " + std::to_string(index);
    character.title = "Harpy of the city";
    character.kClan = "TOREADOR";
    character.sect = "Camarilla";
    character.ambition = "Take the praxis";
    character.desire = "A night at the opera";
    for (const char* key : {"STRENGHT", "DEXTERITY", "STAMINA", "CHARISMA", "MANIPULATION", "COMPOSURE",
                            "INTELLIGENCE", "WITS", "RESOLVE"})
        character.kAttributes.Set(key, index % 5 + 1);
    for (const char* key : {"ACADEMICS", "ANIMAL_KEN", "ATHLETICS", "AWARENESS", "BRAWL", "CRAFT", "DRIVE",
                            "ETIQUETTE", "FINANCE", "FIREARMS", "INSIGHT", "INTIMIDATION", "INVERSTIGATION",
                            "LARCENY", "LEADERSHIP", "MEDECINE", "MELEE", "OCCULT", "PERFORMANCE", "PERSUASION",
                            "POLITICS", "SCIENCE", "STEALTH", "STREETWISE", "SUBTERFUGE", "SURVIVAL", "TECHNOLOGY"}) {
        CharacterData::Ratings skill;
        skill.Set(CharacterData::SKILL_MAIN, index % 4);
        character.kSkills.Set(key, std::move(skill));
    }
    for (const char* key : {"ANIMALISM", "AUSPEX", "BLOOD_SORCERY", "CELERITY", "DOMINATE", "FORTITUDE", "OBFUSCATE",
                            "OBLIVION", "POTENCE", "PRESENCE", "PROTEAN", "THIN-BLOOD_ALCHEMY"})
        character.kDisciplines.Set(key, index % 3);
    character.backgrounds.Set("Herd", 2);
    character.backgrounds.Set("Resources", 3);
    character.health = {7, 1, 0};
    character.willpower = {5, 0, 1};
    character.favRollDatas.Set("Punch", std::make_unique<FavStatRollData>("STRENGHT", "BRAWL", std::nullopt,
                                                                          std::nullopt, "0"));
    character.favRollDatas.Set("Five", std::make_unique<FavFixedRollData>(5));
    character.characterColor = ColorData("CUSTOM", Engine::Color{0.5f, 100.f / 255.f, 0.25f, 1.f});
    character.characterDiceColor = DiceData::GetAppDefault();
    return VyrSpace::VyrJson::Serialize(character.ToDictionary(), false);
}

// One data folder per size, made once and removed at exit.
class DataFolders {
public:
    ~DataFolders() {
        std::error_code ec;
        for (const auto& [count, folder] : _folders) fs::remove_all(folder, ec);
    }
    const fs::path& Get(int count) {
        auto it = _folders.find(count);
        if (it != _folders.end()) return it->second;
        const fs::path folder =
            fs::temp_directory_path() / ("noctavis-store-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
        fs::create_directories(folder / GameDataManager::CHARACTER_FOLDER);
        for (int i = 0; i < count; ++i)
            std::ofstream(folder / GameDataManager::CHARACTER_FOLDER / ("Character " + std::to_string(i) + ".json"),
                          std::ios::binary)
                << SheetText(i);
        return _folders.emplace(count, folder).first->second;
    }

private:
    std::map<int, fs::path> _folders;
};

DataFolders folders;

void BareListAndRead(benchmark::State& state) {
    const fs::path directory = folders.Get(static_cast<int>(state.range(0))) / GameDataManager::CHARACTER_FOLDER;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& entry : fs::directory_iterator(directory)) {
            const auto text = Engine::Storage::ReadFile(entry.path());
            bytes += text ? text->size() : 0;
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void StoreLoad(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Storage::SetPersistentDataPath(folders.Get(static_cast<int>(state.range(0))));
    size_t loaded = 0;
    for (auto _ : state) {
        auto store = std::make_unique<GameDataManager>();
        store->InitializeCharactersDataFromFile();
        loaded = store->GenerateCharacterDataList().size();
        benchmark::DoNotOptimize(loaded);
        // The store lives as long as the app: its teardown is no part of loading.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(loaded);
}

// Where the store's time goes beyond the bare read: the JSON parse alone, then the parse
// and the building of the records, over texts already in memory.
std::vector<std::string> Texts(int count) {
    std::vector<std::string> texts;
    for (const auto& entry : fs::directory_iterator(folders.Get(count) / GameDataManager::CHARACTER_FOLDER))
        texts.push_back(Engine::Storage::ReadFile(entry.path()).value_or(""));
    return texts;
}

void ParseOnly(benchmark::State& state) {
    const auto texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(VyrSpace::VyrJson::Deserialize(text));
}

void ParseAndBuild(benchmark::State& state) {
    const auto texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& text : texts)
            benchmark::DoNotOptimize(CharacterData::FromDicitionary(VyrSpace::VyrJson::Deserialize(text).AsDictionary()));
}

BENCHMARK(BareListAndRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOnly)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndBuild)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
