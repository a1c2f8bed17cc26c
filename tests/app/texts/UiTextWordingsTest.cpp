/*
 * Reads the English and French string tables straight from their files and checks them against the
 * catalogue. ReadTable turns a file into a map of wordings plus a list of format faults, and every
 * test starts from such a table. The parameterized tests run once per language code, while the
 * plain ones load the languages they compare themselves. Only the first test reports the format
 * faults; the others look at the wordings alone.
 */
#include "app/data/SOKeysLibrary.h"
#include "app/texts/SOUITextLocalizeStringCollection.h"
#include "engine/services/AssetPath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace NoctavisTools {
namespace {

// One string table as the documented format reads it: KEY, a TAB, the wording with
// \n, \t and \\ escapes; blank and '#' lines skipped. Format faults go to problems.
struct StringTable {
    std::map<std::string, std::string> wordings;
    // Each fault inside a file starts with the file and line, as in "fr.txt:12 duplicate key
    // hunger".
    std::vector<std::string> problems;
};

// Goes on after a fault, so one run lists every fault of the file and still returns the wordings
// it could read.
StringTable ReadTable(const std::string& code) {
    StringTable table;
    // Binary mode keeps a carriage return in the line on every platform; text mode on Windows
    // would drop it before the check below.
    std::ifstream in(Engine::AssetPath::Of("strings/UI Text/" + code + ".txt"), std::ios::binary);
    if (!in) {
        table.problems.push_back("cannot open " + code + ".txt");
        return table;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before any line is skipped, so the number matches what an editor shows.
        ++number;
        const std::string where = code + ".txt:" + std::to_string(number) + " ";
        if (!line.empty() && line.back() == '\r') table.problems.push_back(where + "carriage return");
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        // A tab at position 0 means an empty key. Only the first tab separates; later ones remain
        // part of the wording.
        if (tab == std::string::npos || tab == 0) {
            table.problems.push_back(where + "no KEY<TAB>wording");
            continue;
        }
        std::string wording;
        for (size_t i = tab + 1; i < line.size(); ++i) {
            if (line[i] != '\\') {
                wording += line[i];
                continue;
            }
            // Steps over the escaped character, so it is not read again as the start of another
            // escape: two backslashes followed by n give a backslash and the letter n, not a line
            // break. A backslash at the end of the line yields '\0' and is reported as a bad
            // escape.
            const char next = i + 1 < line.size() ? line[++i] : '\0';
            if (next == 'n') wording += '\n';
            else if (next == 't') wording += '\t';
            else if (next == '\\') wording += '\\';
            else table.problems.push_back(where + "bad escape");
        }
        const std::string key = line.substr(0, tab);
        // emplace does not overwrite, so the first wording of a repeated key is the one kept.
        if (!table.wordings.emplace(key, wording).second) table.problems.push_back(where + "duplicate key " + key);
    }
    return table;
}

// An empty text counts as not trimmed. That test comes first because front() and back() need at
// least one character.
bool IsTrimmed(const std::string& text) {
    auto space = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
    return !text.empty() && !space(text.front()) && !space(text.back());
}

class UiTextWordingsTest : public ::testing::TestWithParam<const char*> {};

// Checks both directions: each catalogue entry has a trimmed wording, and each wording belongs to
// an entry, which catches misspelled or left-over keys.
TEST_P(UiTextWordingsTest, EveryEntryHasExactlyOneWording) {
    const auto table = ReadTable(GetParam());
    for (const auto& problem : table.problems) ADD_FAILURE() << problem;
    std::map<std::string, bool> used;
    for (const auto name : SOUITextLocalizeStringCollection::EntryNames()) {
        const auto found = table.wordings.find(std::string(name));
        if (found == table.wordings.end()) {
            ADD_FAILURE() << GetParam() << ": no wording for " << name;
            continue;
        }
        EXPECT_TRUE(IsTrimmed(found->second)) << GetParam() << ": " << name << " is empty or padded";
        used[found->first] = true;
    }
    for (const auto& [key, wording] : table.wordings)
        EXPECT_TRUE(used.count(key)) << GetParam() << ": " << key << " is not a catalogue entry";
}

// Follows the whole path from a sheet key through the catalogue entry to the wording in the file.
// The table is searched by entry.key, not by the sheet key.
TEST_P(UiTextWordingsTest, EveryKeyOfTheKeyListsIsWorded) {
    const auto table = ReadTable(GetParam());
    const SOUITextLocalizeStringCollection txt;
    const auto library = SOKeysLibrary::CreateDefault();
    for (const auto& list : library.keys()) {
        for (const auto& key : list->GetKeys()) {
            const auto& entry = txt.GetFormKeyType(list->name(), key);
            const auto found = table.wordings.find(entry.key);
            EXPECT_TRUE(found != table.wordings.end() && !found->second.empty()) << GetParam() << ": " << key;
        }
    }
}

// These wordings take a single number, so {0} has to occur once and {1} not at all.
TEST_P(UiTextWordingsTest, CountWordingsHoldTheNumberOnce) {
    const auto table = ReadTable(GetParam());
    for (const char* name : {"rollSuccesses", "rollSuccess", "rerollDie", "rerollDice", "rollReroll", "rollRerolls",
                             "rollWin", "rollFailure"}) {
        const auto found = table.wordings.find(name);
        // Ends the test before the missing iterator is dereferenced below.
        ASSERT_NE(found, table.wordings.end()) << name;
        const auto& text = found->second;
        const auto at = text.find("{0}");
        EXPECT_NE(at, std::string::npos) << GetParam() << ": " << name;
        // Searches on from just after the first mark. Without a first mark, npos + 1 wraps to 0
        // and the search finds nothing again, so only the check above fails.
        EXPECT_EQ(text.find("{0}", at + 1), std::string::npos) << GetParam() << ": " << name;
        EXPECT_EQ(text.find("{1}"), std::string::npos) << GetParam() << ": " << name;
    }
}

// English sets a colon right after its word ("Number of dice: 5"); French keeps a space
// before it ("Nombre de dés : 5").
TEST(UiTextWordingsTest, OnlyFrenchPutsASpaceBeforeAColon) {
    // The loop keeps the whole temporary table alive, because it binds directly to a member of it.
    for (const auto& [name, text] : ReadTable("en").wordings)
        EXPECT_EQ(text.find(" :"), std::string::npos) << "en: " << name << ": " << text;
    const auto french = ReadTable("fr").wordings;
    // at() throws on a missing key, so its presence is asserted first. English is checked in every
    // wording, French only in this one.
    ASSERT_TRUE(french.count("titleWithValue"));
    EXPECT_NE(french.at("titleWithValue").find(" :"), std::string::npos);
}

// The values are the file names without their extension, and each one runs every TEST_P above.
INSTANTIATE_TEST_SUITE_P(Languages, UiTextWordingsTest, ::testing::Values("en", "fr"));

// The two languages really differ where a player would notice.
TEST(UiTextWordingsTest, FrenchUsesTheFrenchEditionsTerms) {
    const auto en = ReadTable("en").wordings;
    const auto fr = ReadTable("fr").wordings;
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"hunger", "Soif"},
        {"willpower", "Volonté"},
        {"rollMessyCritical", "Critique chaotique"},
        {"rollBestialFailure", "Échec bestial"},
        {"attributeStrenght", "Force"},
        {"skillInvestigation", "Investigation"},
        {"thinBlood", "Sang-Clair"},
        {"malkavian", "Malkavien"},
    };
    for (const auto& [key, wording] : cases) {
        ASSERT_TRUE(fr.count(key)) << key;
        // The comparison is byte by byte, so accented letters must be encoded the same way in this
        // source and in the table.
        EXPECT_EQ(fr.at(key), wording);
    }
    ASSERT_TRUE(en.count("hunger") && en.count("aboutText") && fr.count("aboutText"));
    EXPECT_EQ(en.at("hunger"), "Hunger");
    EXPECT_NE(en.at("aboutText"), fr.at("aboutText"));
}

}  // namespace
}  // namespace NoctavisTools
