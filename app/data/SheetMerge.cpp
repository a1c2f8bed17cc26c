/*
 * Replays the difference between two exports, baseline and fresh, onto the original's data.
 * MergeAt goes key by key through nested objects and hands lists named in the rules to MergeList,
 * which pairs elements by identity and calls MergeAt for paired objects. The dotted path grows on
 * the way down because the rules find lists by it.
 */
#include "app/data/SheetMerge.h"

#include <unordered_map>

namespace NoctavisTools {

namespace {

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;

void MergeAt(Dictionary& target, const Dictionary& baseline, const Dictionary& fresh, const std::string& path,
             const SheetMerge::Rules& rules);

std::unordered_map<std::string, size_t> IndexOf(const std::vector<std::string>& keys) {
    std::unordered_map<std::string, size_t> index;
    // Empty keys are left out, and of duplicate keys the first position wins.
    for (size_t i = 0; i < keys.size(); ++i)
        if (!keys[i].empty()) index.emplace(keys[i], i);
    return index;
}

// Elements our record manages follow it (kept and merged, removed, or added); the others stay.
List MergeList(const List& target, const List& baseline, const List& fresh, const SheetMerge::ListKeys& keysOf,
               const std::string& path, const SheetMerge::Rules& rules) {
    // keysOf must give one key per element, since keys are read by element position.
    const std::vector<std::string> targetKeys = keysOf(target);
    const auto inBaseline = IndexOf(keysOf(baseline));
    const std::vector<std::string> freshKeys = keysOf(fresh);
    const auto inFresh = IndexOf(freshKeys);
    const auto inTarget = IndexOf(targetKeys);
    List merged;
    for (size_t i = 0; i < target.size(); ++i) {
        // Without a key, or with one the baseline lacks, the element is not ours and is copied
        // unchanged.
        const auto was = targetKeys[i].empty() ? inBaseline.end() : inBaseline.find(targetKeys[i]);
        if (was == inBaseline.end()) {
            merged.push_back(target[i]);
            continue;
        }
        const auto now = inFresh.find(targetKeys[i]);
        // In the baseline but gone from fresh: our record removed it, so it is dropped.
        if (now == inFresh.end()) continue;
        Value element = target[i];
        const Value& before = baseline[was->second];
        const Value& after = fresh[now->second];
        // Objects merge field by field, so fields only the original has survive. A key k inside
        // list "a" gets the path "a[].k", whatever the index.
        if (element.IsDictionary() && before.IsDictionary() && after.IsDictionary())
            MergeAt(element.AsDictionary(), before.AsDictionary(), after.AsDictionary(), path + "[]", rules);
        else if (before != after)
            element = after;
        merged.push_back(std::move(element));
    }
    // New elements go to the end in fresh order. One the baseline had but the target lacks is not
    // brought back.
    for (size_t j = 0; j < fresh.size(); ++j)
        if (!freshKeys[j].empty() && !inBaseline.contains(freshKeys[j]) && !inTarget.contains(freshKeys[j]))
            merged.push_back(fresh[j]);
    return merged;
}

void MergeAt(Dictionary& target, const Dictionary& baseline, const Dictionary& fresh, const std::string& path,
             const SheetMerge::Rules& rules) {
    for (const auto& entry : fresh) {
        const std::string here = path.empty() ? std::string(entry.key) : path + "." + std::string(entry.key);
        const Value* before = baseline.Find(entry.key);
        Value* kept = target.Find(entry.key);
        // With baseline 2 and original 5, a fresh 2 leaves the 5, while a fresh 3 replaces it.
        const bool changed = !before || *before != entry.value;
        if (!kept) {
            if (changed || rules.addMissing) target.Set(entry.key, entry.value);
            continue;
        }
        if (!changed) continue;
        const auto keyed = rules.lists.find(here);
        if (kept->IsDictionary() && before && before->IsDictionary() && entry.value.IsDictionary()) {
            MergeAt(kept->AsDictionary(), before->AsDictionary(), entry.value.AsDictionary(), here, rules);
        } else if (keyed != rules.lists.end() && kept->IsList() && before && before->IsList() && entry.value.IsList()) {
            *kept = MergeList(kept->AsList(), before->AsList(), entry.value.AsList(), keyed->second, here, rules);
        } else {
            *kept = entry.value;
        }
    }
    // Walks the baseline, not the target, so keys that neither export knows are left alone.
    for (const auto& entry : baseline)
        if (!fresh.Contains(entry.key)) target.Remove(entry.key);
}

}  // namespace

void SheetMerge::Merge(Dictionary& original, const Dictionary& baseline, const Dictionary& fresh, const Rules& rules) {
    MergeAt(original, baseline, fresh, {}, rules);
}

}  // namespace NoctavisTools
