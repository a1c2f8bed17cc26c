#pragma once
// The three-level log. Header-only so that std-only targets (vyrjson) can write
// to it without linking the engine.

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Lines go to stderr unless silenced (tests silence it and read the capture).
    static void SetEcho(bool echo) { State().echo = echo; }

    static void Write(LogLevel level, std::string_view text) {
        if (std::vector<LogLine>* held = Held()) {
            held->push_back({level, std::string(text)});
            return;
        }
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (state.capturing) state.captured.push_back({level, std::string(text)});
        if (state.echo) {
            static constexpr const char* PREFIX[] = {"[info] ", "[warning] ", "[error] "};
            std::fprintf(stderr, "%s%.*s\n", PREFIX[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
        }
    }

private:
    friend class LogCapture;
    friend class LogHold;
    struct Shared {
        std::mutex mutex;
        bool echo = true;
        bool capturing = false;
        std::vector<LogLine> captured;
    };
    static Shared& State() {
        static Shared state;
        return state;
    }
    // Where this thread's lines go instead while a LogHold lives on it.
    static std::vector<LogLine>*& Held() {
        static thread_local std::vector<LogLine>* held = nullptr;
        return held;
    }
};

// Keeps the lines this thread writes while it lives, instead of writing them: work done
// on a worker thread hands its lines over, and they are written later (Write) in the
// order a one-thread run would give them.
class LogHold {
public:
    explicit LogHold(std::vector<LogLine>& lines) : _previous(Log::Held()) { Log::Held() = &lines; }
    ~LogHold() { Log::Held() = _previous; }
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    static void Write(const std::vector<LogLine>& lines) {
        for (const LogLine& line : lines) Log::Write(line.level, line.text);
    }

private:
    std::vector<LogLine>* _previous;
};

// Collects every line written while it lives (one capture at a time).
class LogCapture {
public:
    explicit LogCapture(bool echo = false) : _previousEcho(Log::State().echo) {
        auto& state = Log::State();
        std::lock_guard lock(state.mutex);
        state.captured.clear();
        state.capturing = true;
        state.echo = echo;
    }
    ~LogCapture() {
        auto& state = Log::State();
        std::lock_guard lock(state.mutex);
        state.capturing = false;
        state.captured.clear();
        state.echo = _previousEcho;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const {
        auto& state = Log::State();
        std::lock_guard lock(state.mutex);
        return state.captured;
    }
    // Whether a line of that level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    bool Contains(LogLevel level, std::string_view text) const { return Count(text, &level) > 0; }
    size_t Count(std::string_view text, const LogLevel* level = nullptr) const {
        size_t n = 0;
        for (const auto& line : Lines())
            if ((!level || line.level == *level) && line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    void Clear() {
        auto& state = Log::State();
        std::lock_guard lock(state.mutex);
        state.captured.clear();
    }

private:
    bool _previousEcho;
};

}  // namespace Engine
