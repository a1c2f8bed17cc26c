/*
 * Normalises names and finds them in the key tables by linear search, with an empty view when
 * nothing matches.
 */
#include "app/data/SheetKeyTable.h"

#include <cctype>

namespace NoctavisTools::SheetKeyTable {

namespace {

// Lower case, trimmed, without a leading "the ", separators as one space.
std::string ClanComparable(std::string_view name) {
    // A run of separators adds one space and leading ones add none: "The_Banu--Haqim " becomes
    // "the banu haqim", then "banu haqim".
    std::string text;
    for (char c : name) {
        const bool separator = c == ' ' || c == '-' || c == '_' || (c >= '\t' && c <= '\r');
        if (separator) {
            if (!text.empty() && text.back() != ' ') text += ' ';
        } else {
            text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.starts_with("the ")) text.erase(0, 4);
    return text;
}

}  // namespace

std::string NameToKey(std::string_view name) {
    std::string key;
    // The cast matters because toupper is undefined for negative char values. Hyphens stay:
    // "Thin-blood" gives THIN-BLOOD.
    for (char c : name) key += c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::string_view PredatorTypeName(std::string_view key) {
    for (std::string_view name : PREDATOR_TYPES)
        if (NameToKey(name) == key) return name;
    return {};
}

std::string_view ClanKey(std::string_view name) {
    const std::string wanted = ClanComparable(name);
    // Both sides are normalised, so "thin blood" finds "Thin-blood".
    for (const KeyRow& row : CLANS)
        if (ClanComparable(row.foundry) == wanted) return row.ours;
    return {};
}

}  // namespace NoctavisTools::SheetKeyTable
