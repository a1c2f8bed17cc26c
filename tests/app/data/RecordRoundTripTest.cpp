// Each record read from a small file and written back must give the expected bytes:
// the same file when it is complete, its defaults and renamings when it is not.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/data/ApplicationData.h"
#include "app/data/CharacterData.h"
#include "app/themes/ThemeData.h"
#include "engine/services/Log.h"
#include "tests/app/data/RecordFixture.h"
#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {
namespace {

using Reader = std::function<VyrSpace::Dictionary(const VyrSpace::Dictionary&)>;

const Reader CHARACTER = [](const VyrSpace::Dictionary& d) { return CharacterData::FromDicitionary(d).ToDictionary(); };
const Reader SETTINGS = [](const VyrSpace::Dictionary& d) {
    return ApplicationData::FromDicitionary(d).ToDictionary();
};
const Reader THEME = [](const VyrSpace::Dictionary& d) { return ThemeData::FromDicitionary(d).ToDictionary(); };

struct RoundTrip {
    const char* input;
    const char* expected;  // same as input when the file is complete
    const Reader* reader;
};

class RecordRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RecordRoundTrip, WritesTheExpectedBytes) {
    Engine::LogCapture log;
    const RoundTrip& trip = GetParam();
    const VyrSpace::Value parsed = VyrSpace::VyrJson::Deserialize(RecordFixture(trip.input));
    ASSERT_TRUE(parsed.IsDictionary()) << trip.input;
    const std::string written = VyrSpace::VyrJson::Serialize((*trip.reader)(parsed.AsDictionary()), false);
    EXPECT_EQ(written, RecordFixture(trip.expected));
}

INSTANTIATE_TEST_SUITE_P(Files, RecordRoundTrip,
                         ::testing::Values(
                             // Every field, both kinds of favourite roll, an extra skill entry kept in order.
                             RoundTrip{"character_full.json", "character_full.json", &CHARACTER},
                             // No version (written back as 0), ratings rounded half to even, a track that is no
                             // dictionary, a null colour, "APP_DEFAULT" dice renamed per slot, short colour lists.
                             RoundTrip{"character_sparse.json", "character_sparse.expected.json", &CHARACTER},
                             // Missing colours read as the application references.
                             RoundTrip{"character_no_colours.json", "character_no_colours.expected.json", &CHARACTER},
                             // A complete settings file with the slider answered false.
                             RoundTrip{"settings_full.json", "settings_full.json", &SETTINGS},
                             // Version 0 kept, unknown roll types read as 0 dice, a type given by number, no
                             // slider key written back, missing symbol colours read as references.
                             RoundTrip{"settings_version0.json", "settings_version0.expected.json", &SETTINGS},
                             RoundTrip{"theme_full.json", "theme_full.json", &THEME},
                             // Unknown and lower-case font names, a font by number, short and long colour
                             // lists, missing slots and the type-secondary defaults.
                             RoundTrip{"theme_sparse.json", "theme_sparse.expected.json", &THEME}),
                         [](const auto& test) {
                             std::string name = test.param.input;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace NoctavisTools
