// Loading a data folder of character files through the store (list, read, parse, build
// records) against the bare cost of listing and reading the same files, read both through
// the engine's file reader and in one buffer kept from file to file (as the store reads).
// Prints the store's cost over each bare read from medians of wall and of CPU time; on a
// busy machine the CPU figures are the steadier ones. Compare like with like:
//   store_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/data/GameDataManager.h"
#include "app/data/KeyTypes.h"
#include "bench/RatioReporter.h"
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
            std::string text;
            Engine::Storage::ReadFile(entry.path(), text);
            bytes += text.size();
            benchmark::DoNotOptimize(text);
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The plainest read there is: one unbuffered stream per file, read into one buffer.
void BareListAndReadOneBuffer(benchmark::State& state) {
    const fs::path directory = folders.Get(static_cast<int>(state.range(0))) / GameDataManager::CHARACTER_FOLDER;
    std::string buffer(64 * 1024, '\0');
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& entry : fs::directory_iterator(directory)) {
            if (!entry.is_regular_file()) continue;
            std::FILE* file = std::fopen(entry.path().c_str(), "rb");
            if (!file) continue;
            std::setvbuf(file, nullptr, _IONBF, 0);
            size_t size = 0;
            for (size_t got = 1; got != 0 && !std::feof(file);) {
                if (buffer.size() - size < 4096) buffer.resize(buffer.size() * 2);
                got = std::fread(buffer.data() + size, 1, buffer.size() - size, file);
                size += got;
            }
            std::fclose(file);
            bytes += size;
            benchmark::DoNotOptimize(buffer.data());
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
    for (const auto& entry : fs::directory_iterator(folders.Get(count) / GameDataManager::CHARACTER_FOLDER)) {
        std::string text;
        Engine::Storage::ReadFile(entry.path(), text);
        texts.push_back(std::move(text));
    }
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
BENCHMARK(BareListAndReadOneBuffer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOnly)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndBuild)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nCost of a store load over the bare listing and reading (medians, wall / CPU time):\n");
    for (const char* size : {"1000", "10000"}) {
        const auto load = reporter.Medians(std::string("StoreLoad/") + size);
        for (const char* bare : {"BareListAndRead", "BareListAndReadOneBuffer"}) {
            const auto read = reporter.Medians(std::string(bare) + "/" + size);
            if (load && read)
                std::printf("  %5s files over %-25s %.2fx / %.2fx\n", size, bare, load->first / read->first,
                            load->second / read->second);
        }
    }
    const auto read = reporter.Medians("BareListAndRead/1000");
    const auto parse = reporter.Medians("ParseOnly/1000");
    const auto build = reporter.Medians("ParseAndBuild/1000");
    if (read && parse && build)
        std::printf("  of which the parse alone %.2fx and building the records %.2fx the bare read (CPU time)\n",
                    parse->second / read->second, (build->second - parse->second) / read->second);
    benchmark::Shutdown();
    return 0;
}
