// Sheet exchange: importing a typical sheet of each format, from its file to the stored
// record (read, check, parse, map, write the sheet and keep the original), and exporting
// one (map, merge into the kept original, validate, write), against floors of the same
// run: reading and parsing the same file, and writing the same text atomically (flushed
// to disk, as every write of the store). Both goals are 2 ms a sheet. Compare like with like:
//   exchange_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/data/GameDataManager.h"
#include "app/data/SheetExchange.h"
#include "app/data/SheetExporter.h"
#include "bench/AppFolders.h"
#include "bench/RatioReporter.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "vyrspace/json/VyrJson.h"

namespace {

using namespace NoctavisTools;

constexpr double GOAL_MS = 2.0;

struct Sample {
    const char* name;
    SheetFormat format;
    const char* file;
};
// The format notes' example sheets and a full sheet of ours.
constexpr std::array<Sample, 3> SAMPLES{{{"progeny", SheetFormat::Progeny, "progeny_v8.json"},
                                         {"foundry", SheetFormat::Foundry, "foundry_current.json"},
                                         {"noctavis", SheetFormat::Noctavis, "noctavis_full.json"}}};

std::filesystem::path SampleFile(const Sample& sample) {
    return std::filesystem::path(NOCTAVIS_SOURCE_ASSETS) / ".." / "tests" / "app" / "data" / "exchange" / sample.file;
}

AppFolders& Folders() {
    static AppFolders folders("noctavis-exchange-bench-" + std::to_string(::getpid()));
    return folders;
}

void ReadAndParse(benchmark::State& state) {
    const Sample& sample = SAMPLES[static_cast<size_t>(state.range(0))];
    std::string text;
    for (auto _ : state) {
        Engine::Storage::ReadFile(SampleFile(sample), text);
        benchmark::DoNotOptimize(VyrSpace::VyrJson::Deserialize(text));
    }
    state.SetLabel(sample.name);
}

// The import without the store: read, check, parse and map.
void ReadSheet(benchmark::State& state) {
    const Sample& sample = SAMPLES[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(SheetImporter::ReadFile(SampleFile(sample)));
    state.SetLabel(sample.name);
}

void Import(benchmark::State& state) {
    const Sample& sample = SAMPLES[static_cast<size_t>(state.range(0))];
    Folders();
    GameDataManager store;
    for (auto _ : state) {
        const SheetExchange::Imported imported = SheetExchange::Import(store, SampleFile(sample));
        if (!imported.result.ok()) state.SkipWithError(imported.result.reason.c_str());
        // Removed untimed, so that every import numbers its sheet in the same folder.
        state.PauseTiming();
        store.DeleteKindredData(*imported.result.record, true);
        state.ResumeTiming();
    }
    state.SetLabel(sample.name);
}

void WriteFloor(benchmark::State& state) {
    const Sample& sample = SAMPLES[static_cast<size_t>(state.range(0))];
    Folders();
    GameDataManager store;
    const auto record = SheetImporter::ReadFile(SampleFile(sample)).record;
    const std::string text = SheetExporter::Write(*record, sample.format);
    const auto out = Folders().root / "floor.json";
    for (auto _ : state) Engine::Storage::WriteFileAtomic(out, text);
    state.SetLabel(sample.name);
}

void Export(benchmark::State& state) {
    const Sample& sample = SAMPLES[static_cast<size_t>(state.range(0))];
    Folders();
    GameDataManager store;
    const SheetExchange::Imported imported = SheetExchange::Import(store, SampleFile(sample));
    imported.result.record->health.currentSuperficialDamage += 1;  // so that the merge has work
    const auto out = Folders().root / "export.json";
    for (auto _ : state) {
        const SheetExchange::Exported exported =
            SheetExchange::Export(store, *imported.result.record, sample.format, out);
        if (!exported.ok) state.SkipWithError(exported.reason.c_str());
    }
    store.DeleteKindredData(*imported.result.record, true);
    state.SetLabel(sample.name);
}

BENCHMARK(ReadAndParse)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadSheet)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(Import)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFloor)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(Export)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

std::string RunName(const char* function, size_t sample) {
    std::string name(function);
    name += '/';
    name += std::to_string(sample);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetEcho(false);  // the store logs every write
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nPer sheet, medians of wall / CPU time, against the %.0f ms goal and the floors of this run:\n",
                GOAL_MS);
    for (size_t i = 0; i < SAMPLES.size(); ++i) {
        const auto import = reporter.Medians(RunName("Import", i)), read = reporter.Medians(RunName("ReadAndParse", i));
        const auto exported = reporter.Medians(RunName("Export", i)),
                   write = reporter.Medians(RunName("WriteFloor", i));
        const auto mapped = reporter.Medians(RunName("ReadSheet", i));
        if (import && read && mapped && write)
            std::printf(
                "  %-8s import %.3f / %.3f ms (%s), %.1fx / %.1fx reading and parsing the file; without the "
                "store %.3f ms, and the sheet and its original are two writes of %.3f ms each\n",
                SAMPLES[i].name, import->first / 1000, import->second / 1000,
                import->first / 1000 <= GOAL_MS ? "within" : "OVER", import->first / read->first,
                import->second / read->second, mapped->first / 1000, write->first / 1000);
        if (exported && write)
            std::printf("  %-8s export %.3f / %.3f ms (%s), %.1fx / %.1fx writing the same text\n", SAMPLES[i].name,
                        exported->first / 1000, exported->second / 1000,
                        exported->first / 1000 <= GOAL_MS ? "within" : "OVER", exported->first / write->first,
                        exported->second / write->second);
    }
    benchmark::Shutdown();
    return 0;
}
