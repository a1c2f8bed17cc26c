// The engine services on the start-up path: reading a string table, looking up a
// wording, replacing a file atomically. Each is measured beside a plain peer.

#include "engine/services/AssetPath.h"
#include "engine/services/Localization.h"
#include "engine/services/Storage.h"
#include "engine/services/StringTable.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

namespace {
// A table the size of the app's interface texts (about 250 entries).
std::string MakeTable() {
    std::string text = "# interface texts\n";
    for (int i = 0; i < 250; ++i) text += "KEY_" + std::to_string(i) + "\tWording number " + std::to_string(i) + "\\nwith a second line\n";
    return text;
}

void StringTableParse(benchmark::State& state) {
    const std::string text = MakeTable();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::StringTable::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(StringTableParse);

// Peer: getline and an unordered_map, without escapes, BOM or line checks.
void StringTableParse_PeerGetline(benchmark::State& state) {
    const std::string text = MakeTable();
    for (auto _ : state) {
        std::unordered_map<std::string, std::string> table;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            auto tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
            table.emplace(line.substr(0, tab), line.substr(tab + 1));
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(StringTableParse_PeerGetline);

void LocalizationGetString(benchmark::State& state) {
    Engine::Localization localization(Engine::AssetPath::Of("strings"));
    const Engine::LocalizedText text{"Test", "HELLO"};
    localization.GetString(text);  // loads the table
    for (auto _ : state) benchmark::DoNotOptimize(localization.GetString(text));
}
BENCHMARK(LocalizationGetString);

// Peer: one lookup and copy out of a map of strings.
void LocalizationGetString_PeerMapFind(benchmark::State& state) {
    std::unordered_map<std::string, std::string> map{{"HELLO", "Hello"}};
    const std::string key = "HELLO";
    for (auto _ : state) {
        auto it = map.find(key);
        benchmark::DoNotOptimize(it == map.end() ? std::string() : it->second);
    }
}
BENCHMARK(LocalizationGetString_PeerMapFind);

std::filesystem::path BenchFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("noctavis-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFileAtomic(benchmark::State& state) {
    const auto folder = BenchFolder();
    const std::string record(4096, 'x');  // a character file
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Storage::WriteFileAtomic(folder / "record.json", record));
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteFileAtomic)->Unit(benchmark::kMicrosecond);

// Peer: overwriting in place without flushing to disk (what a crash can cut in half).
void WriteFileAtomic_PeerOfstream(benchmark::State& state) {
    const auto folder = BenchFolder();
    const std::string record(4096, 'x');
    for (auto _ : state) {
        std::ofstream out(folder / "record.json", std::ios::binary | std::ios::trunc);
        out << record;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteFileAtomic_PeerOfstream)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
