// The reader. The whole-text parse runs the reading steps in one loop; the
// stepwise parse runs the same steps from a resumable machine that pauses
// between counted values. Containers are kept on an explicit stack, so
// nesting costs no native stack.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/services/Log.h"
#include "vyrspace/json/TextTools.h"
#include "vyrspace/json/TreeArena.h"
#include "vyrspace/json/VyrJson.h"

namespace VyrSpace {

namespace {

using Token = VyrJson::Parser::Token;

Value& ParserResult() {
    static Value result;
    return result;
}

// Length of the multi-byte UTF-8 white space at p (U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000), else 0.
int MultiByteSpace(const unsigned char* p, const unsigned char* end) {
    if (end - p >= 2 && p[0] == 0xC2 && (p[1] == 0x85 || p[1] == 0xA0)) return 2;
    if (end - p < 3) return 0;
    if (p[0] == 0xE1) return p[1] == 0x9A && p[2] == 0x80 ? 3 : 0;
    if (p[0] == 0xE2) {
        if (p[1] == 0x80) return (p[2] <= 0x8A && p[2] >= 0x80) || p[2] == 0xA8 || p[2] == 0xA9 || p[2] == 0xAF ? 3 : 0;
        return p[1] == 0x81 && p[2] == 0x9F ? 3 : 0;
    }
    if (p[0] == 0xE3) return p[1] == 0x80 && p[2] == 0x80 ? 3 : 0;
    return 0;
}

// Length of the valid UTF-8 sequence at p (lead byte >= 0x80), else 0.
int Utf8Length(const unsigned char* p, const unsigned char* end) {
    auto cont = [&](int i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return end - p > i && p[i] >= lo && p[i] <= hi;
    };
    unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// Where a string with escapes is decoded, kept from string to string; a very
// long one's buffer goes back to the heap once the text is read.
thread_local std::string t_decoded;
void ReleaseLargeBuffer() {
    if (t_decoded.size() > 65536) std::string().swap(t_decoded);
}

// Bytes a string copies as they are: everything but the quote, the backslash
// and the start of a multi-byte character.
struct PlainTable {
    bool plain[256];
    constexpr PlainTable() : plain() {
        for (int c = 0; c < 256; ++c) plain[c] = c != '"' && c != '\\' && c < 0x80;
    }
};
constexpr PlainTable STRING_PLAIN;

// Character classes of the reader: 0 word character, 1 ASCII white space,
// 2 a break mark ({}[],:"), 3 a byte that may start multi-byte white space.
struct ClassTable {
    unsigned char kind[256];
    constexpr ClassTable() : kind() {
        for (int c = '\t'; c <= '\r'; ++c) kind[c] = 1;
        kind[static_cast<int>(' ')] = 1;
        for (char c : {'{', '}', '[', ']', ',', ':', '"'}) kind[static_cast<unsigned char>(c)] = 2;
        for (int c : {0xC2, 0xE1, 0xE2, 0xE3}) kind[c] = 3;
    }
};
constexpr ClassTable CLASS;

// The token a byte starts: marks and closing brackets are single bytes (a comma
// and a closing bracket are taken at once), numbers and strings are read from
// their first byte on, anything else starts a word.
struct TokenTable {
    Token token[256];
    unsigned char consumed[256];
    bool isWord[256];
    constexpr TokenTable() : token(), consumed(), isWord() {
        for (int c = 0; c < 256; ++c) {
            token[c] = Token::NONE;
            isWord[c] = true;
        }
        auto set = [&](char c, Token t, bool takes) {
            token[static_cast<unsigned char>(c)] = t;
            consumed[static_cast<unsigned char>(c)] = takes ? 1 : 0;
            isWord[static_cast<unsigned char>(c)] = false;
        };
        set('"', Token::STRING, false);
        set(',', Token::COMMA, true);
        set('-', Token::NUMBER, false);
        for (char c = '0'; c <= '9'; ++c) set(c, Token::NUMBER, false);
        set(':', Token::COLON, false);
        set('[', Token::SQUARED_OPEN, false);
        set(']', Token::SQUARED_CLOSE, true);
        set('{', Token::CURLY_OPEN, false);
        set('}', Token::CURLY_CLOSE, true);
    }
};
constexpr TokenTable TOKENS;

// The first byte from p on that is a quote, a backslash or >= 0x80, sixteen
// bytes at a time where the processor compares them at once, else eight: the
// lowest flagged byte of a word is exact, later ones may be false alarms, so
// only the lowest is taken.
[[gnu::always_inline]] inline const unsigned char* NextSpecial(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // A byte >= 0x80 has its top bit set already, as has every equal byte.
        const __m128i hits = _mm_or_si128(bytes, _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits))) return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t ONES = 0x0101010101010101ull, HIGH = 0x8080808080808080ull;
        auto hasZero = [](uint64_t v) { return (v - ONES) & ~v & HIGH; };
        while (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            uint64_t flagged = (w & HIGH) | hasZero(w ^ (ONES * '"')) | hasZero(w ^ (ONES * '\\'));
            if (flagged) return p + std::countr_zero(flagged) / 8;
            p += 8;
        }
    }
    while (p < end && STRING_PLAIN.plain[*p]) ++p;
    return p;
}

int HexDigit(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The reading shared by the whole-text parse and the stepwise one: the cursor
// over the text, the open containers, and the values waiting to go into them.
// Both parses take the same steps, so they give the same value by construction.
struct Reader {
    // An open container. Its elements or members wait on the shared stacks
    // from `start` on and move into the container, sized once, when it closes.
    struct Frame {
        bool isObject;
        size_t start;
    };

    explicit Reader(std::string_view text) { SetText(text); }

    void SetText(std::string_view text) {
        p = reinterpret_cast<const unsigned char*>(text.data());
        input = p;
        end = p + text.size();
        if (end - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) p += 3;  // byte-order mark
    }

    bool Done() const { return stack.empty(); }

    // One token inside the innermost container. True when a member's name and
    // colon were read: the member's value begins next.
    bool StepContainer() {
        Frame& frame = stack.back();
        if (frame.isObject && PlainMember()) return true;
        Token token = ReadToken();
        while (token == Token::COMMA) token = ReadToken();  // separators, however many
        if (!frame.isObject) {
            switch (token) {
            case Token::NONE:
            case Token::COLON: Fail(); return false;  // a colon has no place in an array
            case Token::SQUARED_CLOSE: Finish(); return false;
            default: BeginByToken(token); return false;
            }
        }
        switch (token) {
        case Token::NONE: Fail(); return false;
        case Token::CURLY_CLOSE: Finish(); return false;
        default: break;
        }
        // The name is read from here whatever the token was.
        Dictionary::Entry& member = members.emplace_back();
        std::string_view name;
        if (!ParseString(name)) {
            if (badEscape)
                Abandon();
            else
                Fail();
            return false;
        }
        member.key.AssignWithin(name.data(), name.size(), ReadableEnd(name));
        if (ReadToken() != Token::COLON) {
            Fail();
            return false;
        }
        ++p;  // the colon
        return true;
    }

    // The usual member of a compact text, taken at once: a name of plain
    // characters right after the brace or a comma, then the colon. Read by the
    // steps below, it would give the same member.
    bool PlainMember() {
        const unsigned char* q = p;
        if (q == end) return false;
        q += *q == ',';  // after the brace or a comma alike, with no branch to guess
        if (q == end || *q != '"') return false;
        const unsigned char* name = q + 1;
        const unsigned char* close = NextSpecial(name, end);
        if (end - close < 2 || close[0] != '"' || close[1] != ':') return false;
        members.emplace_back().key.AssignWithin(reinterpret_cast<const char*>(name), static_cast<size_t>(close - name),
                                                reinterpret_cast<const char*>(end));
        p = close + 2;
        return true;
    }

    void BeginByToken(Token token) {
        switch (token) {
        case Token::CURLY_OPEN:
        case Token::SQUARED_OPEN: {
            if (stack.size() >= static_cast<size_t>(VyrJson::MAX_DEPTH)) {
                SkipContainer();
                Place();
                return;
            }
            ++p;
            bool isObject = token == Token::CURLY_OPEN;
            stack.push_back({isObject, isObject ? members.size() : elements.size()});
            return;
        }
        case Token::STRING: {
            std::string_view text;
            if (!ParseString(text)) {
                if (badEscape)
                    Abandon();
                else
                    Place();
                return;
            }
            // Made in its place, the text is copied once.
            TreeText copy;
            copy.AssignWithin(text.data(), text.size(), ReadableEnd(text));
            Value& place = Place();
            std::destroy_at(&place);
            std::construct_at(&place, std::move(copy));
            return;
        }
        case Token::NUMBER: Place() = ParseNumber(); return;
        case Token::TRUE: Place() = Value(true); return;
        case Token::FALSE: Place() = Value(false); return;
        default: Place(); return;
        }
    }

    // Where the value being read goes, still null: the root, the member whose
    // name was just read, or a new element.
    Value& Place() {
        if (stack.empty()) return root;
        if (stack.back().isObject) return members.back().value;
        return elements.emplace_back();
    }

    // A closed container made right in its place, still null, rather than
    // moved there from a value of its own.
    template <class Container>
    void Emplace(Container&& container) {
        Value& place = Place();
        std::destroy_at(&place);
        std::construct_at(&place, std::forward<Container>(container));
    }

    void Finish() {
        Frame frame = stack.back();
        stack.pop_back();
        if (frame.isObject) {
            Dictionary dic;
            dic.SetAll(members.data() + frame.start, members.data() + members.size());
            members.resize(frame.start);
            Emplace(std::move(dic));
        } else {
            auto first = elements.begin() + static_cast<std::ptrdiff_t>(frame.start);
            List list(std::make_move_iterator(first), std::make_move_iterator(elements.end()));
            elements.erase(first, elements.end());
            Emplace(std::move(list));
        }
    }

    void Fail() {
        Frame frame = stack.back();
        stack.pop_back();
        if (frame.isObject)
            members.resize(frame.start);
        else
            elements.resize(frame.start);
        Place();
    }

    // A bad \u escape spoils the whole text: the root is null, whatever was
    // read and wherever the escape stood.
    void Abandon() {
        stack.clear();
        elements.clear();
        members.clear();
        root = Value();
    }

    // Passes over a container too deep to read, brackets and braces alike.
    void SkipContainer() {
        int64_t depth = 0;
        while (p < end) {
            unsigned char c = *p++;
            if (c == '"') {
                while (p < end && *p != '"') p += (*p == '\\' && end - p > 1) ? 2 : 1;
                if (p < end) ++p;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                return;
            }
        }
    }

    void EatWhitespaces() {
        while (p < end) {
            unsigned char kind = CLASS.kind[*p];
            if (kind == 1) {
                ++p;
            } else if (kind == 3) {
                int n = MultiByteSpace(p, end);
                if (n == 0) return;
                p += n;
            } else {
                return;
            }
        }
    }

    bool IsWordBreak(const unsigned char* at) const {
        unsigned char kind = CLASS.kind[*at];
        return kind == 1 || kind == 2 || (kind == 3 && MultiByteSpace(at, end) != 0);
    }

    std::string_view ReadWord() {
        const unsigned char* begin = p;
        while (p < end && !IsWordBreak(p)) ++p;
        return {reinterpret_cast<const char*>(begin), static_cast<size_t>(p - begin)};
    }

    Token ReadToken() {
        EatWhitespaces();
        if (p == end) return Token::NONE;
        const unsigned char c = *p;
        if (TOKENS.isWord[c]) return ReadWordToken();
        p += TOKENS.consumed[c];
        return TOKENS.token[c];
    }

    Token ReadWordToken() {
        std::string_view word = ReadWord();
        if (word == "false") return Token::FALSE;
        if (word == "true") return Token::TRUE;
        if (word == "null") return Token::NULL_TOKEN;
        return Token::NONE;
    }

    // Writes one UTF-16 unit at `at` in the decoded text; a low surrogate right
    // after a high one joins it. Returns the new end of the decoded text.
    size_t PutUnit(char* text, size_t at, uint32_t unit) {
        if (unit >= 0xDC00 && unit <= 0xDFFF && pendingHigh != 0 && at == pendingHighEnd) {
            uint32_t cp = 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00);
            pendingHigh = 0;
            return at - 3 + TextTools::EncodeUtf8(text + at - 3, cp);
        }
        at += TextTools::EncodeUtf8(text + at, unit);  // a lone surrogate keeps its three-byte form
        pendingHigh = unit >= 0xD800 && unit <= 0xDBFF ? unit : 0;
        pendingHighEnd = at;
        return at;
    }

    // From the current character (taken as the opening quote) to the closing
    // quote or the end of input. False for a bad \u escape (badEscape is then
    // set) or invalid UTF-8; the text read is then of no use. The text is seen
    // in place when it holds no escape, else decoded into a buffer kept from
    // string to string: either way `out` holds until the next string is read.
    bool ParseString(std::string_view& out) {
        const unsigned char* q = p;
        const unsigned char* const stop = end;
        bool ok = true;
        if (q < stop) {
            int n = *q >= 0x80 ? Utf8Length(q, stop) : 1;
            q += n > 0 ? n : 1;
        }
        const unsigned char* run = q;
        for (;;) {
            q = NextSpecial(q, stop);
            if (q == stop || *q == '"') {
                out = {reinterpret_cast<const char*>(run), static_cast<size_t>(q - run)};
                p = q == stop ? q : q + 1;
                return ok;
            }
            if (*q == '\\') break;
            int n = Utf8Length(q, stop);
            if (n == 0) ok = false;
            q += n > 0 ? n : 1;
        }
        // Decoded, the text is never longer than it is in the input.
        std::string& decoded = t_decoded;
        pendingHigh = 0;
        size_t at = 0;
        auto room = [&](size_t bytes) {
            if (decoded.size() - at < bytes) decoded.resize(std::max(decoded.size() * 2, at + bytes));
        };
        auto flush = [&] {
            const size_t n = static_cast<size_t>(q - run);
            room(n);
            std::memcpy(decoded.data() + at, run, n);
            at += n;
        };
        for (;;) {
            q = NextSpecial(q, stop);
            if (q == stop) {
                flush();
                break;
            }
            unsigned char c = *q;
            if (c >= 0x80) {
                int n = Utf8Length(q, stop);
                if (n == 0) ok = false;
                q += n > 0 ? n : 1;
                continue;
            }
            flush();
            ++q;
            if (c == '"' || q == stop) break;  // the closing quote, or a backslash that ends the input
            room(4);
            char* text = decoded.data();
            unsigned char e = *q++;
            switch (e) {
            case '"': case '/': case '\\': text[at++] = static_cast<char>(e); break;
            case 'b': text[at++] = '\b'; break;
            case 'f': text[at++] = '\f'; break;
            case 'n': text[at++] = '\n'; break;
            case 'r': text[at++] = '\r'; break;
            case 't': text[at++] = '\t'; break;
            case 'u': {
                uint32_t unit = 0;
                for (int i = 0; i < 4; ++i) {
                    int digit = q < stop ? HexDigit(*q++) : -1;
                    if (digit < 0) {
                        ok = false;
                        badEscape = true;
                    }
                    unit = unit * 16 + static_cast<uint32_t>(digit < 0 ? 0 : digit);
                }
                if (ok) at = PutUnit(text, at, unit);
                break;
            }
            default: break;  // an unknown escape is dropped with its backslash
            }
            run = q;
        }
        p = q;
        out = {decoded.data(), at};
        return ok;
    }

    // The word has no white space, group separator or plus sign at its start,
    // so the invariant rules come down to what from_chars reads: an optional
    // minus, digits, the point, digits, an exponent. Anything else is 0.
    Value ParseNumber() {
        // Most numbers are plain integers or short decimals: read their digits
        // straight away. A decimal of at most 2^53 over a power of ten up to
        // 10^22 is one exact division, rounded as from_chars rounds.
        {
            static constexpr double POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const unsigned char* q = p;
            bool negative = *q == '-';
            if (negative) ++q;
            const unsigned char* digits = q;
            uint64_t magnitude = 0;
            while (q < end && q - digits < 19 && *q >= '0' && *q <= '9') magnitude = magnitude * 10 + (*q++ - '0');
            const ptrdiff_t whole = q - digits;
            if (whole > 0 && whole <= 18 && (q == end || IsWordBreak(q))) {
                p = q;
                return Value(negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude));
            }
            if (whole > 0 && q < end && *q == '.') {
                const unsigned char* fraction = ++q;
                while (q < end && q - digits < 20 && *q >= '0' && *q <= '9') magnitude = magnitude * 10 + (*q++ - '0');
                const ptrdiff_t places = q - fraction;
                if ((q == end || IsWordBreak(q)) && magnitude <= (uint64_t{1} << 53) && places <= 22) {
                    p = q;
                    const double value = static_cast<double>(magnitude) / POW10[places];
                    return Value(negative ? -value : value);
                }
            }
        }
        std::string_view word = ReadWord();
        const char* first = word.data();
        const char* last = first + word.size();
        if (word.find('.') == std::string_view::npos) {
            bool negative = *first == '-';
            const char* digits = first + (negative ? 1 : 0);
            if (digits == last) return Value(0LL);
            uint64_t magnitude = 0;
            for (const char* d = digits; d < last; ++d) {
                unsigned digit = static_cast<unsigned char>(*d) - '0';
                if (digit > 9 || magnitude > (UINT64_MAX - digit) / 10) return Value(0LL);
                magnitude = magnitude * 10 + digit;
            }
            if (magnitude > (negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX})) return Value(0LL);
            return Value(negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude));
        }
        double value = 0;
        auto read = std::from_chars(first, last, value);
        if (read.ec != std::errc() || read.ptr != last) return Value(0.0);  // malformed, or beyond the double range
        return Value(value);
    }

    // Where a text that ParseString gave may be read up to: the input's end, or
    // the end of the buffer it was decoded into.
    const char* ReadableEnd(std::string_view text) const {
        const auto* at = reinterpret_cast<const unsigned char*>(text.data());
        if (at >= input && at <= end) return reinterpret_cast<const char*>(end);
        return t_decoded.data() + t_decoded.size();
    }

    const unsigned char* input = nullptr;  // where the text starts
    const unsigned char* p = nullptr;
    const unsigned char* end = nullptr;
    std::vector<Frame> stack;
    std::vector<Value> elements;
    std::vector<Dictionary::Entry> members;
    Value root;
    uint32_t pendingHigh = 0;
    size_t pendingHighEnd = 0;
    bool badEscape = false;

    // The whole-text parse borrows the stacks of the previous one on its
    // thread, so that many small files do not grow them anew each time.
    struct Spare {
        std::vector<Frame> stack;
        std::vector<Value> elements;
        std::vector<Dictionary::Entry> members;
    };
    static constexpr size_t SPARE_LIMIT = 4096;  // larger stacks are given back to the heap
    void Borrow(Spare& spare) {
        stack.swap(spare.stack);
        elements.swap(spare.elements);
        members.swap(spare.members);
    }
    void GiveBack(Spare& spare) {
        ReleaseLargeBuffer();
        stack.clear();  // every container is closed by now
        elements.clear();
        members.clear();
        if (elements.capacity() <= SPARE_LIMIT && members.capacity() <= SPARE_LIMIT) Borrow(spare);
    }
};

// A parsed record takes about 3.4 bytes of storage (containers and long texts)
// per byte of text; its first chunk holds this many, so the tree fits in it.
constexpr size_t TREE_BYTES_PER_TEXT_BYTE = 5;

}  // namespace

// The stepwise parse: the same steps as the whole-text one, cut into cycles.
struct VyrJson::Routine::Machine {
    enum class Phase { Start, BeginValue, InContainer, Done };

    Machine(std::string text, int cycle_, int64_t counter_)
        : ownedText(std::move(text)), reader(ownedText), cycle(cycle_ < 1 ? 1 : cycle_), counter(counter_) {
        if (cycle_ < 1) Engine::Log::Warning("ParseASync : cycle " + std::to_string(cycle_) + " taken as 1");
    }

    // Runs until a pause (true) or the end of the root value (false).
    bool Run() {
        for (;;) {
            switch (phase) {
            case Phase::Start:
                phase = Phase::BeginValue;
                if (ReportCount()) return true;
                break;
            case Phase::BeginValue:
                reader.BeginByToken(reader.ReadToken());
                phase = reader.Done() ? Phase::Done : Phase::InContainer;
                break;
            case Phase::InContainer:
                if (reader.StepContainer()) {
                    phase = Phase::BeginValue;
                    if (ReportCount()) return true;
                } else if (reader.Done()) {
                    phase = Phase::Done;
                }
                break;
            case Phase::Done: ReleaseLargeBuffer(); return false;
            }
        }
    }

    bool ReportCount() { return ++counter % cycle == 0; }

    std::string ownedText;  // the stepwise parse keeps its own copy of the text
    Reader reader;
    Phase phase = Phase::Start;
    int cycle;
    int64_t counter;
};

Value VyrJson::Parser::Parse(std::string_view sJSON) {
    thread_local Reader::Spare spare;
    Reader reader(sJSON);
    reader.Borrow(spare);
    {
        TreeArena::Scope arena(sJSON.size() * TREE_BYTES_PER_TEXT_BYTE);
        reader.BeginByToken(reader.ReadToken());
        while (!reader.Done())
            if (reader.StepContainer()) reader.BeginByToken(reader.ReadToken());
        // What was read and dropped again (a repeated name, a container that
        // failed) is freed already: all that is left of the scope is the tree.
        arena.Seal(reader.root);
    }
    reader.GiveBack(spare);
    return std::move(reader.root);
}

VyrJson::Routine VyrJson::Parser::ParseASync(std::string sJSON, int cycle, int counter) {
    return Routine(std::make_unique<Routine::Machine>(std::move(sJSON), cycle, counter), false);
}

const Value& VyrJson::Parser::result() { return ParserResult(); }

// ---- Routine ----

namespace {

Value& DeserializeResult() {
    static Value result;
    return result;
}

}  // namespace

VyrJson::Routine::Routine(std::unique_ptr<Machine> machine, bool fillsVyrJsonResult)
    : _machine(std::move(machine)), _fillsVyrJsonResult(fillsVyrJsonResult) {}
VyrJson::Routine::Routine(Routine&&) noexcept = default;
VyrJson::Routine& VyrJson::Routine::operator=(Routine&&) noexcept = default;
VyrJson::Routine::~Routine() = default;

bool VyrJson::Routine::MoveNext() {
    if (_done) return false;
    if (!_started) {
        _started = true;
        if (_fillsVyrJsonResult) DeserializeResult() = Value();
        if (_machine) ParserResult() = Value();
    }
    if (_machine && _machine->Run()) return true;
    if (_machine) {
        ParserResult() = std::move(_machine->reader.root);
        if (_fillsVyrJsonResult) DeserializeResult() = ParserResult();
        _machine.reset();
    }
    _done = true;
    return false;
}

Value VyrJson::Deserialize(std::string_view sJSON) {
    if (sJSON.empty()) return Value();
    return Parser::Parse(sJSON);
}

VyrJson::Routine VyrJson::DeserializeASync(std::string sJSON, int cycle) {
    if (sJSON.empty()) return Routine(nullptr, true);
    Routine routine = Parser::ParseASync(std::move(sJSON), cycle, 0);
    routine._fillsVyrJsonResult = true;
    return routine;
}

const Value& VyrJson::result() { return DeserializeResult(); }

}  // namespace VyrSpace
