#pragma once
// The key lists of the game's vocabulary, found by list type.

#include "app/data/SOKeys.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace NoctavisTools {

class SOKeysLibrary {
public:
    explicit SOKeysLibrary(std::vector<std::unique_ptr<SOKeys>> keys);

    // The app's lists: attributes (physical, social, mental), skills in the sheet's
    // three columns, disciplines, human types, clanless types and clans.
    static SOKeysLibrary CreateDefault();

    // The keys of the first list named type, as a new list; an empty list and an
    // error when no list has that name.
    std::vector<std::string> GetKeysOfType(std::string_view type) const;

    const std::vector<std::unique_ptr<SOKeys>>& keys() const { return _keys; }

private:
    std::vector<std::unique_ptr<SOKeys>> _keys;
};

}  // namespace NoctavisTools
