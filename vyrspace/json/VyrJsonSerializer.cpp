// The writer: compact text exact to the byte, or the tab-indented pretty form.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/services/Log.h"
#include "vyrspace/json/NumberText.h"
#include "vyrspace/json/TextTools.h"
#include "vyrspace/json/VyrJson.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace VyrSpace {

namespace {

// Bytes written as they are: 32..126 but the quote and the backslash.
struct PlainTable {
    bool plain[256];
    constexpr PlainTable() : plain() {
        for (int c = 32; c <= 126; ++c) plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainTable WRITE_PLAIN;

// Copies the bytes from p on that are written as they are, up to the first one
// that must be escaped or the end, sixteen bytes at a time where the processor
// compares them at once, else eight: the lowest flagged byte of a block is
// exact, later ones may be false alarms. Whole blocks are stored, so `out`
// must have room for all of [p, end); what lies past the run is written over.
void CopyPlain(const unsigned char*& p, const unsigned char* end, char*& out) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20), del = _mm_set1_epi8(0x7F), quote = _mm_set1_epi8('"'),
                  backslash = _mm_set1_epi8('\\');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        // Compared as signed bytes, those >= 0x80 fall below the space too.
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(bytes, space), _mm_cmpeq_epi8(bytes, del)),
                                          _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits))) {
            p += std::countr_zero(mask);
            out += std::countr_zero(mask);
            return;
        }
        p += 16;
        out += 16;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t ONES = 0x0101010101010101ull, HIGH = 0x8080808080808080ull;
        auto hasZero = [](uint64_t v) { return (v - ONES) & ~v & HIGH; };
        auto flags = [&](uint64_t w) {
            return (w & HIGH) | ((w - ONES * 0x20) & ~w & HIGH) | hasZero(w ^ (ONES * 0x7F)) | hasZero(w ^ (ONES * '"')) |
                   hasZero(w ^ (ONES * '\\'));
        };
        while (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            std::memcpy(out, &w, 8);
            if (const uint64_t flagged = flags(w)) {
                p += std::countr_zero(flagged) / 8;
                out += std::countr_zero(flagged) / 8;
                return;
            }
            p += 8;
            out += 8;
        }
        // A short rest, the usual name, is tested at once as two overlapping
        // halves; only a rest that holds something to escape goes byte by byte.
        const size_t rest = static_cast<size_t>(end - p);
        if (rest >= 4) {
            uint32_t first, last;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, end - 4, 4);
            if (!flags(first | uint64_t{last} << 32)) {
                std::memcpy(out, &first, 4);
                std::memcpy(out + rest - 4, &last, 4);
                p = end;
                out += rest;
                return;
            }
        }
    }
    while (p < end && WRITE_PLAIN.plain[*p]) *out++ = static_cast<char>(*p++);
}

// Writes the \u escape of a UTF-16 unit, six bytes, and returns their end.
char* PutUnitEscape(char* out, uint32_t unit) {
    static constexpr char HEX[] = "0123456789abcdef";
    const char buffer[6] = {'\\', 'u', HEX[(unit >> 12) & 0xF], HEX[(unit >> 8) & 0xF], HEX[(unit >> 4) & 0xF], HEX[unit & 0xF]};
    std::memcpy(out, buffer, 6);
    return out + 6;
}

// Writes the escape of a unit below 0x80 or outside the plain range: \" and \\, the short
// names of \b \t \n \f \r, else the \u form; returns its end (at most six bytes).
char* PutEscape(char* out, uint32_t unit) {
    static constexpr char SHORT[] = {'b', 't', 'n', 0, 'f', 'r'};
    if (unit == '"' || unit == '\\') {
        *out++ = '\\';
        *out++ = static_cast<char>(unit);
    } else if (unit >= '\b' && unit <= '\r' && unit != '\v') {
        *out++ = '\\';
        *out++ = SHORT[unit - '\b'];
    } else {
        out = PutUnitEscape(out, unit);
    }
    return out;
}

template <class T>
T FiniteOrWarn(T value, const char* kind) {
    if (std::isfinite(value)) return value;
    T replacement = std::isnan(value) ? T(0) : (value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest());
    std::string text = "VyrJson : non-finite ";
    text += kind;
    text += std::isnan(value) ? " NaN" : (value > 0 ? " Infinity" : " -Infinity");
    text += " written as ";
    NumberText::AppendRoundTrip(text, replacement);
    Engine::Log::Warning(text);
    return replacement;
}

}  // namespace

std::string VyrJson::Serialize(const Value& obj, bool bPretty) { return Serializer::Serialize(obj, bPretty); }

std::string VyrJson::Serializer::Serialize(const Value& obj, bool bPretty) {
    std::string out;
    SerializeTo(out, obj, bPretty);
    return out;
}

void VyrJson::Serializer::SerializeTo(std::string& out, const Value& obj, bool bPretty) {
    Serializer serializer(out, bPretty);
    serializer.SerializeValue(obj);
}

void VyrJson::Serializer::Grow(size_t n) {
    constexpr size_t FIRST_ROOM = 256;
    _builder.resize(std::max({_builder.size() * 2, _at + n, FIRST_ROOM}));
}

void VyrJson::Serializer::Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    _at += text.size();
}

void VyrJson::Serializer::SerializeValue(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: Put("null"); break;
    case Value::Kind::String: SerializeString(value.AsString()); break;
    case Value::Kind::Bool: Put(value.AsBool() ? "true" : "false"); break;
    case Value::Kind::Array: SerializeArray(*value.GetList()); break;
    case Value::Kind::Object: SerializeObject(*value.GetDictionary()); break;
    default: SerializeOther(value); break;
    }
}

void VyrJson::Serializer::SerializeObject(const Dictionary& dic) {
    if (!_bPretty) {
        Put('{');
        bool first = true;
        for (const auto& entry : dic) {
            if (!first) Put(',');
            first = false;
            SerializeString(entry.key);
            Put(':');
            SerializeValue(entry.value);
        }
        Put('}');
        return;
    }
    Put('\n');
    AddTabs();
    Put("{\n");
    ++_nTabs;
    bool first = true;
    for (const auto& entry : dic) {
        if (!first) Put(",\n");
        first = false;
        AddTabs();
        SerializeString(entry.key);
        Put(':');
        SerializeValue(entry.value);
    }
    Put('\n');
    --_nTabs;
    AddTabs();
    Put('}');
}

void VyrJson::Serializer::SerializeArray(const List& list) {
    Put('[');
    bool first = true;
    for (const auto& element : list) {
        if (!first) Put(',');
        first = false;
        SerializeValue(element);
    }
    Put(']');
}

// The room taken ahead always covers the plain rest of the text and the closing
// quote, so only an escape asks for more.
void VyrJson::Serializer::SerializeString(std::string_view text) {
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    auto end = p + text.size();
    char* out = Room(text.size() + 2);
    *out++ = '"';
    // The longest escape: a character beyond U+FFFF, two units.
    constexpr size_t LONGEST_ESCAPE = 12;
    while (p < end) {
        CopyPlain(p, end, out);
        if (p == end) break;
        _at = static_cast<size_t>(out - _builder.data());
        out = Room(static_cast<size_t>(end - p) + LONGEST_ESCAPE + 1);
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            out = PutEscape(out, c);
            continue;
        }
        uint32_t cp = 0;
        int n = TextTools::DecodeUtf8(p, end, cp);
        if (n == 0) {
            out = PutUnitEscape(out, 0xFFFD);  // a byte that is no UTF-8: the replacement character
            ++p;
            continue;
        }
        p += n;
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            out = PutUnitEscape(out, 0xD800 + (cp >> 10));
            out = PutUnitEscape(out, 0xDC00 + (cp & 0x3FF));
        } else {
            out = PutUnitEscape(out, cp);
        }
    }
    *out++ = '"';
    _at = static_cast<size_t>(out - _builder.data());
}

void VyrJson::Serializer::SerializeOther(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Float:
    case Value::Kind::Double: {
        // The round-trip form is laid out in a text of its own, kept from number to number.
        thread_local std::string number;
        number.clear();
        if (value.IsFloat())
            NumberText::AppendRoundTrip(number, FiniteOrWarn(value.AsFloat(), "float"));
        else
            NumberText::AppendRoundTrip(number, FiniteOrWarn(value.AsDouble(), "double"));
        Put(number);
        break;
    }
    case Value::Kind::Int32: PutInteger(value.AsInt32()); break;
    case Value::Kind::Int64: PutInteger(value.AsInt64()); break;
    case Value::Kind::UInt64: PutInteger(value.AsUInt64()); break;
    case Value::Kind::Char: {
        char16_t unit = value.AsChar();
        if (unit >= 32 && unit <= 126) {
            const char c = static_cast<char>(unit);
            SerializeString(std::string_view(&c, 1));
        } else {
            // Written by the unit rule directly: a lone surrogate is a unit too.
            Put('"');
            _at = static_cast<size_t>(PutEscape(Room(6), unit) - _builder.data());
            Put('"');
        }
        break;
    }
    case Value::Kind::Enum: SerializeString(value.AsString()); break;
    default: Put("null"); break;
    }
}

template <class Integer>
void VyrJson::Serializer::PutInteger(Integer value) {
    constexpr size_t LONGEST = 20;  // the digits of 2^64 - 1, or a minus and those of 2^63
    char* out = Room(LONGEST);
    _at = static_cast<size_t>(std::to_chars(out, out + LONGEST, value).ptr - _builder.data());
}

void VyrJson::Serializer::AddTabs() {
    const size_t n = static_cast<size_t>(_nTabs);
    std::memset(Room(n), '\t', n);
    _at += n;
}

}  // namespace VyrSpace
