/*
 * Checks that a FolderLock lets one holder at a time have a folder, within a process and between
 * processes, and that it tells a folder in use from one that cannot be locked. The lock lasts as
 * long as its object or its process, while the lock file remains in the folder afterwards.
 */
#include "engine/services/FolderLock.h"
#include "tests/engine/services/NonRootRun.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::FolderLock;
using State = FolderLock::State;

namespace {

TEST(FolderLock, OneHolderAtATimeWithinAProcess) {
    TempFolder folder;
    {
        FolderLock first(folder.path());
        EXPECT_EQ(first.state(), State::Held);
        FolderLock second(folder.path());
        EXPECT_EQ(second.state(), State::InUse);
        TempFolder other;
        // This lock is a temporary, released at the end of the statement.
        EXPECT_EQ(FolderLock(other.path()).state(), State::Held) << "another folder is free";
    }
    EXPECT_EQ(FolderLock(folder.path()).state(), State::Held) << "released with its holder";
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{FolderLock::FILE_NAME}) << "the lock file stays";
}

// The lock is the process's: another process cannot take it, and it goes when the
// holder dies, even by a kill.
TEST(FolderLock, AnotherProcessWaitsForTheHolderToEnd) {
    TempFolder folder;
    // The child writes one byte after trying to lock, so the parent's read waits until the lock is
    // really taken.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child keeps this object alive in pause until it is killed. No destructor runs then,
        // so the release must come from the system.
        FolderLock lock(folder.path());
        const char held = lock.state() == State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(FolderLock(folder.path()).state(), State::InUse);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so it has ended and its lock is gone before this attempt.
    EXPECT_EQ(FolderLock(folder.path()).state(), State::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, NoLockWithoutALockFile) {
    TempFolder folder;
    FolderLock missing(folder / "missing");
    EXPECT_EQ(missing.state(), State::Failed);
    EXPECT_NE(missing.reason().find((folder / "missing" / FolderLock::FILE_NAME).string()), std::string::npos);
}

// A folder the user may not write into still locks through a lock file already there.
TEST(FolderLock, AReadOnlyFolderLocksThroughItsLockFile) {
    RUN_AS_NON_ROOT();
    TempFolder folder;
    { FolderLock made(folder.path()); }
    // With mode 0444 the lock file can be opened for reading only, and the folder's 0555 forbids
    // making a new one.
    ASSERT_EQ(::chmod((folder / FolderLock::FILE_NAME).c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    FolderLock first(folder.path());
    EXPECT_EQ(first.state(), State::Held) << first.reason();
    EXPECT_EQ(FolderLock(folder.path()).state(), State::InUse);
    TempFolder empty;
    ASSERT_EQ(::chmod(empty.path().c_str(), 0555), 0);
    FolderLock none(empty.path());
    EXPECT_EQ(none.state(), State::Failed);
    // The reason must name the absent lock file, not just a refused permission.
    EXPECT_NE(none.reason().find("No such file"), std::string::npos) << none.reason();
}

}  // namespace
