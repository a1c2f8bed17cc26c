#pragma once
// The text of a record file kept with the tests (tests/app/data/records).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace NoctavisTools {

inline std::string RecordFixture(const std::string& name) {
    std::ifstream in(std::string(NOCTAVIS_TEST_DATA) + "/records/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace NoctavisTools
