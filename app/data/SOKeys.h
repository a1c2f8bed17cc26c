#pragma once
// A key list asset. Its asset name is its list type (the list named "CLANS" holds
// the clan keys).

#include <string>
#include <utility>
#include <vector>

namespace NoctavisTools {

class SOKeys {
public:
    virtual ~SOKeys() = default;

    const std::string& name() const { return _name; }
    // The list's keys, in display order.
    virtual std::vector<std::string> GetKeys() const = 0;

protected:
    explicit SOKeys(std::string name, std::string keysType = {})
        : _name(std::move(name)), _keysType(std::move(keysType)) {}

    std::string _name;
    std::string _keysType;  // a designer's note; not read by the code
};

}  // namespace NoctavisTools
