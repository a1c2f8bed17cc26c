/*
 * Turns a text script into a list of steps and plays them on a headless backend. Parse reads the
 * whole script before anything is played, so a mistake in the last line means that no step runs at
 * all. Run then takes the steps in order and does not check their values again, which makes Parse
 * the one place where ranges are enforced.
 */
#include "app/shell/HeadlessScript.h"

#include <charconv>
#include <string>

#include "engine/core/KeyCode.h"
#include "engine/draw/Canvas.h"

namespace NoctavisTools {

namespace {

constexpr int MAX_WAIT = 100000;

// A carriage return is dropped at the end only, so a script saved with Windows line ends reads the
// same as one without.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The next blank-separated word; removed from `text`.
std::string_view NextWord(std::string_view& text) {
    text = Trim(text);
    const size_t end = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, end);
    // The rest is trimmed too, so it is empty exactly when no further word follows. The
    // `line.empty()` checks in Parse need this to refuse surplus words.
    text = end == std::string_view::npos ? std::string_view{} : Trim(text.substr(end));
    return word;
}

// The whole word has to be the number: "12px" stops at the "p" and is refused, as are an empty
// word and a value too large for T.
template <class T>
bool ParseNumber(std::string_view word, T& value) {
    if (word.empty()) return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

}  // namespace

std::optional<HeadlessScript> HeadlessScript::Parse(std::string_view source, std::string& error) {
    HeadlessScript script;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= source.size()) {
        const size_t end = source.find('\n', start);
        std::string_view line = Trim(source.substr(start, end == std::string_view::npos ? end : end - start));
        // After the last line `start` is set one past the size, which ends the loop; stopping at
        // the size itself would repeat forever on a source without a final break.
        start = end == std::string_view::npos ? source.size() + 1 : end + 1;
        // Counted before blank lines and '#' lines are skipped, so the number in an error matches
        // the line in an editor.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const std::string_view command = NextWord(line);
        Step step;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        if (command == "tap") {
            step.kind = Step::Kind::Tap;
            // The checks run from left to right, so X is taken off the line before Y. "tap 10 20
            // 30" leaves "30" behind and is refused.
            if (!ParseNumber(NextWord(line), step.x) || !ParseNumber(NextWord(line), step.y) || !line.empty())
                return fail("tap needs two numbers, X and Y");
        } else if (command == "key") {
            step.kind = Step::Kind::Key;
            if (!ParseNumber(NextWord(line), step.number) || step.number < 0 || !line.empty())
                return fail("key needs one key code");
        } else if (command == "text") {
            // Blanks between the words are kept, and a bare "text" gives an empty string without
            // an error, unlike drop and png.
            step.kind = Step::Kind::Text;
            step.text = std::string(line);
        } else if (command == "drop") {
            step.kind = Step::Kind::Drop;
            step.text = std::string(line);
            if (step.text.empty()) return fail("drop needs a file name");
        } else if (command == "wait") {
            step.kind = Step::Kind::Wait;
            if (!ParseNumber(NextWord(line), step.number) || step.number < 0 || step.number > MAX_WAIT || !line.empty())
                return fail("wait needs a frame count from 0 to " + std::to_string(MAX_WAIT));
        } else if (command == "png") {
            step.kind = Step::Kind::Png;
            step.text = std::string(line);
            if (step.text.empty()) return fail("png needs a file name");
        } else {
            return fail("unknown step '" + std::string(command) + "'");
        }
        script._steps.push_back(std::move(step));
    }
    return script;
}

bool HeadlessScript::Run(Engine::HeadlessBackend& backend) const {
    bool written = true;
    for (const Step& step : _steps) {
        switch (step.kind) {
            case Step::Kind::Tap: backend.Tap({step.x, step.y}); break;
            case Step::Kind::Key: backend.PressKey(static_cast<Engine::KeyCode>(step.number)); break;
            case Step::Kind::Text: backend.TypeText(step.text); break;
            case Step::Kind::Drop: backend.DropFile(step.text); break;
            case Step::Kind::Wait: backend.RunFrames(step.number); break;
            case Step::Kind::Png:
                backend.CaptureFrame();
                // WritePng stands left of `&&`, so later pictures are still written after one has
                // failed, while the result stays false.
                written = Engine::WritePng(backend.frame(), step.text) && written;
                break;
        }
    }
    return written;
}

}  // namespace NoctavisTools
