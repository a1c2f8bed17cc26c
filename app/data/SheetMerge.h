#pragma once
// The three-way merge that makes an export to a sheet's original format lossless: what our
// record changed since the import (the difference between the export of the record now and
// the export of the record as it was imported) is written into the original file's data,
// and everything else of the original stays as it was.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vyrspace/json/Value.h"

namespace NoctavisTools {

class SheetMerge {
public:
    // The identity of each element of a list, by position; "" for an element our record does
    // not manage, which is always kept.
    using ListKeys = std::function<std::vector<std::string>(const VyrSpace::List&)>;

    struct Rules {
        std::map<std::string, ListKeys> lists;  // by dotted path; other lists are replaced whole
        // Keys the fresh export has and the original lacks are added even when unchanged
        // (a tool that requires every key of its current schema).
        bool addMissing = false;
    };

    static void Merge(VyrSpace::Dictionary& original, const VyrSpace::Dictionary& baseline,
                      const VyrSpace::Dictionary& fresh, const Rules& rules);
};

}  // namespace NoctavisTools
