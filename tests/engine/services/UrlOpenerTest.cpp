#include "engine/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/services/Log.h"
#include "engine/services/Storage.h"
#include "tests/engine/services/TempFolder.h"

namespace Engine {
namespace {

// A stand-in for xdg-open first on the search path: it writes its arguments, one per
// line, next to itself.
class FakeOpener : public ::testing::Test {
protected:
    // The folder member is declared before path, so it already exists when this initializer reads
    // its location. The old PATH stays behind it.
    FakeOpener() : path(("PATH"), (folder.path().string() + ":" + std::getenv("PATH")).c_str()) {
        Storage::WriteFileAtomic(folder / "xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    }
    std::string Arguments() {
        // The shell creates the file before the loop prints into it, so its existence alone does
        // not prove the content is there. The wait gives up after 500 rounds of 10 ms, about five
        // seconds.
        for (int k = 0; k < 500 && !std::filesystem::exists(folder / "xdg-open.args"); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // written whole
        return FileText(folder / "xdg-open.args").value_or("(not run)");
    }

    TempFolder folder;
    ScopedEnv path;
    LogCapture log;
};

TEST_F(FakeOpener, TheAddressReachesTheOpenerAsOneArgumentUntouched) {
    // A shell parsing this would split it at the space and semicolon and create the file pwned in
    // the working directory.
    const std::string address = "https://example.org/a b?x=$(touch pwned);rm -rf `id` 'q\"";
    EXPECT_TRUE(UrlOpener::OpenURL(address));
    EXPECT_EQ(Arguments(), address + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(UrlOpener, AMissingOpenerIsLogged) {
    ScopedEnv path("PATH", "/nonexistent");
    LogCapture log;
    EXPECT_FALSE(UrlOpener::OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not start xdg-open for https://example.org"));
}

TEST(UrlOpener, TestsReplaceTheLauncher) {
    std::string opened;
    {
        // The comma expression stores the address and then returns true, which OpenURL passes on
        // as its result.
        ScopedUrlLauncher launcher([&](const std::string& address) { return opened = address, true; });
        EXPECT_TRUE(UrlOpener::OpenURL("https://example.org"));
    }
    EXPECT_EQ(opened, "https://example.org");
}

}  // namespace
}  // namespace Engine
