// VyrJson against RapidJSON's DOM on generated character files, in one
// interleaved run: each repetition times VyrJson then RapidJSON (the order
// swapped every other repetition) on every case, and the medians of the
// repetitions are compared. Cases: one character of median size, a folder of
// 10,000 characters (texts read beforehand), the 10 MB file, each for parse
// and for round trip (parse + compact write); then a folder load from disk
// against listing and reading the files alone, and the cost of freeing the
// 10,000 parsed characters against parsing them.
//
// The data comes from the shared generator (run it from its own folder):
//   cd /work/shared/bench && python3 gen_dataset.py --out /tmp/noctavis_json_data
//   build/release/bench/json_bench /tmp/noctavis_json_data [repetitions, default 11]
// The folder may also be given as NOCTAVIS_JSON_BENCH_DATA. Every text must
// come back from VyrJson byte for byte, or the program fails.

#include <dirent.h>
#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vyrspace/json/VyrJson.h"

using VyrSpace::Value;
using VyrSpace::VyrJson;

namespace {

// All texts are held in memory, so the parse and round trip cases never touch the disk; `folder`
// is kept for the cases that do.
struct Data {
    std::string folder;  // the 10,000 characters
    std::string one;
    std::vector<std::string> many;
    std::string big;
};

// Returns an empty string when the file can't be opened or its size can't be had. Load relies on
// this to notice missing data.
std::string ReadWhole(const std::string& path) {
    std::string text;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    struct stat info{};
    if (fstat(fd, &info) == 0) {
        text.resize(static_cast<size_t>(info.st_size));
        size_t got = 0;
        // One read may deliver less than asked for, so it repeats from where the last one ended.
        // An error or an early end of file stops it, and the text is then cut to the bytes that
        // really arrived.
        while (got < text.size()) {
            ssize_t n = read(fd, text.data() + got, text.size() - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    close(fd);
    return text;
}

// Paths come in whatever order the directory gives them. Names starting with a dot are left out,
// which also drops "." and "..". A folder that can't be opened gives an empty list.
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> paths;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') paths.push_back(folder + "/" + entry->d_name);
        closedir(dir);
    }
    return paths;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "json_bench: %s\n", why.c_str());
    std::exit(1);
}

// Reads everything and checks it before any timing, so a run either starts with complete data or
// ends through Fail.
Data Load(const std::string& root) {
    Data data;
    data.folder = root + "/chars_10000";
    data.one = ReadWhole(root + "/one_character.json");
    data.big = ReadWhole(root + "/big_10mb.json");
    std::vector<std::string> paths = ListFolder(data.folder);
    // Sorted so that the order of the texts in memory doesn't depend on the directory's own order.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) data.many.push_back(ReadWhole(path));
    if (data.one.empty() || data.big.empty() || data.many.size() != 10000)
        Fail("no generated data in " + root + " (see the header of bench/json_bench.cpp)");
    // The comparison is with compact output, so the data files must themselves be compact: a
    // single extra space or line break outside a string would fail it.
    auto same = [](const std::string& text) { return VyrJson::Serialize(VyrJson::Deserialize(text), false) == text; };
    if (!same(data.one) || !same(data.big)) Fail("VyrJson does not write the data back byte for byte");
    for (const auto& text : data.many)
        if (!same(text)) Fail("VyrJson does not write a folder file back byte for byte");
    return data;
}

// ---- the two libraries, behind one shape ----

struct Vyr {
    static constexpr const char* NAME = "VyrJson";
    using Tree = Value;
    static Tree Parse(const std::string& text) { return VyrJson::Deserialize(text); }
    static size_t Write(const Tree& tree) { return VyrJson::Serialize(tree, false).size(); }
};

// Offers the same Tree, Parse and Write as Vyr, so the templates below run the same steps for both
// libraries. The document sits behind a unique_ptr, so keeping a tree in a vector moves only a
// pointer.
struct Rapid {
    static constexpr const char* NAME = "RapidJSON";
    using Tree = std::unique_ptr<rapidjson::Document>;
    static Tree Parse(const std::string& text) {
        auto document = std::make_unique<rapidjson::Document>();
        document->Parse(text.data(), text.size());
        return document;
    }
    static size_t Write(const Tree& tree) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        tree->Accept(writer);
        // The copy out of the buffer into a std::string is part of the timed round trip.
        return std::string(buffer.GetString(), buffer.GetSize()).size();
    }
};

volatile size_t g_sink;  // keeps the work from being optimised away

// Each tree is destroyed before the next text is parsed, so the time includes freeing and only one
// tree is alive at once. Without `write`, each text adds 1 to the sum.
template <class Lib>
void ParseAll(const std::vector<const std::string*>& texts, bool write) {
    size_t bytes = 0;
    for (const std::string* text : texts) {
        typename Lib::Tree tree = Lib::Parse(*text);
        bytes += write ? Lib::Write(tree) : 1;
    }
    g_sink = bytes;
}

// Reads and parses one file at a time, so listing, reading, parsing and freeing all fall within
// the sample.
template <class Lib>
void LoadFromDisk(const std::string& folder) {
    size_t count = 0;
    for (const auto& path : ListFolder(folder)) {
        typename Lib::Tree tree = Lib::Parse(ReadWhole(path));
        count += 1;
    }
    g_sink = count;
}

// The floor for LoadFromDisk: the same listing and the same reads, with no parsing.
void ReadFromDisk(const std::string& folder) {
    size_t bytes = 0;
    for (const auto& path : ListFolder(folder)) bytes += ReadWhole(path).size();
    g_sink = bytes;
}

// A moment, or the difference of two, in seconds. The wall part is monotonic, so setting the
// system clock can't disturb it. The CPU part counts the calling thread only.
struct Clock {
    double wall, cpu;
    static Clock Now() {
        timespec w{}, c{};
        clock_gettime(CLOCK_MONOTONIC, &w);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
        return {w.tv_sec + w.tv_nsec * 1e-9, c.tv_sec + c.tv_nsec * 1e-9};
    }
    Clock operator-(const Clock& o) const { return {wall - o.wall, cpu - o.cpu}; }
};

// Parses every text keeping the trees, then frees them: {parse, free} seconds.
template <class Lib>
std::pair<double, double> KeepThenFree(const std::vector<std::string>& texts) {
    std::vector<typename Lib::Tree> trees;
    // Room is made before the clock starts, so the vector's growth isn't counted as parsing.
    trees.reserve(texts.size());
    Clock start = Clock::Now();
    for (const auto& text : texts) trees.push_back(Lib::Parse(text));
    Clock parsed = Clock::Now();
    // Destroys the trees but keeps the vector's own storage, so the second interval is the cost of
    // freeing the trees.
    trees.clear();
    Clock freed = Clock::Now();
    return {(parsed - start).wall, (freed - parsed).wall};
}

struct Samples {
    std::vector<double> wall, cpu;
    void Add(Clock c) {
        wall.push_back(c.wall);
        cpu.push_back(c.cpu);
    }
};

// Takes a copy, so the caller's samples keep their order. With 11 samples it picks index 5, the
// middle one; with 10 it also picks index 5, the upper of the two middle ones. No samples give 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Clock Time(const std::function<void()>& work) {
    Clock start = Clock::Now();
    work();
    return Clock::Now() - start;
}

// `a` collects the samples of `vyr` and `b` those of `rapid`. One sample covers the whole case,
// and is divided by `units` only when printed.
struct Case {
    std::string name;
    double units;  // files per sample, for the per-file figure
    std::function<void()> vyr, rapid;
    Samples a, b;
};

}  // namespace

int main(int argc, char** argv) {
    const char* env = std::getenv("NOCTAVIS_JSON_BENCH_DATA");
    // The argument wins over the environment variable; with neither, the root is empty and the
    // program stops.
    std::string root = argc > 1 ? argv[1] : (env ? env : "");
    int repetitions = argc > 2 ? std::atoi(argv[2]) : 11;
    if (root.empty()) Fail("give the generated data folder (see the header of bench/json_bench.cpp)");
    // Fewer than 9 is raised to 9, including the 0 that atoi gives for text that isn't a number.
    if (repetitions < 9) repetitions = 9;
    const Data data = Load(root);

    constexpr int ONE_TIMES = 2000;  // one character is parsed this many times per sample
    // These hold pointers into `data`, 2,000 of them to the same string for `one`, so no text is
    // copied and `data` has to outlive the cases.
    std::vector<const std::string*> one(ONE_TIMES, &data.one), many, big{&data.big};
    for (const auto& text : data.many) many.push_back(&text);
    size_t manyBytes = 0;
    for (const auto& text : data.many) manyBytes += text.size();
    std::printf("data: one character %zu bytes; folder of %zu files, %.1f MB; big file %.1f MB; %d repetitions\n",
                data.one.size(), data.many.size(), manyBytes / 1e6, data.big.size() / 1e6, repetitions);

    std::vector<Case> cases;
    for (bool write : {false, true}) {
        const char* kind = write ? "roundtrip" : "parse";
        // The lists are captured by reference because they live until main ends; `write` is
        // captured by value because it is gone once this loop moves on.
        cases.push_back({std::string(kind) + "/one", ONE_TIMES, [&one, write] { ParseAll<Vyr>(one, write); },
                         [&one, write] { ParseAll<Rapid>(one, write); }, {}, {}});
        cases.push_back({std::string(kind) + "/folder10000", 10000.0, [&many, write] { ParseAll<Vyr>(many, write); },
                         [&many, write] { ParseAll<Rapid>(many, write); }, {}, {}});
        cases.push_back({std::string(kind) + "/10MB", 1.0, [&big, write] { ParseAll<Vyr>(big, write); },
                         [&big, write] { ParseAll<Rapid>(big, write); }, {}, {}});
    }
    // Has to stay the last case added: the summary takes the load time from cases.back().
    cases.push_back({"load/folder10000", 10000.0, [&data] { LoadFromDisk<Vyr>(data.folder); },
                     [&data] { LoadFromDisk<Rapid>(data.folder); }, {}, {}});
    Samples readOnly;
    std::vector<double> vyrParse, vyrFree, rapidParse, rapidFree;

    for (int r = 0; r < repetitions; ++r) {
        // Repetitions 0, 2, 4 time VyrJson first, the odd ones RapidJSON, so neither library
        // always runs on what the other left behind in caches and heap.
        const bool vyrFirst = r % 2 == 0;
        for (auto& c : cases) {
            if (vyrFirst) c.a.Add(Time(c.vyr));
            c.b.Add(Time(c.rapid));
            if (!vyrFirst) c.a.Add(Time(c.vyr));
        }
        // Taken in every repetition beside the loads, so that both meet similar disk cache
        // conditions.
        readOnly.Add(Time([&data] { ReadFromDisk(data.folder); }));
        auto [vp, vf] = KeepThenFree<Vyr>(data.many);
        auto [rp, rf] = KeepThenFree<Rapid>(data.many);
        vyrParse.push_back(vp), vyrFree.push_back(vf), rapidParse.push_back(rp), rapidFree.push_back(rf);
    }

    std::printf("\n%-22s %14s %14s %12s   speed of VyrJson / RapidJSON (wall, cpu)\n", "median per file", "VyrJson us",
                "RapidJSON us", "");
    for (const auto& c : cases) {
        double aw = Median(c.a.wall), bw = Median(c.b.wall), ac = Median(c.a.cpu), bc = Median(c.b.cpu);
        // A sample of 0.05 s over 2,000 texts prints as 25 us per file. The ratios put RapidJSON's
        // time on top, so 30 us against 20 us prints 1.50x, and above 1 means VyrJson is faster.
        std::printf("%-22s %14.2f %14.2f %12s   %.2fx  %.2fx\n", c.name.c_str(), aw / c.units * 1e6, bw / c.units * 1e6, "",
                    bw / aw, bc / ac);
    }
    const double read = Median(readOnly.wall);
    const double load = Median(cases.back().a.wall);
    // If reading alone takes 50 ms of a 200 ms load, this prints 25%; the rest is mostly parsing
    // and freeing.
    std::printf("\nload/folder10000: listing and reading alone takes %.1f ms, %.0f%% of the VyrJson load (%.1f ms)\n",
                read * 1e3, 100 * read / load, load * 1e3);
    std::printf("free of 10,000 parsed characters: VyrJson %.1f ms = %.1f%% of parsing them (%.1f ms), %.1f%% of the load;\n"
                "                                  RapidJSON %.1f ms = %.1f%% of parsing them (%.1f ms)\n",
                Median(vyrFree) * 1e3, 100 * Median(vyrFree) / Median(vyrParse), Median(vyrParse) * 1e3,
                100 * Median(vyrFree) / load, Median(rapidFree) * 1e3, 100 * Median(rapidFree) / Median(rapidParse),
                Median(rapidParse) * 1e3);
    return 0;
}
