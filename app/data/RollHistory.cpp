/*
 * Keeps the list of rolls in memory and has a writer thread bring the file up to date. Load fills
 * two equal lists, one for the caller and one for the writer; Push applies a change to the first
 * and queues it, and WriterLoop replays the queue on the second and saves that whole list.
 * Revision numbers tie the two sides together: work waits while the pending revision differs from
 * the written one, and Flush sleeps until the written one reaches the revision it saw. The mutex
 * guards the queue, the revisions shared with the writer and the flags that wake it.
 */
#include "app/data/RollHistory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <exception>
#include <string>
#include <utility>

#include "app/data/DamagedFile.h"
#include "app/data/RecordFields.h"
#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {

namespace {
using Engine::Log;

constexpr int WRITER_NICENESS = 10;

// Far more than MAX_ROLLS rolls of 50 dice with rerolls take.
constexpr uint64_t MAX_FILE_BYTES = 16 * 1024 * 1024;

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The rolls the file holds, newest first; throws when it is not a history of this app.
std::deque<RollRecord> Parse(const std::string& text) {
    const VyrSpace::Value value = VyrSpace::VyrJson::Deserialize(text);
    if (!value.IsDictionary()) throw std::runtime_error("not one JSON object");
    const VyrSpace::Dictionary& dictionary = value.AsDictionary();
    // ReadText gives none for an absent or null label, and none differs from the expected text, so
    // a file without labels is refused too.
    if (RecordFields::ReadText(dictionary, "dataType") != RollHistory::DATA_TYPE ||
        RecordFields::ReadText(dictionary, "historyType") != RollHistory::HISTORY_TYPE)
        throw std::runtime_error("not a roll history of this app");
    const VyrSpace::Value* rolls = dictionary.Find("rolls");
    if (!rolls || !rolls->IsList()) RecordFields::ThrowShape("rolls", "a list");
    std::deque<RollRecord> records;
    for (const VyrSpace::Value& entry : rolls->AsList()) {
        if (!entry.IsDictionary()) RecordFields::ThrowShape("rolls", "a list of dictionaries");
        // The file lists the newest roll first, so the rolls left out past the limit are the
        // oldest. They still have to be dictionaries, but their fields are not read.
        if (records.size() < RollHistory::MAX_ROLLS) records.push_back(RollRecord::FromDictionary(entry.AsDictionary()));
    }
    return records;
}
}  // namespace

RollHistory::RollHistory(std::filesystem::path path) : _path(std::move(path)) { Load(); }

RollHistory::~RollHistory() {
    // The flush comes first so that the writer skips its batch delay. The flag is then set under
    // the mutex, so the writer cannot miss it between testing its condition and going to sleep.
    Flush();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_writer.joinable()) _writer.join();
}

std::filesystem::path RollHistory::DefaultPath() {
    return Engine::Storage::persistentDataPath() / FOLDER / FILE_NAME;
}

void RollHistory::Load() {
    const std::string path = _path.string();
    std::error_code ec;
    if (std::filesystem::is_directory(_path.parent_path(), ec)) Engine::Storage::RemoveTemporaryFiles(_path.parent_path());
    std::string text;
    const Engine::Storage::ReadResult read = Engine::Storage::ReadFile(_path, text, MAX_FILE_BYTES);
    if (read.status == Engine::Storage::ReadStatus::Missing) return;
    std::string reason = read.reason;
    if (read.status == Engine::Storage::ReadStatus::Read) {
        // An empty or blank file holds no rolls to lose, so it counts as an empty history and is
        // not moved aside.
        if (Blank(text)) return;
        try {
            // Parse throws before anything is assigned, so a damaged file leaves both lists empty.
            // After a good read they start equal, as replaying the same changes on each requires.
            _rolls = Parse(text);
            _writerRolls = _rolls;
            Log::Info("Roll history read from : " + path + " (" + std::to_string(_rolls.size()) + " rolls)");
            return;
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    std::string error;
    if (const std::optional<std::string> kept = DamagedFile::MoveAside(path, error)) {
        Log::Error("Could not read file : " + path + " (" + reason + "); the roll history starts empty, the file was kept as : " +
                   *kept);
        return;
    }
    _blocked = true;
    Log::Error("Could not read file : " + path + " (" + reason + "); it could not be moved aside (" + error +
               ") and will not be written over");
}

// Runs twice for a change, once on each list, so the result may depend on nothing but the list and
// the change. Order matters as well: a reroll goes to whichever roll is at the front at that
// moment.
void RollHistory::Apply(std::deque<RollRecord>& rolls, const Change& change) {
    switch (change.kind) {
        case Change::Kind::Add:
            rolls.push_front(change.record);
            while (rolls.size() > MAX_ROLLS) rolls.pop_back();
            return;
        case Change::Kind::Reroll:
            if (!rolls.empty()) rolls.front().rerolls.push_back(change.reroll);
            return;
        case Change::Kind::Clear:
            rolls.clear();
            return;
    }
}

void RollHistory::Add(RollRecord record) { Push({Change::Kind::Add, std::move(record), {}}); }

bool RollHistory::AddReroll(RollRecord::Reroll reroll) {
    // Tested before Push, which would raise the revision and cause a write even though Apply
    // ignores a reroll on an empty list.
    if (_rolls.empty()) return false;
    Push({Change::Kind::Reroll, {}, std::move(reroll)});
    return true;
}

void RollHistory::Clear() { Push({Change::Kind::Clear, {}, {}}); }

void RollHistory::Push(Change change) {
    // Applied before the move below, which empties the change.
    Apply(_rolls, change);
    ++_revision;
    // The list in memory still changes, but no writer is started, so the file stays as it was
    // found.
    if (_blocked) return;
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(change));
        _pendingRevision = _revision;
        if (!_writer.joinable()) _writer = std::thread([this] { WriterLoop(); });
    }
    _wake.notify_all();
}

bool RollHistory::Flush() {
    std::unique_lock lock(_mutex);
    if (_blocked || !_writer.joinable()) return !_blocked;
    const uint64_t wanted = _pendingRevision;
    _flushWanted = true;
    _wake.notify_all();
    _written.wait(lock, [&] { return _writtenRevision >= wanted; });
    return _lastWriteOk;
}

void RollHistory::WriterLoop() {
    // Below the frames: a write may take its time, a frame may not.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), WRITER_NICENESS);
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || _pendingRevision != _writtenRevision; });
        // Stopping alone does not end the loop: changes still queued are written first.
        if (_pendingRevision == _writtenRevision) return;  // stopping with nothing left to write
        // More changes may come: they go into the same write.
        _wake.wait_for(lock, BATCH_DELAY, [&] { return _stopping || _flushWanted; });
        _flushWanted = false;
        // The revision is taken together with the queue under one lock. Three changes made during
        // the delay give one write that moves the written revision from 0 to 3; a change arriving
        // during the write leaves the two unequal, and the loop runs again.
        const uint64_t revision = _pendingRevision;
        std::vector<Change> changes = std::move(_pending);
        _pending.clear();
        lock.unlock();
        // Replaying and writing happen without the lock, so Push does not wait for the disk.
        for (const Change& change : changes) Apply(_writerRolls, change);
        const bool ok = Write(_writerRolls);
        lock.lock();
        // Set after a failed write too, or Flush would wait forever. The changes remain in the
        // writer's list, so the next change's write includes them.
        _writtenRevision = revision;
        _lastWriteOk = ok;
        _written.notify_all();
    }
}

bool RollHistory::Write(const std::deque<RollRecord>& rolls) const {
    VyrSpace::List list;
    list.reserve(rolls.size());
    for (const RollRecord& record : rolls) list.emplace_back(record.ToDictionary());
    VyrSpace::Dictionary dictionary;
    dictionary.Set("dataType", DATA_TYPE);
    dictionary.Set("historyType", HISTORY_TYPE);
    dictionary.Set("rolls", std::move(list));
    return Engine::Storage::WriteFileAtomic(_path, VyrSpace::VyrJson::Serialize(dictionary, false));
}

}  // namespace NoctavisTools
