// The store's load of a folder of character files against the plainest floor there is:
// listing the folder and reading each file into a new std::string with read(). Runs are
// interleaved (floor, store, floor, store, ...) so that a busy machine slows both alike;
// each figure is the median of the runs, in wall and in CPU time (all threads). Freeing
// what was loaded is timed apart. Before any timing, every record is written back and
// compared with its file, less the keys a character does not keep, and the store's
// records are compared with ones built from the floor's texts, one file after the other.
// A load on one thread is timed too, for comparison.
// Then the heap a loaded record takes, against its file's size, and the heap blocks it
// holds (what its teardown frees one by one).
//
//   (cd /work/shared/bench && python3 gen_dataset.py --out /tmp/noctavis-bench-data)
//   build/release/bench/store_bench /tmp/noctavis-bench-data [runs, default 11] [folder, default chars_10000]

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/data/CharacterData.h"
#include "app/data/GameDataManager.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "vyrspace/json/VyrJson.h"

namespace {

// Heap blocks made and freed while counting is on (one thread only then).
bool gCounting = false;
size_t gMade = 0;
size_t gFreed = 0;

}  // namespace

namespace {

void* Take(size_t size) {
    if (gCounting) ++gMade;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void Give(void* block) {
    if (gCounting && block) ++gFreed;
    std::free(block);
}

}  // namespace

void* operator new(size_t size) { return Take(size); }
void* operator new[](size_t size) { return Take(size); }
void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
void operator delete(void* block, size_t) noexcept { Give(block); }
void operator delete[](void* block, size_t) noexcept { Give(block); }

namespace {

namespace fs = std::filesystem;
using namespace NoctavisTools;

struct Times {
    double wall = 0;  // ms
    double cpu = 0;   // ms, every thread of the process
};

double Now(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Stopwatch {
public:
    Stopwatch() : _wall(Now(CLOCK_MONOTONIC)), _cpu(Now(CLOCK_PROCESS_CPUTIME_ID)) {}
    Times Elapsed() const { return {Now(CLOCK_MONOTONIC) - _wall, Now(CLOCK_PROCESS_CPUTIME_ID) - _cpu}; }

private:
    double _wall;
    double _cpu;
};

// The floor: every entry of the folder, each regular file read whole into a new string.
std::vector<std::string> ListAndRead(const std::string& directory) {
    std::vector<std::string> texts;
    DIR* folder = ::opendir(directory.c_str());
    if (!folder) return texts;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        const int fd = ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            std::string text(static_cast<size_t>(info.st_size), '\0');
            size_t size = 0;
            while (size < text.size()) {
                const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
                if (got <= 0) break;
                size += static_cast<size_t>(got);
            }
            text.resize(size);
            texts.push_back(std::move(text));
        }
        ::close(fd);
    }
    ::closedir(folder);
    return texts;
}

std::string Text(const CharacterData& character) {
    return VyrSpace::VyrJson::Serialize(character.ToDictionary(), false);
}

// Each record written back equals its file less the keys a character does not keep; the
// store's records, in order, equal those built from the files one after the other.
bool CheckOutput(const GameDataManager& store, const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    size_t same = 0;
    size_t matching = 0;
    size_t dropped = 0;
    for (const std::string& name : names) {
        std::string text;
        Engine::Storage::ReadFile(directory + name, text);
        VyrSpace::Value file = VyrSpace::VyrJson::Deserialize(text);
        const std::string built = Text(CharacterData::FromDicitionary(file.AsDictionary()));
        const VyrSpace::Value record = VyrSpace::VyrJson::Deserialize(built);
        std::vector<std::string> unknown;
        for (const auto& entry : file.AsDictionary())
            if (!record.AsDictionary().Contains(entry.key)) unknown.emplace_back(entry.key);
        for (const std::string& key : unknown) file.AsDictionary().Remove(key);
        dropped += unknown.size();
        if (VyrSpace::VyrJson::Serialize(file, false) == built) ++same;
        const auto stored = store.GetCharacterData(name);
        if (stored && Text(*stored) == built) ++matching;
    }
    const size_t loaded = store.GenerateCharacterDataList().size();
    std::printf("output check: %zu files, %zu records loaded; %zu written back equal their files (%zu keys not kept)\n"
                "              %zu equal the records built one file after the other\n",
                names.size(), loaded, same, dropped, matching);
    return same == names.size() && matching == names.size() && loaded == names.size();
}

size_t HeapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintLine(const char* name, const std::vector<Times>& runs) {
    std::vector<double> wall, cpu;
    for (const Times& t : runs) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    std::printf("  %-26s wall %8.2f ms (%.2f–%.2f)   cpu %8.2f ms\n", name, Median(wall),
                *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()), Median(cpu));
}

double MedianWall(const std::vector<Times>& runs) {
    std::vector<double> wall;
    for (const Times& t : runs) wall.push_back(t.wall);
    return Median(wall);
}

double MedianCpu(const std::vector<Times>& runs) {
    std::vector<double> cpu;
    for (const Times& t : runs) cpu.push_back(t.cpu);
    return Median(cpu);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: store_bench DATASET-FOLDER [runs] [folder]\n");
        return 2;
    }
    const fs::path dataset = fs::absolute(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    const std::string folderName = argc > 3 ? argv[3] : "chars_10000";
    const fs::path characters = dataset / folderName;
    if (!fs::is_directory(characters)) {
        std::fprintf(stderr, "store_bench: no folder %s (run gen_dataset.py first)\n", characters.c_str());
        return 2;
    }

    // A data folder whose characters folder is the generated one.
    std::string pattern = (fs::temp_directory_path() / "noctavis-store-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const fs::path data = pattern;
    fs::create_directory_symlink(characters, data / GameDataManager::CHARACTER_FOLDER);
    Engine::Log::SetEcho(false);
    Engine::Storage::SetPersistentDataPath(data);
    const std::string directory = GameDataManager::GetCharacterDirectory();

    int status = 0;
    {
        GameDataManager store;
        store.InitializeCharactersDataFromFile();
        if (!CheckOutput(store, directory)) status = 1;
    }

    std::vector<Times> floor, floorFree, load, teardown, oneThread;
    size_t files = 0;
    ListAndRead(directory);  // warm the caches once
    for (int run = 0; run < runs; ++run) {
        Stopwatch read;
        std::vector<std::string> texts = ListAndRead(directory);
        floor.push_back(read.Elapsed());
        files = texts.size();
        Stopwatch freeTexts;
        texts = {};
        floorFree.push_back(freeTexts.Elapsed());

        Stopwatch loading;
        auto store = std::make_unique<GameDataManager>();
        store->InitializeCharactersDataFromFile();
        load.push_back(loading.Elapsed());
        Stopwatch freeing;
        store.reset();
        teardown.push_back(freeing.Elapsed());

        // For comparison: the same load on this thread alone.
        Stopwatch alone;
        GameDataManager single;
        single.SetLoadingThreads(1);
        single.InitializeCharactersDataFromFile();
        oneThread.push_back(alone.Elapsed());
    }
    std::printf("\n%zu files of %s, %d interleaved runs (medians, range of wall times):\n", files, folderName.c_str(),
                runs);
    PrintLine("floor: list + read()", floor);
    PrintLine("floor: free the texts", floorFree);
    PrintLine("store load", load);
    PrintLine("store teardown", teardown);
    PrintLine("store load on one thread", oneThread);
    std::printf("  store load over the floor: %.2fx wall, %.2fx cpu\n", MedianWall(load) / MedianWall(floor),
                MedianCpu(load) / MedianCpu(floor));
    std::printf("  teardown: %.1f %% of the load (wall)\n", 100 * MedianWall(teardown) / MedianWall(load));

    // The heap a record keeps, once its parsed tree is gone.
    {
        std::string text;
        Engine::Storage::ReadFile(dataset / "one_character.json", text);
        constexpr int COPIES = 1000;
        std::vector<std::unique_ptr<CharacterData>> records;
        records.reserve(COPIES);
        const size_t before = HeapInUse();
        gCounting = true;
        for (int i = 0; i < COPIES; ++i)
            records.push_back(std::make_unique<CharacterData>(
                CharacterData::FromDicitionary(VyrSpace::VyrJson::Deserialize(text).AsDictionary())));
        gCounting = false;
        const size_t after = HeapInUse();
        std::printf("\none_character.json: %zu bytes; a loaded record keeps %.0f bytes of heap in %.0f blocks"
                    " (%d loaded)\n",
                    text.size(), static_cast<double>(after - before) / COPIES,
                    static_cast<double>(gMade - gFreed) / COPIES, COPIES);
    }
    {
        const size_t before = HeapInUse();
        auto store = std::make_unique<GameDataManager>();
        store->InitializeCharactersDataFromFile();
        const size_t after = HeapInUse();
        size_t bytes = 0;
        for (const auto& entry : fs::directory_iterator(directory)) bytes += entry.file_size();
        std::printf("%s: %zu bytes of files; the loaded store keeps %zu bytes of heap (%.0f per record, %.0f per file)\n",
                    folderName.c_str(), bytes, after - before, static_cast<double>(after - before) / files,
                    static_cast<double>(bytes) / files);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    return status;
}
