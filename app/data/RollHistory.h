#pragma once
// The rolls of this session and the earlier ones, newest first, the last MAX_ROLLS of
// them, kept in one file of their own (History/rolls.json under the data folder).
//
// The list changes at once on the thread that uses it (one thread: the frames'); the
// file follows on a writer thread of its own, which waits BATCH_DELAY for more changes
// and then writes them all in one atomic write, so that a roll never waits for the disk.
// The writer keeps its own copy of the list and is handed each change, so a change never
// waits for a copy of the list either; it runs below the frames' priority. Flush (and the
// destructor) writes what still waits. A file that cannot be read is moved aside, never
// written over: the history then starts empty (and when it cannot even be moved, nothing
// is written until the next start).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "app/data/RollRecord.h"

namespace NoctavisTools {

class RollHistory {
public:
    static constexpr const char* FOLDER = "History";
    static constexpr const char* FILE_NAME = "rolls.json";
    static constexpr const char* DATA_TYPE = "History";
    static constexpr const char* HISTORY_TYPE = "Rolls";
    static constexpr size_t MAX_ROLLS = 500;
    static constexpr std::chrono::milliseconds BATCH_DELAY{300};

    // Reads the history at `path`; a missing file is an empty history.
    explicit RollHistory(std::filesystem::path path);
    ~RollHistory();
    RollHistory(const RollHistory&) = delete;
    RollHistory& operator=(const RollHistory&) = delete;

    // History/rolls.json in the data folder.
    static std::filesystem::path DefaultPath();

    const std::deque<RollRecord>& rolls() const { return _rolls; }

    // Adds the newest roll; the oldest past MAX_ROLLS goes.
    void Add(RollRecord record);
    // Adds a reroll under the newest roll; false (nothing changes) when there is none.
    bool AddReroll(RollRecord::Reroll reroll);
    void Clear();
    // Writes what waits and returns once it is on disk; false when that write failed.
    bool Flush();

private:
    // One change, applied to the list here and to the writer's copy there.
    struct Change {
        enum class Kind { Add, Reroll, Clear } kind;
        RollRecord record;          // Add
        RollRecord::Reroll reroll;  // Reroll
    };
    static void Apply(std::deque<RollRecord>& rolls, const Change& change);

    void Load();
    // Applies the change here and hands it to the writer.
    void Push(Change change);
    void WriterLoop();
    bool Write(const std::deque<RollRecord>& rolls) const;

    const std::filesystem::path _path;
    std::deque<RollRecord> _rolls;
    uint64_t _revision = 0;  // the main thread's, grown by each change
    std::deque<RollRecord> _writerRolls;  // the writer's copy, touched by the writer alone once it runs

    // Shared with the writer.
    std::vector<Change> _pending;
    uint64_t _pendingRevision = 0;  // the revision once _pending is applied
    std::mutex _mutex;
    std::condition_variable _wake;     // a change, a flush or the end
    std::condition_variable _written;  // a write is done
    uint64_t _writtenRevision = 0;
    bool _lastWriteOk = true;
    bool _flushWanted = false;
    bool _stopping = false;
    bool _blocked = false;  // the file could not be read nor moved aside
    std::thread _writer;    // started by the first change
};

}  // namespace NoctavisTools
