#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/world.hpp"
#include "engine/crypto/sha256.hpp"
#include "engine/web/web_service.hpp"
#include "tests/engine/web/web_test_support.hpp"
#include "tests/support/http_test_server.hpp"

namespace web_request_test {

using namespace eng;
using webtest::StepUntilDone;

namespace {

struct WebTest : ::testing::Test {
  cbtest::HttpTestServer server;
  World world;
  WebService& web = world.service<WebService>();
  std::filesystem::path folder = world.app().persistentDataPath;
};

bool Exists(const std::filesystem::path& p) { return std::filesystem::exists(p); }
std::filesystem::path Part(std::filesystem::path p) { return p += ".part"; }

TEST_F(WebTest, TextGetDeliversTheBodyWhateverTheStatus) {
  struct Row {
    int status;
    std::string body;
    std::string error;
  };
  const std::vector<Row> rows = {{200, "hello", ""}, {404, "missing page", "HTTP 404"}, {500, "{\"e\":1}", "HTTP 500"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.status);
    server.Serve("/t", {.status = row.status, .body = row.body});
    auto op = web.GetText(server.Url("/t?x=1"));
    ASSERT_TRUE(StepUntilDone(world, op));
    EXPECT_EQ(op->responseCode(), row.status);
    EXPECT_EQ(op->text(), row.body);
    EXPECT_EQ(op->error(), row.error);
    EXPECT_EQ(op->downloadedBytes(), row.body.size());
  }
}

TEST_F(WebTest, TextGetToAClosedPortReportsATransportError) {
  cbtest::HttpTestServer gone;
  const std::string url = gone.Url("/t");
  gone.Stop();
  auto op = web.GetText(url);
  ASSERT_TRUE(StepUntilDone(world, op));
  EXPECT_FALSE(op->error().empty());
  EXPECT_EQ(op->responseCode(), 0);
  EXPECT_TRUE(op->text().empty());
}

TEST_F(WebTest, RoutineWaitsForTheRequest) {
  server.Serve("/t", {.body = "from routine"});
  struct Host : Component {};
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  std::string got;
  host->StartCoroutine([](std::string url, std::string& out) -> Routine {
    auto op = Web::GetText(url);
    co_await WaitFor(op);
    out = op->text();
  }(server.Url("/t"), got));
  for (int i = 0; i < 10000 && got.empty(); ++i) {
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(got, "from routine");
}

// A download replaces the old file only on a success whose digest matches
// exactly; otherwise the old file (or no file) stays and no partial file is left.
TEST_F(WebTest, FileDownloadRenamesOnlyWhenTheHashMatches) {
  const std::string body(300 * 1024, 'x');
  const std::string digest = crypto::Sha256Hex(body);
  std::string upper = digest;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Row {
    const char* name;
    int status;
    std::string expected;
    bool oldFile;
    bool replaced;
  };
  const std::vector<Row> rows = {
      {"right hash", 200, digest, true, true},
      {"no hash", 200, "", true, true},
      {"wrong hash", 200, crypto::Sha256Hex("other"), true, false},
      {"uppercase hash", 200, upper, true, false},
      {"wrong hash, no old file", 200, crypto::Sha256Hex("other"), false, false},
      {"error status, no hash", 404, "", true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto dest = folder / "sub" / "car_profile.json";
    std::filesystem::remove(dest);
    if (row.oldFile) {
      ASSERT_TRUE(WriteFileAtomically(dest, "old content"));
    }
    server.Serve("/car_profile.json", {.status = row.status, .body = body});
    auto op = web.DownloadFile(server.Url("/car_profile.json"), dest, row.expected);
    ASSERT_TRUE(StepUntilDone(world, op));
    EXPECT_EQ(op->error().empty(), row.replaced) << op->error();
    EXPECT_EQ(op->sha256(), digest);
    EXPECT_EQ(op->downloadedBytes(), body.size());
    EXPECT_FALSE(Exists(Part(dest)));
    if (row.replaced) {
      EXPECT_EQ(ReadFile(dest), body);
    } else if (row.oldFile) {
      EXPECT_EQ(ReadFile(dest), "old content");
    } else {
      EXPECT_FALSE(Exists(dest));
    }
  }
}

TEST_F(WebTest, SecondDownloadToTheSameFileIsRefusedWhileTheFirstRuns) {
  server.Serve("/f", {.body = "first", .delayMs = 200});
  const auto dest = folder / "f.bin";
  auto first = web.DownloadFile(server.Url("/f"), dest);
  auto second = web.DownloadFile(server.Url("/f"), dest);
  ASSERT_TRUE(StepUntilDone(world, first));
  ASSERT_TRUE(StepUntilDone(world, second));
  EXPECT_EQ(first->error(), "");
  EXPECT_NE(second->error(), "");
  EXPECT_EQ(ReadFile(dest), "first");
}

TEST_F(WebTest, AbortedDownloadKeepsTheOldFileAndLeavesNoPart) {
  server.Serve("/slow", {.body = "new", .delayMs = 3000});
  const auto dest = folder / "slow.bin";
  ASSERT_TRUE(WriteFileAtomically(dest, "old"));
  auto op = web.DownloadFile(server.Url("/slow"), dest);
  world.Step(1.0f / 60);
  op->Abort();
  ASSERT_TRUE(StepUntilDone(world, op));
  EXPECT_EQ(op->error(), "aborted");
  EXPECT_EQ(ReadFile(dest), "old");
  EXPECT_FALSE(Exists(Part(dest)));
}

}  // namespace

}  // namespace web_request_test
