/*
 * Checks a text against the rules of one format and lists what breaks them, each as a path and a
 * reason. Problems looks at encoding and JSON syntax first, then passes the parsed object to the
 * check function of the format, which walks it through a Checker. The Checker's accessors record a
 * problem themselves and hand back null or nothing, so the walk goes on and one run can gather
 * many problems. For our own format the real conversion is tried last, once the field checks have
 * found nothing.
 */
#include "app/data/SheetValidator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <optional>

#include "app/data/CharacterData.h"
#include "app/data/FoundrySheet.h"
#include "app/data/JsonSyntaxCheck.h"
#include "app/data/ProgenySheet.h"
#include "app/data/SheetKeyTable.h"
#include "vyrspace/json/VyrConvert.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {

namespace {

using VyrSpace::Dictionary;
using VyrSpace::Value;
namespace Keys = SheetKeyTable;

// Stands for no upper bound. It still fits a long long, whose limit is about 9.2e18, so Bound can
// cast it and its negative.
constexpr double NO_MAX = 1e18;

// Walks one file, collecting problems under dotted paths.
class Checker {
public:
    std::vector<std::string> problems;

    void Problem(const std::string& path, const std::string& what) { problems.push_back(path + ": " + what); }

    // Absence is a problem only when the key is required; otherwise the null return is silent.
    const Value* Get(const Dictionary& parent, const std::string& path, std::string_view key, bool required) {
        const Value* value = parent.Find(key);
        if (!value && required) Problem(Join(path, key), "missing");
        return value;
    }
    // At the root the path is empty and the key stands alone, without a leading dot.
    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    // Null comes back for an absent key and for a value of another kind, so one test by the caller
    // covers both, and what had to be reported already is.
    const Dictionary* Object(const Dictionary& parent, const std::string& path, std::string_view key, bool required) {
        const Value* value = Get(parent, path, key, required);
        if (!value) return nullptr;
        if (!value->IsDictionary()) Problem(Join(path, key), "not an object");
        return value->GetDictionary();
    }
    const VyrSpace::List* List(const Dictionary& parent, const std::string& path, std::string_view key, bool required) {
        const Value* value = Get(parent, path, key, required);
        if (!value) return nullptr;
        if (!value->IsList()) Problem(Join(path, key), "not a list");
        return value->GetList();
    }
    // An empty allowed list accepts any text. A text outside the list is reported but still
    // returned, so nothing comes back only for an absent key or another kind of value.
    std::optional<std::string> Text(const Dictionary& parent, const std::string& path, std::string_view key,
                                    bool required, std::initializer_list<std::string_view> allowed = {}) {
        const Value* value = Get(parent, path, key, required);
        if (!value) return std::nullopt;
        if (!value->IsString()) {
            Problem(Join(path, key), "not a text");
            return std::nullopt;
        }
        const std::string text(value->AsString());
        if (allowed.size() && std::find(allowed.begin(), allowed.end(), text) == allowed.end())
            Problem(Join(path, key), "'" + text + "' is not an allowed value");
        return text;
    }
    // integer: the web creator's schema refuses fractions; the tabletop takes any number.
    void Number(const Dictionary& parent, const std::string& path, std::string_view key, bool required, double min,
                double max, bool integer) {
        // Both bounds are inclusive: with 1 to 5, the values 1 and 5 pass while 0 and 6 are
        // reported.
        const Value* value = Get(parent, path, key, required);
        if (!value) return;
        if (!value->IsNumber() || (integer && !value->IsInteger())) {
            Problem(Join(path, key), integer ? "not a whole number" : "not a number");
            return;
        }
        const double number = VyrSpace::VyrConvert::ToDouble(*value, 0);
        // A 7 held against 0 to 5 reads "7 is outside 0 to 5"; a -1 with no upper bound reads "-1
        // is outside 0 to any".
        if (number < min || number > max)
            Problem(Join(path, key), VyrSpace::VyrJson::Serialize(*value, false) + " is outside " + Bound(min) +
                                         " to " + (max >= NO_MAX ? std::string("any") : Bound(max)));
    }
    // The cast to a whole number keeps decimals out of the message: 5, not 5.000000.
    static std::string Bound(double bound) { return std::to_string(static_cast<long long>(bound)); }

    template <class Each>
    void Elements(const VyrSpace::List* list, const std::string& path, Each each) {
        // A null list means no rounds, so the return of List can be passed in directly; List has
        // already reported what was wrong with it.
        for (size_t i = 0; list && i < list->size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            // An element that is not an object is reported under its index, such as "items[2]",
            // and the walk goes on with the next.
            if (const Dictionary* element = (*list)[i].GetDictionary())
                each(*element, at);
            else
                Problem(at, "not an object");
        }
    }
};

// The last flag of the Text, List and Object calls says whether absence is a problem. A present
// value of the wrong kind is one either way.
void CheckProgeny(const Dictionary& file, Checker& check) {
    const std::string root;
    for (const char* key : {"name", "description", "sire", "ambition", "desire"}) check.Text(file, root, key, true);
    for (const char* key : {"id", "player", "chronicle", "sect", "notes"}) check.Text(file, root, key, false);
    // The empty entry lets a sheet without a clan pass. The comparison is exact, so "brujah" is
    // reported where "Brujah" passes.
    std::vector<std::string_view> clans{""};
    for (const Keys::KeyRow& row : Keys::CLANS) clans.push_back(row.progeny);
    if (const auto clan = check.Text(file, root, "clan", true);
        clan && std::find(clans.begin(), clans.end(), *clan) == clans.end())
        check.Problem("clan", "'" + *clan + "' is not a clan of the web creator");
    check.Text(file, root, "clanBane", false, {"default", "variant"});
    if (const Dictionary* predator = check.Object(file, root, "predatorType", true)) {
        // An empty name passes as no predator type; any other must match the table exactly, case
        // included.
        if (const auto name = check.Text(*predator, "predatorType", "name", true);
            name && !name->empty() &&
            std::find(Keys::PREDATOR_TYPES.begin(), Keys::PREDATOR_TYPES.end(), *name) == Keys::PREDATOR_TYPES.end())
            check.Problem("predatorType.name", "'" + *name + "' is not a predator type of the web creator");
        check.Text(*predator, "predatorType", "pickedDiscipline", true);
        check.List(*predator, "predatorType", "pickedSpecialties", true);
        check.List(*predator, "predatorType", "pickedMeritsAndFlaws", false);
    }
    check.Elements(check.List(file, root, "touchstones", true), "touchstones",
                   [&](const Dictionary& e, const std::string& at) {
                       for (const char* key : {"name", "description", "conviction"}) check.Text(e, at, key, true);
                   });
    // Attributes start at 1 and skills at 0, and each row of the tables must be present. The keys
    // come from the web creator's column, so a skill is looked up as "animal ken", with the space.
    if (const Dictionary* attributes = check.Object(file, root, "attributes", true))
        for (const Keys::KeyRow& row : Keys::ATTRIBUTES)
            check.Number(*attributes, "attributes", row.progeny, true, 1, 5, true);
    if (const Dictionary* skills = check.Object(file, root, "skills", true))
        for (const Keys::KeyRow& row : Keys::SKILLS) check.Number(*skills, "skills", row.progeny, true, 0, 5, true);
    check.Elements(check.List(file, root, "skillSpecialties", true), "skillSpecialties",
                   [&](const Dictionary& e, const std::string& at) {
                       check.Text(e, at, "skill", true);
                       check.Text(e, at, "name", true);
                   });
    check.List(file, root, "availableDisciplineNames", false);
    // Each element is one power with its own level, not a discipline with a rating.
    check.Elements(check.List(file, root, "disciplines", true), "disciplines",
                   [&](const Dictionary& e, const std::string& at) {
                       for (const char* key : {"name", "description", "summary", "dicePool", "discipline"})
                           check.Text(e, at, key, true);
                       check.Number(e, at, "level", true, 1, NO_MAX, true);
                       check.Number(e, at, "rouseChecks", true, 0, NO_MAX, true);
                       check.List(e, at, "amalgamPrerequisites", true);
                   });
    check.List(file, root, "rituals", false);
    check.List(file, root, "ceremonies", false);
    check.Object(file, root, "customDisciplines", false);
    // Only negative and fractional values are caught here; there is no upper limit.
    for (const char* key : {"bloodPotency", "generation", "maxHealth", "willpower", "experience", "humanity"})
        check.Number(file, root, key, true, 0, NO_MAX, true);
    for (const char* list : {"merits", "flaws"}) {
        // An entry must carry the type of the list it stands in, so a "flaw" under merits is
        // reported.
        const std::string_view type = std::string_view(list) == "merits" ? "merit" : "flaw";
        check.Elements(check.List(file, root, list, true), list, [&](const Dictionary& e, const std::string& at) {
            check.Text(e, at, "name", true);
            check.Text(e, at, "summary", true);
            check.Number(e, at, "level", true, 1, NO_MAX, true);
            check.List(e, at, "excludes", false);
            check.Text(e, at, "type", true, {type});
        });
    }
    // Both the object and its fields may be absent, but a field that is present must be a whole
    // number from 0 up.
    if (const Dictionary* ephemeral = check.Object(file, root, "ephemeral", false))
        for (const char* key : {"hunger", "superficialDamage", "aggravatedDamage", "superficialWillpowerDamage",
                                "aggravatedWillpowerDamage", "humanityStains", "experienceSpent"})
            check.Number(*ephemeral, "ephemeral", key, false, 0, NO_MAX, true);
    // Equal bounds leave a single accepted value, so an older version is reported as well as a
    // newer one.
    check.Number(file, root, "version", true, ProgenySheet::CURRENT_VERSION, ProgenySheet::CURRENT_VERSION, true);
    check.Number(file, root, "characterVersion", false, 0, NO_MAX, true);
}

void CheckFoundry(const Dictionary& file, Checker& check) {
    const std::string root;
    // Text accepts an empty string, so emptiness needs its own test.
    if (const auto name = check.Text(file, root, "name", true); name && name->empty()) check.Problem("name", "empty");
    check.Text(file, root, "type", true, {"vampire", "ghoul", "mortal"});
    const Dictionary* system = check.Object(file, root, "system", true);
    if (system) {
        // The last argument of Number lets fractions pass here, unlike in the web creator's
        // checks.
        for (const char* track : {"health", "willpower"})
            if (const Dictionary* stat = check.Object(*system, "system", track, true))
                for (const char* key : {"max", "superficial", "aggravated"})
                    check.Number(*stat, std::string("system.") + track, key, true, 0, NO_MAX, false);
        // The tabletop gives an absent entry its initial value, so only present ones are checked.
        const auto rated = [&](const char* group, auto& rows) {
            // Works for tables of different lengths because rows is a generic parameter. Entries
            // that no row names are not looked at.
            const Dictionary* entries = check.Object(*system, "system", group, false);
            for (const Keys::KeyRow& row : rows) {
                const std::string at = std::string("system.") + group;
                // Looked up by the tabletop's column, so BLOOD_SORCERY is sought as "sorcery". An
                // entry that exists must have its value.
                const Dictionary* entry = entries ? check.Object(*entries, at, row.foundry, false) : nullptr;
                if (entry) check.Number(*entry, at + "." + std::string(row.foundry), "value", true, 0, NO_MAX, false);
            }
        };
        rated("attributes", Keys::ATTRIBUTES);
        rated("skills", Keys::SKILLS);
        rated("disciplines", Keys::DISCIPLINES);
        if (const Dictionary* hunger = check.Object(*system, "system", "hunger", true))
            check.Number(*hunger, "system.hunger", "value", true, 0, 5, false);
        if (const Dictionary* humanity = check.Object(*system, "system", "humanity", true))
            check.Number(*humanity, "system.humanity", "value", true, 0, 10, false);
        // The keys come from the object itself, so no header can be missing; the call only tests
        // that each one is a text.
        if (const Dictionary* headers = check.Object(*system, "system", "headers", false))
            for (const auto& entry : *headers) check.Text(*headers, "system.headers", entry.key, true);
    }
    check.Elements(check.List(file, root, "items", true), "items", [&](const Dictionary& item, const std::string& at) {
        check.Text(item, at, "name", true);
        // An item may lack an id, but one that is present must have exactly 16 characters.
        if (const auto id = check.Text(item, at, "_id", false); id && id->size() != 16)
            check.Problem(at + "._id", "not 16 characters");
        const auto type = check.Text(item, at, "type", true);
        const Dictionary* itemSystem = check.Object(item, at, "system", true);
        // The checks below need both. Their absence or wrong kind is already reported, so the
        // return adds nothing.
        if (!type || !itemSystem) return;
        // Items of types other than these two get only the common checks above.
        if (*type == "feature") {
            check.Text(*itemSystem, at + ".system", "featuretype", true, {"background", "merit", "flaw", "boon"});
            check.Number(*itemSystem, at + ".system", "points", true, 0, NO_MAX, false);
        }
        if (*type == "customRoll") {
            // The negative lower bound lets a modifier reduce a pool.
            check.Number(*itemSystem, at + ".system", "modifier", true, -NO_MAX, NO_MAX, false);
            if (const Dictionary* pool = check.Object(*itemSystem, at + ".system", "dicepool", true))
                for (const auto& piece : *pool) {
                    const std::string pieceAt = at + ".system.dicepool." + std::string(piece.key);
                    // A piece that is not an object yields no path and falls into the problem
                    // below. A piece without a path gets two lines, one for the missing key and
                    // one for the piece.
                    const auto path = piece.value.IsDictionary()
                                          ? check.Text(piece.value.AsDictionary(), pieceAt, "path", true)
                                          : std::nullopt;
                    // Only the prefix counts: "skills.brawl" passes, and so would any other
                    // ending, since the rating itself is not looked up.
                    if (!path || !(path->starts_with("attributes.") || path->starts_with("skills.") ||
                                   path->starts_with("disciplines.")))
                        check.Problem(pieceAt, "no rating path");
                }
        }
    });
    check.Object(file, root, "flags", false);
    if (const Dictionary* stats = check.Object(file, root, "_stats", true)) {
        // Either of the two system ids is accepted.
        check.Text(*stats, "_stats", "systemId", true, {FoundrySheet::SYSTEM_ID, "vtm5e"});
        check.Text(*stats, "_stats", "systemVersion", true);
    }
}

void CheckOurs(const Dictionary& file, Checker& check) {
    const std::string root;
    check.Text(file, root, "dataType", true, {CharacterData::DATA_TYPE});
    check.Text(file, root, "characterType", true, {CharacterData::CHARACTER_TYPE});
    // Stricter than the import, which also reads older save versions: here only the current one
    // passes.
    check.Number(file, root, "saveVersion", true, CharacterData::CURRENT_SAVE_VERSION,
                 CharacterData::CURRENT_SAVE_VERSION, true);
    check.Text(file, root, "name", true);
    for (const char* key : {"kAttributes", "kSkills", "kDisciplines", "backgrounds"})
        check.Object(file, root, key, true);
    // The list starts empty for each text, so the conversion below runs only when the field checks
    // found nothing.
    if (!check.problems.empty()) return;
    try {
        // The record is thrown away; what counts is whether building it throws. That gives at most
        // one problem, since the first exception ends the attempt.
        CharacterData::FromDicitionary(file);
    } catch (const std::exception& e) {
        check.Problem("record", e.what());
    }
}

}  // namespace

std::vector<std::string> SheetValidator::Problems(std::string_view text, SheetFormat format) {
    Checker check;
    if (format == SheetFormat::Progeny) {
        const auto wide =
            std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        // Only the first such byte is named, counted from 0: in {"name":"É"} it is byte 9. The
        // other checks still follow.
        if (wide != text.end())
            check.Problem("file", "byte " + std::to_string(wide - text.begin()) +
                                      " is not ASCII, which the web creator's byte-wise decoding garbles");
    }
    // Without valid JSON there is nothing to walk, so the list ends here, with an encoding problem
    // before it if there was one.
    if (const auto error = JsonSyntaxCheck::FirstError(text)) {
        check.Problem("file", "not JSON (" + *error + ")");
        return check.problems;
    }
    // The Checker works with pointers into this value, so it must live until the walk is over.
    const Value value = VyrSpace::VyrJson::Deserialize(text);
    if (!value.IsDictionary()) {
        check.Problem("file", "not a JSON object");
        return check.problems;
    }
    switch (format) {
        case SheetFormat::Progeny:
            CheckProgeny(value.AsDictionary(), check);
            break;
        case SheetFormat::Foundry:
            CheckFoundry(value.AsDictionary(), check);
            break;
        case SheetFormat::Noctavis:
            CheckOurs(value.AsDictionary(), check);
            break;
    }
    // An empty list means that these checks found nothing; otherwise the problems stand in the
    // order of the walk.
    return check.problems;
}

}  // namespace NoctavisTools
