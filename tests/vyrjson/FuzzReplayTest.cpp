// Replays the fuzz seeds and every input the fuzzer ever found troublesome:
// reading must not crash, and writing then reading again must settle after
// one round (numbers like 1E+300 hold no point and come back as integers).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/Log.h"
#include "vyrspace/json/VyrJson.h"

namespace fs = std::filesystem;
using VyrSpace::VyrJson;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FuzzReplay, EveryKeptInputReadsAndItsSecondRoundTripIsStable) {
    const fs::path data = NOCTAVIS_TEST_DATA;
    int files = 0;
    Engine::LogCapture quiet;
    for (const fs::path& folder : {data / "fuzz", data / ".." / ".." / "fuzz" / "corpus"}) {
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            std::string input = ReadFile(entry.path());
            std::string once = VyrJson::Serialize(VyrJson::Deserialize(input), false);
            std::string twice = VyrJson::Serialize(VyrJson::Deserialize(once), false);
            EXPECT_EQ(VyrJson::Serialize(VyrJson::Deserialize(twice), false), twice) << entry.path();

            auto routine = VyrJson::DeserializeASync(input, 2);
            while (routine.MoveNext()) {
            }
            EXPECT_EQ(VyrJson::result(), VyrJson::Deserialize(input)) << entry.path();
        }
    }
    EXPECT_GE(files, 10);
}

}  // namespace
