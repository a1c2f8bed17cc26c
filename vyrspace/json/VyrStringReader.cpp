/*
 * Reads its own copy of a text through one int cursor, which the Read methods, ReadLine and Skip
 * move, while PeekAt and Extract look without moving it. The cursor can be set to any value, so
 * reading methods check or clamp it against _length before they touch the text.
 */
#include "vyrspace/json/VyrStringReader.h"

#include <climits>

#include "engine/services/Log.h"

namespace VyrSpace::Tools::Xml {

namespace {

int LengthOf(size_t n) { return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

}  // namespace

VyrStringReader::VyrStringReader(std::string_view sInput)
    : _content(sInput.substr(0, static_cast<size_t>(LengthOf(sInput.size())))), _length(LengthOf(sInput.size())) {}

VyrStringReader::VyrStringReader(const char* sInput) {
    if (sInput == nullptr) {
        Engine::Log::Warning("StringReader created with null string");
        return;
    }
    _content = sInput;
    _length = LengthOf(_content.size());
}

int VyrStringReader::Clamp(long n) const { return n < 0 ? 0 : (n > _length ? _length : static_cast<int>(n)); }

int VyrStringReader::PeekAt(int nPos) const {
    if (nPos < 0 || nPos >= _length) return -1;
    // The cast keeps bytes from 128 up positive, so none can be mistaken for the -1 that marks the
    // end.
    return static_cast<unsigned char>(_content[static_cast<size_t>(nPos)]);
}

int VyrStringReader::Read() {
    int c = Peek();
    if (c >= 0) ++_pos;
    return c;
}

std::string VyrStringReader::Read(int nChars) {
    int begin = Clamp(_pos);
    // With "hello" and the cursor at 3, a count of 10 returns "lo" and leaves the cursor at 5; a
    // negative count reads nothing.
    int end = Clamp(static_cast<long>(begin) + (nChars < 0 ? 0 : nChars));
    _pos = end;
    return _content.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

std::optional<std::string> VyrStringReader::ReadLine() {
    if (_pos < 0 || _pos >= _length) return std::nullopt;
    int end = _pos;
    while (end < _length && _content[static_cast<size_t>(end)] != '\r' && _content[static_cast<size_t>(end)] != '\n') ++end;
    std::string line = _content.substr(static_cast<size_t>(_pos), static_cast<size_t>(end - _pos));
    while (end < _length && (_content[static_cast<size_t>(end)] == '\r' || _content[static_cast<size_t>(end)] == '\n')) ++end;
    // The whole run of breaks is passed, so "a\r\n\r\nb" gives "a" and then "b".
    _pos = end;
    return line;
}

std::string VyrStringReader::Extract(int nBegin, int nEnd) const {
    int begin = Clamp(nBegin), end = Clamp(nEnd);
    if (end <= begin) return {};
    return _content.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

// A negative count steps back, stopping at 0.
void VyrStringReader::Skip(int nChars) { _pos = Clamp(static_cast<long>(_pos) + nChars); }

void VyrStringReader::Dispose() {
    _content.clear();
    _content.shrink_to_fit();
    _pos = 0;
    _length = 0;
}

}  // namespace VyrSpace::Tools::Xml
