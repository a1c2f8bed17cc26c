/*
 * Keeps a key list in memory and hands out a copy of it, in the order the constructor received it.
 */
#include "app/data/SOCharacteristicData.h"

#include <utility>

namespace NoctavisTools {

SOCharacteristicData::SOCharacteristicData(std::string name, std::vector<std::string> elements, std::string keysType)
    : SOKeys(std::move(name), std::move(keysType)), _elements(std::move(elements)) {}

std::vector<std::string> SOCharacteristicData::GetKeys() const { return _elements; }

}  // namespace NoctavisTools
