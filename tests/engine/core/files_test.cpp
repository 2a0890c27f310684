// Crash-safe file replacement: failed writes and a process killed between
// writing and renaming keep the old file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/files.hpp"

namespace files_test {

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named by process id and test name, so parallel runs do not
// collide. The members depend on each other in declaration order: file needs folder, and temporary
// needs file.
struct FilesTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("files-test-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path file = folder / "kept.bin";
  fs::path temporary = eng::AtomicFileWriter::TemporaryPathFor(file);

  void SetUp() override {
    fs::remove_all(folder);
    ASSERT_TRUE(eng::WriteFileAtomically(file, "old content"));
  }
  void TearDown() override { fs::remove_all(folder); }
};

TEST_F(FilesTest, AWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  // One MiB, then nothing: the shorter write shows that no tail of the longer content survives.
  const std::string bigger(1 << 20, 'x');
  ASSERT_TRUE(eng::WriteFileAtomically(file, bigger));
  EXPECT_EQ(eng::ReadFile(file), bigger);
  ASSERT_TRUE(eng::WriteFileAtomically(file, ""));
  EXPECT_EQ(eng::ReadFile(file), "");
  EXPECT_FALSE(fs::exists(temporary));
  // A missing folder is made.
  ASSERT_TRUE(eng::WriteFileAtomically(folder / "a" / "b" / "new.txt", "made"));
  EXPECT_EQ(eng::ReadFile(folder / "a" / "b" / "new.txt"), "made");
}

// One way to make a write fail. arrange puts the obstacle in place and returns the target, which
// is not the kept file in each case.
struct FailingWrite {
  const char* name;
  std::function<fs::path(const FilesTest&)> arrange;  // returns the path to write
  bool needsFullDevice = false;
};

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  const std::vector<FailingWrite> cases = {
      {"a folder where the temporary goes",
       [](const FilesTest& t) {
         // A folder at this path cannot be opened as a file for writing.
         fs::create_directories(t.temporary);
         return t.file;
       }},
      {"a full disk",
       [](const FilesTest& t) {
         // Opening the link works, but each write to /dev/full fails with "no space left", as on a
         // full disk.
         fs::create_symlink("/dev/full", t.temporary);
         return t.file;
       },
       true},
      {"a folder that cannot be made",
       [](const FilesTest& t) {
         // The unnamed stream closes at the end of the statement, so a plain file stands where a
         // parent folder is needed.
         std::ofstream(t.folder / "plain") << "a file, not a folder";
         return t.folder / "plain" / "kept.bin";
       }},
      {"a folder where the file is",
       [](const FilesTest& t) {
         // The obstacle shows only at the last step, since a file cannot be renamed over a folder.
         fs::create_directories(t.folder / "taken");
         return t.folder / "taken";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Not every system has this device, so the case is passed over where it is absent.
    if (c.needsFullDevice && !fs::exists("/dev/full")) continue;
    const fs::path target = c.arrange(*this);
    std::string error;
    EXPECT_FALSE(eng::WriteFileAtomically(target, "new content", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(eng::ReadFile(file), "old content");
    // A temporary that this write made is gone again.
    std::error_code ec;
    // Asks for a regular file because the obstacle itself, a folder or a link to a device, may
    // still be there. The error code keeps a path below a plain file from throwing.
    EXPECT_FALSE(fs::is_regular_file(eng::AtomicFileWriter::TemporaryPathFor(target), ec));
    // Clears the obstacle for the next case; for a link this removes the link, not the device.
    fs::remove_all(temporary, ec);
  }
  // Once the obstacle is gone, writing works again.
  ASSERT_TRUE(eng::WriteFileAtomically(file, "new content"));
  EXPECT_EQ(eng::ReadFile(file), "new content");
}

// A process killed after the new content is on disk but before the rename.
TEST_F(FilesTest, AKillBeforeTheRenameKeepsTheOldFileAndTheNextWriteWins) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    eng::AtomicFileWriter writer(file);
    // SIGKILL cannot be caught and runs no destructors, so the staged temporary stays on disk. If
    // Stage fails, the child exits with 1 and the parent's signal check reports it.
    if (writer.Stage("half-way content")) ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child could not stage its write";

  EXPECT_EQ(eng::ReadFile(file), "old content");
  EXPECT_EQ(eng::ReadFile(temporary), "half-way content");  // stale, and not the file
  ASSERT_TRUE(eng::WriteFileAtomically(file, "next"));
  EXPECT_EQ(eng::ReadFile(file), "next");
  EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(FilesTest, AWriterThatNeverCommitsLeavesNothingBehind) {
  {
    // The inner scope ends the writer's life without a Commit, and its destructor removes the
    // temporary.
    eng::AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.Stage("abandoned"));
    EXPECT_TRUE(fs::exists(temporary));
  }
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_EQ(eng::ReadFile(file), "old content");
  eng::AtomicFileWriter unstaged(file);
  EXPECT_FALSE(unstaged.Commit());
  EXPECT_FALSE(unstaged.error().empty());
}

}  // namespace

}  // namespace files_test
