// VyrJson against RapidJSON on the app's kind of files: a generated corpus of
// character-like records (3-8 KB, compact, written by VyrJson itself), one
// 10 MB file, and a folder of 10,000 records loaded from disk. Prints the
// ratio of each VyrJson figure to RapidJSON's, and fails loudly when VyrJson
// does not write the corpus back byte for byte.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "vyrspace/json/VyrJson.h"

namespace fs = std::filesystem;
using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;
using VyrSpace::VyrJson;

namespace {

constexpr int CORPUS_FILES = 200;
constexpr int FOLDER_FILES = 10000;
constexpr size_t LARGE_BYTES = 10 * 1024 * 1024;

const char* const NAMES[] = {"Ana\xc3\xafs", "Bj\xc3\xb6rn", "\xc3\x89lodie \"la Rouge\"", "Zo\xc3\xab \xf0\x9f\xa6\x87",
                             "Se\xc3\xb1or Ni\xc3\xb1o", "\xe6\x9c\x88\xe5\xbd\xb1", "Ren\xc3\xa9\\Marc"};
const char* const KEYS[] = {"STRENGHT", "DEXTERITY", "STAMINA", "CHARISMA", "MANIPULATION", "COMPOSURE", "INTELLIGENCE",
                            "WITS", "RESOLVE", "ATHLETICS", "BRAWL", "CRAFT", "DRIVE", "FIREARMS", "LARCENY", "MELEE",
                            "STEALTH", "SURVIVAL", "INVERSTIGATION", "OCCULT", "AUSPEX", "CELERITY", "DOMINATE"};

List Colour(std::mt19937& rng) {
    std::uniform_int_distribution<int> channel(1, 254);  // k/255 floats: nine digits, never an exponent
    return List{channel(rng) / 255.f, channel(rng) / 255.f, channel(rng) / 255.f, 1.f};
}

Dictionary Ratings(std::mt19937& rng, int count) {
    Dictionary ratings;
    std::uniform_int_distribution<int> dots(0, 5);
    for (int i = 0; i < count; ++i) ratings.Set(std::string(KEYS[i % 23]) + (i >= 23 ? std::to_string(i / 23) : ""), dots(rng));
    return ratings;
}

Value Character(std::mt19937& rng, int index) {
    std::uniform_int_distribution<int> small(3, 12);
    Dictionary record{{"saveVersion", 3},
                      {"dataType", "Character"},
                      {"characterType", "Kindred"},
                      {"name", std::string(NAMES[index % 7]) + " " + std::to_string(index)},
                      {"kClan", "TOREADOR"},
                      {"generation", 13},
                      {"notes", "Line one\nLine two\tindented \xe2\x80\x94 caf\xc3\xa9 \xc3\xa0 l'\xc5\x93il"}};
    record.Set("kAttributes", Ratings(rng, 9));
    record.Set("kSkills", Ratings(rng, 15 + small(rng) * 2));
    record.Set("kDisciplines", Ratings(rng, small(rng)));
    List colours;
    for (int i = 0; i < 5 + small(rng); ++i) colours.push_back(Colour(rng));
    record.Set("diceColors", Dictionary{{"useClanDice", "APP_DEFAULT"}, {"colors", colours}});
    record.Set("color", Dictionary{{"colorType", "CUSTOM"}, {"value", Colour(rng)}});
    List rolls;
    for (int i = 0; i < small(rng); ++i)
        rolls.push_back(Dictionary{{"favRollType", "Stat"}, {"name", std::string("Jet n\xc2\xb0") + std::to_string(i)},
                                   {"kAttribute", KEYS[i % 9]}, {"kSkill", KEYS[9 + i % 14]}, {"hunger", i % 4},
                                   {"bonus", -1}, {"useHunger", i % 2 == 0}, {"extra", nullptr}});
    record.Set("favRolls", rolls);
    record.Set("health", List{7, 2, 0});
    record.Set("willpower", List{5, 1, 0});
    return record;
}

struct Data {
    std::vector<std::string> corpus;
    size_t corpusBytes = 0;
    std::string large;
    fs::path folder;
};

Data& Shared() {
    static Data data;
    return data;
}

void WriteFile(const fs::path& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(2);
    }
    std::fclose(f);
}

std::string ReadFile(const fs::path& path) {
    std::string text;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return text;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    text.resize(static_cast<size_t>(size > 0 ? size : 0));
    size_t got = std::fread(text.data(), 1, text.size(), f);
    text.resize(got);
    std::fclose(f);
    return text;
}

void Prepare() {
    Data& data = Shared();
    std::mt19937 rng(20240501);
    size_t smallest = SIZE_MAX, largest = 0;
    for (int i = 0; i < CORPUS_FILES; ++i) {
        std::string text = VyrJson::Serialize(Character(rng, i), false);
        smallest = std::min(smallest, text.size());
        largest = std::max(largest, text.size());
        data.corpusBytes += text.size();
        // The compact form must come back byte for byte.
        if (VyrJson::Serialize(VyrJson::Deserialize(text), false) != text) {
            std::fprintf(stderr, "FAILED: VyrJson does not write corpus file %d back byte for byte\n", i);
            std::exit(1);
        }
        data.corpus.push_back(std::move(text));
    }
    List characters;
    size_t bytes = 0;
    for (int i = 0; bytes < LARGE_BYTES; ++i) {
        characters.push_back(VyrJson::Deserialize(data.corpus[static_cast<size_t>(i) % data.corpus.size()]));
        bytes += data.corpus[static_cast<size_t>(i) % data.corpus.size()].size() + 1;
    }
    data.large = VyrJson::Serialize(Dictionary{{"characters", characters}}, false);
    if (VyrJson::Serialize(VyrJson::Deserialize(data.large), false) != data.large) {
        std::fprintf(stderr, "FAILED: VyrJson does not write the large file back byte for byte\n");
        std::exit(1);
    }

    std::string pattern = (fs::temp_directory_path() / "noctavis_json_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::exit(2);
    }
    data.folder = pattern;
    for (int i = 0; i < FOLDER_FILES; ++i)
        WriteFile(data.folder / ("character" + std::to_string(i) + ".json"), data.corpus[static_cast<size_t>(i) % data.corpus.size()]);
    std::printf("corpus: %d files of %zu..%zu bytes (%.1f KB on average); large file %.1f MB; folder of %d files in %s\n",
                CORPUS_FILES, smallest, largest, static_cast<double>(data.corpusBytes) / CORPUS_FILES / 1024.0,
                static_cast<double>(data.large.size()) / 1048576.0, FOLDER_FILES, data.folder.c_str());
}

// ---- the two libraries, behind one shape ----

struct Vyr {
    static void Parse(const std::string& text) {
        Value v = VyrJson::Deserialize(text);
        benchmark::DoNotOptimize(v);
    }
    static size_t RoundTrip(const std::string& text) { return VyrJson::Serialize(VyrJson::Deserialize(text), false).size(); }
};

struct Rapid {
    static void Parse(const std::string& text) {
        rapidjson::Document d;
        d.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(d);
    }
    static size_t RoundTrip(const std::string& text) {
        rapidjson::Document d;
        d.Parse(text.data(), text.size());
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        d.Accept(writer);
        return std::string(buffer.GetString(), buffer.GetSize()).size();
    }
};

template <class Lib>
void ParseCorpus(benchmark::State& state) {
    const Data& data = Shared();
    for (auto _ : state)
        for (const auto& text : data.corpus) Lib::Parse(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.corpusBytes));
}

template <class Lib>
void ParseLarge(benchmark::State& state) {
    const Data& data = Shared();
    for (auto _ : state) Lib::Parse(data.large);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.large.size()));
}

template <class Lib>
void RoundTripCorpus(benchmark::State& state) {
    const Data& data = Shared();
    size_t bytes = 0;
    for (auto _ : state)
        for (const auto& text : data.corpus) bytes += Lib::RoundTrip(text);
    benchmark::DoNotOptimize(bytes);
    state.counters["us_per_file"] = benchmark::Counter(static_cast<double>(data.corpus.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Lib>
void RoundTripLarge(benchmark::State& state) {
    const Data& data = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(Lib::RoundTrip(data.large));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.large.size()));
}

template <class Lib>
void LoadFolder(benchmark::State& state) {
    const Data& data = Shared();
    for (auto _ : state)
        for (const auto& entry : fs::directory_iterator(data.folder)) Lib::Parse(ReadFile(entry.path()));
    state.counters["files"] = FOLDER_FILES;
}

void ReadFolderOnly(benchmark::State& state) {
    const Data& data = Shared();
    for (auto _ : state)
        for (const auto& entry : fs::directory_iterator(data.folder)) benchmark::DoNotOptimize(ReadFile(entry.path()));
    state.counters["files"] = FOLDER_FILES;
}

BENCHMARK(ParseCorpus<Vyr>)->Name("Parse/corpus/VyrJson");
BENCHMARK(ParseCorpus<Rapid>)->Name("Parse/corpus/RapidJSON");
BENCHMARK(ParseLarge<Vyr>)->Name("Parse/10MB/VyrJson")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseLarge<Rapid>)->Name("Parse/10MB/RapidJSON")->Unit(benchmark::kMillisecond);
BENCHMARK(RoundTripCorpus<Vyr>)->Name("RoundTrip/corpus/VyrJson");
BENCHMARK(RoundTripCorpus<Rapid>)->Name("RoundTrip/corpus/RapidJSON");
BENCHMARK(RoundTripLarge<Vyr>)->Name("RoundTrip/10MB/VyrJson")->Unit(benchmark::kMillisecond);
BENCHMARK(RoundTripLarge<Rapid>)->Name("RoundTrip/10MB/RapidJSON")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFolder<Vyr>)->Name("LoadFolder/VyrJson")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFolder<Rapid>)->Name("LoadFolder/RapidJSON")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFolderOnly)->Name("LoadFolder/ReadOnly")->Unit(benchmark::kMillisecond);

// Keeps every run's time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSpeed of VyrJson relative to RapidJSON (1.0 = as fast, higher is faster):\n");
    for (const char* name : {"Parse/corpus", "Parse/10MB", "RoundTrip/corpus", "RoundTrip/10MB", "LoadFolder"}) {
        auto vyr = reporter.times.find(std::string(name) + "/VyrJson");
        auto rapid = reporter.times.find(std::string(name) + "/RapidJSON");
        if (vyr != reporter.times.end() && rapid != reporter.times.end())
            std::printf("  %-18s %.2fx\n", name, rapid->second / vyr->second);
    }
    auto read = reporter.times.find("LoadFolder/ReadOnly");
    auto load = reporter.times.find("LoadFolder/VyrJson");
    if (read != reporter.times.end() && load != reporter.times.end())
        std::printf("  reading alone is %.0f%% of a VyrJson folder load\n", 100.0 * read->second / load->second);
    std::error_code ignored;
    fs::remove_all(Shared().folder, ignored);
    benchmark::Shutdown();
    return 0;
}
