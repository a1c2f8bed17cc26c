#pragma once
// A key list given element by element.

#include "app/data/SOKeys.h"

#include <string>
#include <vector>

namespace NoctavisTools {

class SOCharacteristicData : public SOKeys {
public:
    SOCharacteristicData(std::string name, std::vector<std::string> elements, std::string keysType = {});

    // A new copy on each call: callers may change the list they get.
    std::vector<std::string> GetKeys() const override;

private:
    std::vector<std::string> _elements;
};

}  // namespace NoctavisTools
