/*
 * Gathers an import's outcome in three lists: parts and dropped paths are each kept once, while
 * every adjustment is kept, repeats included.
 */
#include "app/data/ImportReport.h"

#include <algorithm>
#include <utility>

namespace NoctavisTools {

void ImportReport::BroughtIn(Part part) {
    if (std::find(_broughtIn.begin(), _broughtIn.end(), part) != _broughtIn.end()) return;
    // Inserting in enum order keeps the list sorted, which upper_bound needs.
    _broughtIn.insert(std::upper_bound(_broughtIn.begin(), _broughtIn.end(), part), part);
}

void ImportReport::Dropped(std::string path) {
    if (std::find(_dropped.begin(), _dropped.end(), path) == _dropped.end()) _dropped.push_back(std::move(path));
}

void ImportReport::Adjusted(Change change, std::string field, std::string from, std::string to) {
    _adjusted.push_back({change, std::move(field), std::move(from), std::move(to)});
}

}  // namespace NoctavisTools
