#include "engine/services/Unicode.h"

#include <glib.h>

namespace Engine {

namespace {

// The general category of a code point; a negative or out-of-range one counts as unassigned.
GUnicodeType TypeOf(int32_t c) {
    return c >= 0 && c <= 0x10FFFF ? g_unichar_type(static_cast<gunichar>(c)) : G_UNICODE_UNASSIGNED;
}

}  // namespace

// Well-formed UTF-8 as the Unicode standard's table 3-7 has it: the range of the second
// byte depends on the first; an ill-formed sequence takes its longest well-formed start
// (at least one byte), as the standard advises decoders.
Unicode::CodePoint Unicode::Next(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    int32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, value = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, value = lead & 0x0F, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, value = lead & 0x07, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return {-1, 1};
    for (size_t i = 1; i < length; ++i) {
        if (at + i >= text.size() || byte(i) < low || byte(i) > high) return {-1, i};
        value = (value << 6) | (byte(i) & 0x3F);
        low = 0x80, high = 0xBF;
    }
    return {value, length};
}

bool Unicode::IsWhiteSpace(int32_t c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const GUnicodeType type = TypeOf(c);
    return type == G_UNICODE_SPACE_SEPARATOR || type == G_UNICODE_LINE_SEPARATOR || type == G_UNICODE_PARAGRAPH_SEPARATOR;
}

bool Unicode::IsLetter(int32_t c) {
    switch (TypeOf(c)) {
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER: return true;
    default: return false;
    }
}

bool Unicode::IsDecimalDigit(int32_t c) { return TypeOf(c) == G_UNICODE_DECIMAL_NUMBER; }

bool Unicode::IsNumber(int32_t c) {
    const GUnicodeType type = TypeOf(c);
    return type == G_UNICODE_DECIMAL_NUMBER || type == G_UNICODE_LETTER_NUMBER || type == G_UNICODE_OTHER_NUMBER;
}

}  // namespace Engine
