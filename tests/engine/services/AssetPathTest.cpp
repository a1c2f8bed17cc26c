/*
 * Checks where AssetPath::FromProgram looks for the assets, given only the program's path, by
 * building small folder trees in a temporary folder. A folder beside the program comes before the
 * installed share folder, and with neither there is no result.
 */
#include "engine/services/AssetPath.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

using Engine::AssetPath;

// A program finds its assets in a build folder (beside it) and in an installed tree
// (prefix/bin/program with prefix/share/noctavis), under any prefix.
TEST(AssetPath, AProgramFindsTheAssetsOfItsBuildFolderOrOfItsInstalledPrefix) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;  // made below the temporary folder
        const char* program;
        // Empty when no folder may be found.
        std::optional<const char*> expected;
    };
    const std::vector<Case> cases = {
        {"build folder", {"build/release/assets"}, "build/release/noctavis", "build/release/assets"},
        {"installed", {"opt/nt/bin", "opt/nt/share/noctavis"}, "opt/nt/bin/noctavis", "opt/nt/share/noctavis"},
        {"beside wins", {"p/bin/assets", "p/share/noctavis"}, "p/bin/noctavis", "p/bin/assets"},
        {"another app's share", {"p/bin", "p/share/other"}, "p/bin/noctavis", std::nullopt},
        {"nothing", {"p/bin"}, "p/bin/noctavis", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the tree of one case from answering for another.
        TempFolder root;
        // Only the folders are made. The program file does not exist, so the search has to work
        // from its path alone.
        for (const char* folder : c.folders) std::filesystem::create_directories(root / folder);
        const auto found = AssetPath::FromProgram(root / c.program);
        if (c.expected) EXPECT_EQ(found, root / *c.expected) << c.name;
        else EXPECT_EQ(found, std::nullopt) << c.name;
    }
}

TEST(AssetPath, AFileNamedLikeTheAssetsFolderIsNotTaken) {
    TempFolder root;
    std::filesystem::create_directories(root / "p/bin");
    std::filesystem::create_directories(root / "p/share");
    // Both places it would look in hold a plain file, so a check for mere existence would wrongly
    // accept them.
    std::ofstream(root / "p/bin/assets") << "not a folder";
    std::ofstream(root / "p/share/noctavis") << "not a folder";
    EXPECT_EQ(AssetPath::FromProgram(root / "p/bin/noctavis"), std::nullopt);
}
