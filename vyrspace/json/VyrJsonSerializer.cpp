// The writer: compact text exact to the byte, or the tab-indented pretty form.

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/services/Log.h"
#include "vyrspace/json/NumberText.h"
#include "vyrspace/json/VyrJson.h"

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

void AppendUnitEscape(std::string& out, uint32_t unit) {
    static constexpr char HEX[] = "0123456789abcdef";
    char buffer[6] = {'\\', 'u', HEX[(unit >> 12) & 0xF], HEX[(unit >> 8) & 0xF], HEX[(unit >> 4) & 0xF], HEX[unit & 0xF]};
    out.append(buffer, 6);
}

// Decodes the character at p (lead byte >= 0x80); lone surrogates in their
// three-byte form are accepted so that what the reader made writes back.
// Returns the bytes used, 0 for a byte that starts no character.
int DecodeUtf8(const unsigned char* p, const unsigned char* end, uint32_t& cp) {
    auto cont = [&](int i) { return end - p > i && (p[i] & 0xC0) == 0x80; };
    unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF && cont(1)) {
        cp = ((c & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        return 2;
    }
    if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
        cp = ((c & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        return cp >= 0x800 ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        cp = ((c & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
        return cp >= 0x10000 && cp <= 0x10FFFF ? 4 : 0;
    }
    return 0;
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

void VyrJson::Serializer::SerializeValue(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: _builder += "null"; break;
    case Value::Kind::String: SerializeString(value.AsString()); break;
    case Value::Kind::Bool: _builder += value.AsBool() ? "true" : "false"; break;
    case Value::Kind::Array: SerializeArray(*value.GetList()); break;
    case Value::Kind::Object: SerializeObject(*value.GetDictionary()); break;
    default: SerializeOther(value); break;
    }
}

void VyrJson::Serializer::SerializeObject(const Dictionary& dic) {
    if (!_bPretty) {
        _builder += '{';
        bool first = true;
        for (const auto& entry : dic) {
            if (!first) _builder += ',';
            first = false;
            SerializeString(entry.key);
            _builder += ':';
            SerializeValue(entry.value);
        }
        _builder += '}';
        return;
    }
    _builder += '\n';
    AddTabs();
    _builder += "{\n";
    ++_nTabs;
    bool first = true;
    for (const auto& entry : dic) {
        if (!first) _builder += ",\n";
        first = false;
        AddTabs();
        SerializeString(entry.key);
        _builder += ':';
        SerializeValue(entry.value);
    }
    _builder += '\n';
    --_nTabs;
    AddTabs();
    _builder += '}';
}

void VyrJson::Serializer::SerializeArray(const List& list) {
    _builder += '[';
    bool first = true;
    for (const auto& element : list) {
        if (!first) _builder += ',';
        first = false;
        SerializeValue(element);
    }
    _builder += ']';
}

void VyrJson::Serializer::SerializeString(std::string_view text) {
    _builder += '"';
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    auto end = p + text.size();
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && WRITE_PLAIN.plain[*p]) ++p;
        if (p != run) _builder.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (p == end) break;
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            switch (c) {
            case '\b': _builder += "\\b"; break;
            case '\t': _builder += "\\t"; break;
            case '\n': _builder += "\\n"; break;
            case '\f': _builder += "\\f"; break;
            case '\r': _builder += "\\r"; break;
            case '"': _builder += "\\\""; break;
            case '\\': _builder += "\\\\"; break;
            default: AppendUnitEscape(_builder, c); break;
            }
            continue;
        }
        uint32_t cp = 0;
        int n = DecodeUtf8(p, end, cp);
        if (n == 0) {
            AppendUnitEscape(_builder, 0xFFFD);  // a byte that is no UTF-8: the replacement character
            ++p;
            continue;
        }
        p += n;
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            AppendUnitEscape(_builder, 0xD800 + (cp >> 10));
            AppendUnitEscape(_builder, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnitEscape(_builder, cp);
        }
    }
    _builder += '"';
}

void VyrJson::Serializer::SerializeOther(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Float: NumberText::AppendRoundTrip(_builder, FiniteOrWarn(value.AsFloat(), "float")); break;
    case Value::Kind::Double: NumberText::AppendRoundTrip(_builder, FiniteOrWarn(value.AsDouble(), "double")); break;
    case Value::Kind::Int32: NumberText::AppendInteger(_builder, value.AsInt32()); break;
    case Value::Kind::Int64: NumberText::AppendInteger(_builder, value.AsInt64()); break;
    case Value::Kind::UInt64: NumberText::AppendUnsigned(_builder, value.AsUInt64()); break;
    case Value::Kind::Char: {
        char16_t unit = value.AsChar();
        if (unit >= 32 && unit <= 126) {
            SerializeString(std::string(1, static_cast<char>(unit)));
        } else {
            // Written by the unit rule directly: a lone surrogate is a unit too.
            std::string escaped;
            static constexpr std::string_view NAMED[] = {"\\b", "\\t", "\\n", "", "\\f", "\\r"};
            if (unit >= 8 && unit <= 13 && unit != 11)
                escaped = NAMED[unit - 8];
            else
                AppendUnitEscape(escaped, unit);
            _builder += '"';
            _builder += escaped;
            _builder += '"';
        }
        break;
    }
    case Value::Kind::Enum: SerializeString(value.AsString()); break;
    default: _builder += "null"; break;
    }
}

void VyrJson::Serializer::AddTabs() { _builder.append(static_cast<size_t>(_nTabs), '\t'); }

}  // namespace VyrSpace
