/*
 * Converts colours to "#RRGGBB" text and back. Writing takes the floor of each channel times 255;
 * reading demands seven UTF-16 units, skips the first character and parses three pairs. A wrong
 * length is reported by the return value or a warning, whereas unreadable digits throw
 * FormatError.
 */
#include "vyrspace/json/ColorTool.h"

#include <cmath>
#include <cstdint>

#include "engine/services/Log.h"
#include "vyrspace/json/ConversionError.h"

namespace VyrSpace {

namespace {

// Writes at least two digits: 0.5 gives floor(127.5) = 127, "7F". Values outside 0 to 1 can give
// more: 2.0 gives 510, "1FE", and -0.5 gives -128, "FFFFFF80".
void AppendHex(std::string& out, float channel) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    double scaled = std::floor(static_cast<double>(channel) * 255.0);
    // Out of range channels keep the 32-bit two's complement digits of their floor.
    int32_t n = std::isnan(scaled) || scaled < INT32_MIN || scaled > INT32_MAX ? INT32_MIN : static_cast<int32_t>(scaled);
    uint32_t u = static_cast<uint32_t>(n);
    // Eight digits hold any 32-bit value; they are gathered lowest first and written out in
    // reverse.
    char digits[8];
    int count = 0;
    do {
        digits[count++] = HEX[u & 0xF];
        u >>= 4;
    } while (u != 0);
    if (count < 2) digits[count++] = '0';
    while (count > 0) out += digits[--count];
}

// Counts UTF-16 units of a UTF-8 text (bytes that start a character; four-byte ones twice).
size_t Utf16Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
        if (c >= 0xF0) ++n;
    }
    return n;
}

// Blanks around the digits are dropped, so " A" reads as 10, but a pair of blanks throws. `whole`
// serves only the message.
int HexByte(std::string_view pair, std::string_view whole) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!pair.empty() && space(pair.front())) pair.remove_prefix(1);
    while (!pair.empty() && space(pair.back())) pair.remove_suffix(1);
    int value = 0;
    for (char c : pair) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        // Once -1, the value stays so, whatever digits follow.
        if (digit < 0) value = -1;
        if (value >= 0) value = value * 16 + digit;
    }
    if (pair.empty() || value < 0) throw FormatError("Could not read a hexadecimal byte in " + std::string(whole));
    return value;
}

}  // namespace

// Alpha is not written.
std::string ColorTool::ToHTML(Engine::Color c) {
    std::string out = "#";
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

bool ColorTool::HexaToColor(std::string_view sColorString, Engine::Color& color) {
    // Stays white on a false return and when a pair throws, since the result is assigned only
    // after all three are read.
    color = Engine::Color::White();
    if (Utf16Length(sColorString) != 7) return false;
    // Skip the first character, whatever its length in bytes.
    size_t first = 1;
    while (first < sColorString.size() && (static_cast<unsigned char>(sColorString[first]) & 0xC0) == 0x80) ++first;
    std::string_view rest = sColorString.substr(first);
    // Six bytes are needed for the cuts below; a non-ASCII character among the digits makes more.
    if (rest.size() != 6) throw FormatError("Could not read a hexadecimal byte in " + std::string(sColorString));
    int r = HexByte(rest.substr(0, 2), sColorString);
    int g = HexByte(rest.substr(2, 2), sColorString);
    int b = HexByte(rest.substr(4, 2), sColorString);
    color = {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f};
    return true;
}

// Handles only the wrong length; a FormatError passes through to the caller.
Engine::Color ColorTool::HexaToColor(std::string_view sColorString) {
    Engine::Color color;
    if (HexaToColor(sColorString, color)) return color;
    Engine::Log::Warning("HexaToColor : \"" + std::string(sColorString) + "\" is not a #RRGGBB colour, black is returned");
    return Engine::Color::Black();
}

}  // namespace VyrSpace
