// The pending-purchase file keeps every unconfirmed token through failed
// writes, interrupted writes and damaged files.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/write_to_file.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace pending_purchase_file_test {

namespace fs = std::filesystem;

namespace {

using List = std::vector<IAPTransaction>;

struct PendingPurchaseFile : ::testing::Test {
  eng::World world;  // its own temporary data folder
  std::vector<std::string> errors;
  const List paid = {{"tok-a", 12}, {"tok-b", 13}};

  void SetUp() override {
    world.MakeCurrent();
    eng::Log::SetSink([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    ASSERT_TRUE(WriteToFile::WriteFilePurchase(paid));
  }
  void TearDown() override { eng::Log::SetSink({}); }

  static fs::path File() { return WriteToFile::PurchaseFilePath(); }
  static fs::path Temporary() { return eng::AtomicFileWriter::TemporaryPathFor(File()); }
};

TEST_F(PendingPurchaseFile, TokensSurviveARoundTripAndUnstorableOnesAreLeftOut) {
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), paid);
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"tok;c", 14}));
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"tok-d", 15}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (List{{"tok-a", 12}, {"tok-b", 13}, {"tok-d", 15}}));
  EXPECT_FALSE(fs::exists(Temporary()));
  EXPECT_TRUE(errors.empty());
}

// A write that cannot happen (here the temporary's place is taken by a
// folder) is reported as an error, and the file still holds every token.
TEST_F(PendingPurchaseFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
  fs::create_directories(Temporary());
  EXPECT_FALSE(WriteToFile::AddFilePurchase({"tok-c", 14}));
  EXPECT_FALSE(WriteToFile::WriteFilePurchase({}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("pending-purchase file cannot be written"), std::string::npos) << errors[0];
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), paid);
}

// A client killed between writing the new file and renaming it leaves the
// new content beside the old file: it is not read as the file, and the next
// write replaces it.
TEST_F(PendingPurchaseFile, AStaleTemporaryIsNeverReadAsTheFile) {
  std::ofstream(Temporary(), std::ios::binary) << "half of a newer file";
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), paid);
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"tok-c", 14}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (List{{"tok-a", 12}, {"tok-b", 13}, {"tok-c", 14}}));
  EXPECT_FALSE(fs::exists(Temporary()));
}

// A file that does not decrypt reads as empty and stays; the next purchase
// moves it aside instead of overwriting it.
TEST_F(PendingPurchaseFile, ADamagedFileIsKeptAside) {
  const std::string damaged = "not a cipher text";
  std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  EXPECT_EQ(eng::ReadFile(File()), damaged);
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"tok-c", 14}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (List{{"tok-c", 14}}));
  fs::path aside = File();
  aside += ".bad";
  EXPECT_EQ(eng::ReadFile(aside), damaged);
  EXPECT_TRUE(errors.empty());
}

// The log file gains one line per call in the data folder; a name that
// reaches outside it writes nothing anywhere.
TEST(WriteFileLog, AppendsLinesInTheDataFolderAndRefusesFolderParts) {
  eng::World world;
  world.MakeCurrent();
  const fs::path folder = world.app().persistentDataPath;
  ASSERT_TRUE(WriteToFile::WriteFileLog("first", "LogDebug.txt"));
  ASSERT_TRUE(WriteToFile::WriteFileLog("second", "LogDebug.txt"));
  EXPECT_EQ(eng::ReadFile(folder / "LogDebug.txt"), "first\nsecond\n");
  for (const char* name : {"", ".", "..", "../escape.txt", "sub/inner.txt", "/tmp/absolute.txt"}) {
    EXPECT_FALSE(WriteToFile::WriteFileLog("x", name)) << name;
  }
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.txt"));
  EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
}

}  // namespace

}  // namespace pending_purchase_file_test
