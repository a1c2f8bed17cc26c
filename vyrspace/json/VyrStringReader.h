#pragma once
// A character cursor over a string. Positions and counts are in bytes of the
// UTF-8 text; Peek and Read give one byte (0..255) or -1 at the end.

#include <optional>
#include <string>
#include <string_view>

namespace VyrSpace::Tools::Xml {

class VyrStringReader {
public:
    explicit VyrStringReader(std::string_view sInput);
    // A null text logs "StringReader created with null string" and reads as empty.
    explicit VyrStringReader(const char* sInput);

    int Position() const { return _pos; }
    void SetPosition(int nPos) { _pos = nPos; }  // unchecked; reads out of range give the end
    int Length() const { return _length; }

    int PeekAt(int nPos) const;
    int Peek() const { return PeekAt(_pos); }
    int Read();
    // Up to nChars bytes from the cursor; the cursor moves past them.
    std::string Read(int nChars);
    // The next non-empty line without its CR / LF run; nullopt at the end.
    std::optional<std::string> ReadLine();
    std::string Extract(int nBegin, int nEnd) const;
    void Skip(int nChars);
    bool IsEOF() const { return _pos >= _length; }
    void Dispose();

private:
    int Clamp(long n) const;

    std::string _content;
    int _pos = 0;
    int _length = 0;
};

}  // namespace VyrSpace::Tools::Xml
