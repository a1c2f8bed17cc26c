/*
 * Turns the name of a sheet file into its path, its raw text or its parsed dictionary, each helper
 * building on the one before.
 */
#pragma once
// The sheet files of the exchange tests (tests/app/data/exchange), written from
// the format notes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "vyrspace/json/VyrJson.h"

namespace NoctavisTools {

inline std::filesystem::path ExchangeFile(const std::string& name) {
    return std::filesystem::path(NOCTAVIS_TEST_DATA) / "exchange" / name;
}

inline std::string ExchangeText(const std::string& name) {
    // Binary mode keeps line endings as they are stored.
    std::ifstream in(ExchangeFile(name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline VyrSpace::Dictionary ExchangeDictionary(const std::string& name) {
    VyrSpace::Value value = VyrSpace::VyrJson::Deserialize(ExchangeText(name));
    EXPECT_TRUE(value.IsDictionary()) << name;
    // After the recorded failure an empty dictionary lets the test go on.
    return value.IsDictionary() ? value.AsDictionary() : VyrSpace::Dictionary{};
}

}  // namespace NoctavisTools
