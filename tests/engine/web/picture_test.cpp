/*
 * Checks the steps around loading a picture from the web: a probe that reads format and size from
 * the header bytes, a download that counts as decoded only if the answer is an acceptable picture,
 * and the waits between retries. The probe and the retry policy are called directly. The download
 * runs against a local HTTP server, whose request count shows which addresses were turned down
 * without being asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/web/picture_probe.hpp"
#include "engine/web/retry.hpp"
#include "engine/web/web_service.hpp"
#include "tests/engine/web/web_test_support.hpp"
#include "tests/support/http_test_server.hpp"

namespace picture_test {

using namespace eng;
using webtest::Jpeg;
using webtest::Png;

namespace {

// The span only views the string's storage, so the string must outlive it and stay unchanged.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(PictureProbe, RecognisesPngAndJpegHeadersAndRefusesTheRest) {
  struct Row {
    const char* name;
    std::string bytes;
    PictureFormat format;
    int width, height;
  };
  // Literals with zero bytes carry an explicit length, or they would end at the first zero. In the
  // fill-byte row, substr(2) drops Jpeg's own start marker because the prefix supplies one. The
  // cuts fall inside the size fields: 20 bytes end a PNG just before its height, and 26 end a JPEG
  // halfway through its height. 0x80000000 is one more than a 32-bit int can hold.
  const std::vector<Row> rows = {
      {"png", Png(128, 64), PictureFormat::Png, 128, 64},
      {"jpeg", Jpeg(320, 200), PictureFormat::Jpeg, 320, 200},
      {"jpeg with fill bytes", std::string("\xFF\xD8\xFF\xFF", 4) + Jpeg(5, 6).substr(2), PictureFormat::Jpeg, 5, 6},
      {"truncated png", Png(128, 64).substr(0, 20), PictureFormat::None, 0, 0},
      {"png of zero width", Png(0, 64), PictureFormat::None, 0, 0},
      {"png larger than int", Png(0x80000000u, 1), PictureFormat::None, 0, 0},
      {"truncated jpeg frame", Jpeg(5, 6).substr(0, 26), PictureFormat::None, 0, 0},
      {"jpeg scan before frame", std::string("\xFF\xD8\xFF\xDA\x00\x08", 6) + std::string(8, 0), PictureFormat::None, 0,
       0},
      {"jpeg zero segment length", std::string("\xFF\xD8\xFF\xE0\x00\x00", 6) + std::string(8, 0), PictureFormat::None,
       0, 0},
      {"jpeg length past the end", std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6), PictureFormat::None, 0, 0},
      {"html", "<html>not a picture</html>", PictureFormat::None, 0, 0},
      {"empty", "", PictureFormat::None, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto info = ProbePicture(Bytes(row.bytes));
    // A format of None in a row means that the probe returns no result at all.
    ASSERT_EQ(info.has_value(), row.format != PictureFormat::None);
    if (!info) continue;
    EXPECT_EQ(info->format, row.format);
    EXPECT_EQ(info->width, row.width);
    EXPECT_EQ(info->height, row.height);
  }
}

// Pictures come from addresses other players choose: only http(s), bounded
// in size, and anything but a picture fails (the caller keeps its default).
TEST(PictureDownloadTest, RefusesUnsafeOrBadPictures) {
  cbtest::HttpTestServer server;
  World world;
  // The plain test pictures are headers of a few dozen bytes and fit this bound; the two padded
  // with 4096 zeros do not. One of those is sent without a length, so its size only shows while it
  // is being read.
  world.app().settings.Set(WebSettings::kPictureMaxBytes, 1024);
  auto& web = world.service<WebService>();
  server.Serve("/a.png", {.body = Png(48, 48)});
  server.Serve("/a.jpg", {.body = Jpeg(20, 10)});
  server.Serve("/big.png", {.body = Png(48, 48) + std::string(4096, '\0')});
  server.Serve("/big-unsized.png", {.body = Png(48, 48) + std::string(4096, '\0'), .sendLength = false});
  server.Serve("/page", {.body = "<html>hello</html>", .contentType = "text/html"});
  server.Serve("/gone.png", {.status = 404, .body = Png(48, 48)});
  const std::string host = "127.0.0.1:" + std::to_string(server.Port());
  struct Row {
    std::string url;
    bool decoded;
    bool reachesServer;
  };
  const std::vector<Row> rows = {
      {server.Url("/a.png"), true, true},
      {server.Url("/a.jpg"), true, true},
      {"ftp://" + host + "/a.png", false, false},
      {"file:///etc/passwd", false, false},
      {"gopher://" + host + "/a.png", false, false},
      {"not an address", false, false},
      {"", false, false},
      {server.Url("/big.png"), false, true},
      {server.Url("/big-unsized.png"), false, true},
      {server.Url("/page"), false, true},
      {server.Url("/gone.png"), false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.url);
    // The server is shared by the rows, so each one counts only the requests made since this
    // point.
    const int before = server.TotalRequests();
    auto op = web.GetPicture(row.url);
    ASSERT_TRUE(webtest::StepUntilDone(world, op));
    EXPECT_EQ(op->decoded(), row.decoded);
    // Error, decoded flag and bytes must agree: a refused picture has an error and no bytes, even
    // when a 404 answer carried a valid picture.
    EXPECT_EQ(op->error().empty(), row.decoded) << op->error();
    EXPECT_EQ(op->bytes().empty(), !row.decoded);
    // A refused scheme costs no request. The others cost exactly one, so a failed download is not
    // repeated here.
    EXPECT_EQ(server.TotalRequests() - before, row.reachesServer ? 1 : 0);
  }
}

TEST(RetryPolicyTest, WaitsGrowUpToTheCapAndAttemptsAreBounded) {
  RetryPolicy policy{.maxAttempts = 6, .firstWaitSeconds = 1, .growth = 2, .maxWaitSeconds = 5};
  std::vector<double> waits;
  // Six attempts leave five waits between them. Doubling from 1 gives 1, 2, 4, 8, 16, and the cap
  // turns the last two into 5.
  for (int attempt = 1; policy.CanRetry(attempt); ++attempt) waits.push_back(policy.WaitAfter(attempt));
  EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 5, 5}));

  // Negative waits come out as 0, for the first attempt and for a late one.
  RetryPolicy nonsense{.maxAttempts = 3, .firstWaitSeconds = -1, .growth = 0.5, .maxWaitSeconds = -2};
  EXPECT_EQ(nonsense.WaitAfter(1), 0);
  EXPECT_EQ(nonsense.WaitAfter(1000), 0);
  // 2 to the power 999999 is beyond the range of a double, yet the wait must still be the cap.
  EXPECT_EQ(policy.WaitAfter(1'000'000), 5);
}

}  // namespace

}  // namespace picture_test
