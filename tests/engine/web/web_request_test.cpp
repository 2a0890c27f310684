/*
 * Runs the web service against a local HTTP server and checks what arrives, what the server was
 * asked, and what is left on disk. A request returns an operation at once; the tests then step the
 * world until it is done and read its text, error, status or digest. Text requests cover statuses,
 * redirects, size bounds, broken answers and time limits. File downloads go through a ".part" file
 * beside the target, and the tests check that the target changes only on success and that no
 * partial file remains.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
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
  // Members are destroyed in reverse order, so the world and its requests end while the server
  // still exists. web and folder are taken from world and must be declared after it.
  cbtest::HttpTestServer server;
  World world;
  WebService& web = world.service<WebService>();
  std::filesystem::path folder = world.app().persistentDataPath;
};

bool Exists(const std::filesystem::path& p) { return std::filesystem::exists(p); }
// += appends to the file name itself, so f.bin becomes f.bin.part; the / operator would make a
// child path instead. p is a copy, so the caller's path is unchanged.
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
    // Serving the same path again replaces the previous row's answer. The query in the request
    // plays no part in finding it.
    server.Serve("/t", {.status = row.status, .body = row.body});
    auto op = web.GetText(server.Url("/t?x=1"));
    ASSERT_TRUE(StepUntilDone(world, op));
    EXPECT_EQ(op->responseCode(), row.status);
    // An HTTP error status sets the error but does not discard the body, so a caller must check
    // error() before using text().
    EXPECT_EQ(op->text(), row.body);
    EXPECT_EQ(op->error(), row.error);
    EXPECT_EQ(op->downloadedBytes(), row.body.size());
  }
}

// The whole request as it reaches the server: one GET with the address's
// host and port, the client's name, and no body.
TEST_F(WebTest, RequestIsAPlainGetWithTheClientsName) {
  server.Serve("/t", {.body = "ok"});
  // The fragment stays on the client: the request line below ends at ?x=1.
  auto op = web.GetText(server.Url("/t?x=1#part"));
  ASSERT_TRUE(StepUntilDone(world, op));
  EXPECT_EQ(op->error(), "");
  const std::string host = "127.0.0.1:" + std::to_string(server.Port());
  // Comparing the complete heads catches an added, missing or reordered header, and also a second
  // request.
  EXPECT_EQ(server.RequestHeads(),
            (std::vector<std::string>{"GET /t?x=1 HTTP/1.1\r\nHost: " + host +
                                      "\r\nUser-Agent: carbattle-client\r\nAccept: */*\r\nConnection: close\r\n\r\n"}));
}

// Redirects are followed up to five times, a relative Location resolved
// against the address that answered; one to anything but http(s) is refused
// without being fetched.
TEST_F(WebTest, RedirectsAreFollowedOnlyToHttpAndAtMostFiveTimes) {
  const std::string host = "127.0.0.1:" + std::to_string(server.Port());
  server.Serve("/end", {.body = "end"});
  // From /dir/sub/rel this resolves to /dir/end?q=1. /end exists too, with a different body, so
  // resolving against the root would be noticed.
  server.Serve("/dir/sub/rel", {.status = 302, .location = "../end?q=1"});
  server.Serve("/dir/end", {.body = "relative end"});
  server.Serve("/abs", {.status = 301, .location = server.Url("/end")});
  server.Serve("/ftp", {.status = 302, .location = "ftp://" + host + "/end"});
  server.Serve("/file", {.status = 302, .location = "file:///etc/passwd"});
  server.Serve("/bad", {.status = 302, .location = "http://exa mple/"});
  // /hop0 to /hop5 redirect and /hop6 answers. Starting at /hop1 takes exactly five redirects and
  // succeeds; starting at /hop0 would take six, so it fails after /hop5 has answered and /hop6 is
  // never asked.
  for (int i = 0; i < 6; ++i)
    server.Serve("/hop" + std::to_string(i), {.status = 307, .location = "/hop" + std::to_string(i + 1)});
  server.Serve("/hop6", {.body = "end of hops"});
  struct Row {
    std::string start;
    std::string error;  // empty: success with the body
    std::string body;
    // The paths the server saw, in order; the target of a refused redirect must not be among them.
    std::vector<std::string> requests;
  };
  const std::vector<Row> rows = {
      {"/dir/sub/rel", "", "relative end", {"/dir/sub/rel", "/dir/end?q=1"}},
      {"/abs", "", "end", {"/abs", "/end"}},
      {"/ftp", "redirect refused: only http and https addresses are fetched, not \"ftp\"", "", {"/ftp"}},
      {"/file", "redirect refused: only http and https addresses are fetched, not \"file\"", "", {"/file"}},
      {"/bad", "redirect refused: not a valid address", "", {"/bad"}},
      {"/hop1", "", "end of hops", {"/hop1", "/hop2", "/hop3", "/hop4", "/hop5", "/hop6"}},
      {"/hop0", "more than 5 redirects", "", {"/hop0", "/hop1", "/hop2", "/hop3", "/hop4", "/hop5"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.start);
    // The server's list keeps growing over the rows, so this row's requests are those after this
    // index.
    const auto before = server.Requests().size();
    auto op = web.GetText(server.Url(row.start));
    ASSERT_TRUE(StepUntilDone(world, op));
    EXPECT_EQ(op->error(), row.error);
    EXPECT_EQ(op->text(), row.body);
    const auto all = server.Requests();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), row.requests);
  }
}

// Bodies with a length, in chunks, or up to the close; a bound refuses a
// length over it before reading and stops a chunked body passing it; a broken
// or hostile server gives the request a clear error.
TEST_F(WebTest, BodiesAreBoundedAndBrokenResponsesAreErrors) {
  // 2500 bytes fit the bound of 4096 but not the one of 1024.
  const std::string big(2500, 'c');
  // Promises 100 bytes, so a body of "short" leaves the answer 95 bytes too short.
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
  // Chunk sizes are hexadecimal: "a" announces ten bytes of which the truncated row sends three,
  // and "zz" is no number at all.
  const std::string chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct Row {
    const char* name;
    cbtest::HttpResponse response;
    // 0 does not forbid a body: the truncated rows use it and still deliver what arrived.
    std::uint64_t maxBytes;
    std::string error;                // empty: success; else a part of the error
    // Left unset for the chunked body over its bound and for the reset, where the amount read
    // before the failure can vary.
    std::optional<std::string> body;  // what arrived, when that is certain
  };
  const std::vector<Row> rows = {
      {"length", {.body = big}, 4096, "", big},
      {"chunked", {.body = big, .chunked = true}, 4096, "", big},
      {"until close", {.body = big, .sendLength = false}, 4096, "", big},
      {"empty", {.body = ""}, 4096, "", ""},
      {"length over the bound", {.body = std::string(100000, 'l')}, 50000, "response larger than 50000 bytes", ""},
      {"chunked over the bound", {.body = big, .chunked = true}, 1024, "response larger than 1024 bytes", {}},
      {"garbage status line", {.raw = "HELLO THERE\r\n\r\n"}, 0, "not an HTTP response", ""},
      {"huge header",
       {.raw = "HTTP/1.1 200 OK\r\nX-Fill: " + std::string(100000, 'h') + "\r\n\r\n"},
       0,
       "response header larger than",
       ""},
      {"truncated body", {.raw = head + "short"}, 0, "closed before the whole response arrived", "short"},
      {"truncated chunk", {.raw = chunkedHead + "a\r\nabc"}, 0, "closed before the whole response arrived", "abc"},
      {"bad chunk size", {.raw = chunkedHead + "zz\r\nabc\r\n"}, 0, "receive", ""},
      {"reset", {.raw = head + "short", .reset = true}, 0, "receive", {}},
      {"no answer", {.raw = "\r\n"}, 0, "receive", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    server.Serve("/b", row.response);
    auto op = web.GetText(server.Url("/b"), {.maxBytes = row.maxBytes});
    ASSERT_TRUE(StepUntilDone(world, op));
    if (row.error.empty()) {
      EXPECT_EQ(op->error(), "");
    } else {
      // Only a part is compared, as the rows expecting "receive" cover several different failures.
      EXPECT_NE(op->error().find(row.error), std::string::npos) << op->error();
    }
    if (row.body) {
      EXPECT_EQ(op->text(), *row.body);
    }
  }
}

// Requests run side by side: a quick answer is not held up behind a slow one,
// and each completes in the order it finished.
TEST_F(WebTest, RequestsRunSideBySide) {
  // The quick answer has a server of its own, so only the client could make it wait for the slow
  // one.
  cbtest::HttpTestServer quick;
  server.Serve("/slow", {.body = "slow", .delayMs = 1500});
  quick.Serve("/quick", {.body = "quick"});
  auto slow = web.GetText(server.Url("/slow"));
  auto fast = web.GetText(quick.Url("/quick"));
  ASSERT_TRUE(StepUntilDone(world, fast));
  // Holds as long as the quick request completes within the slow answer's 1.5 s delay.
  EXPECT_FALSE(slow->isDone());
  ASSERT_TRUE(StepUntilDone(world, slow));
  EXPECT_EQ(fast->text(), "quick");
  EXPECT_EQ(slow->text(), "slow");
}

TEST_F(WebTest, ARequestPastItsTotalTimeFails) {
  server.Serve("/slow", {.body = "late", .delayMs = 4000});
  // The limit is well below the 4 s delay, so the request must end by its own clock and not by the
  // answer, and well inside the ten seconds StepUntilDone allows.
  auto op = web.GetText(server.Url("/slow"), {.timeoutSeconds = 1});
  ASSERT_TRUE(StepUntilDone(world, op));
  EXPECT_EQ(op->error(), "timed out after 1 s");
  EXPECT_EQ(op->text(), "");
}

TEST_F(WebTest, TextGetToAClosedPortReportsATransportError) {
  // Starting and then stopping a server yields a port on which nothing listens any more. The
  // address is taken before the stop, while the port is in use.
  cbtest::HttpTestServer gone;
  const std::string url = gone.Url("/t");
  gone.Stop();
  auto op = web.GetText(url);
  ASSERT_TRUE(StepUntilDone(world, op));
  EXPECT_FALSE(op->error().empty());
  // No status line was received, so the code stays 0.
  EXPECT_EQ(op->responseCode(), 0);
  EXPECT_TRUE(op->text().empty());
}

TEST_F(WebTest, RoutineWaitsForTheRequest) {
  server.Serve("/t", {.body = "from routine"});
  // An empty component, needed only to carry the coroutine.
  struct Host : Component {};
  auto* host = world.CreateObject("host")->AddComponent<Host>();
  std::string got;
  // The lambda captures nothing because the lambda object is a temporary that is gone after this
  // statement, while the coroutine goes on. Parameters live in the coroutine's frame: url is held
  // by value, and out refers to got, which outlives the loop below.
  host->StartCoroutine([](std::string url, std::string& out) -> Routine {
    auto op = Web::GetText(url);
    co_await WaitFor(op);
    out = op->text();
  }(server.Url("/t"), got));
  // The body is not empty, so an empty got means that the routine has not finished. The count
  // keeps a stuck request from hanging the test.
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
  // The cast keeps the argument within the range toupper is defined for, as a plain char may be
  // negative.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Row {
    const char* name;
    int status;
    // Empty means that no digest is checked; the status must still be a success for the file to be
    // replaced.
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
    // Clears what the previous row left behind, so the "no old file" row really starts without
    // one. Removing a missing file is not an error.
    std::filesystem::remove(dest);
    if (row.oldFile) {
      ASSERT_TRUE(WriteFileAtomically(dest, "old content"));
    }
    server.Serve("/car_profile.json", {.status = row.status, .body = body});
    auto op = web.DownloadFile(server.Url("/car_profile.json"), dest, row.expected);
    ASSERT_TRUE(StepUntilDone(world, op));
    EXPECT_EQ(op->error().empty(), row.replaced) << op->error();
    // The digest and the byte count describe what was received, even if it was then refused for
    // its hash or status.
    EXPECT_EQ(op->sha256(), digest);
    EXPECT_EQ(op->downloadedBytes(), body.size());
    EXPECT_FALSE(Exists(Part(dest)));
    if (row.replaced) {
      EXPECT_EQ(ReadFile(dest), body);
    } else if (row.oldFile) {
      EXPECT_EQ(ReadFile(dest), "old content");
    } else {
      // Without an old file, a refused download must not create the target at all.
      EXPECT_FALSE(Exists(dest));
    }
  }
}

TEST_F(WebTest, SecondDownloadToTheSameFileIsRefusedWhileTheFirstRuns) {
  // The delay keeps the first download running when the second is requested.
  server.Serve("/f", {.body = "first", .delayMs = 200});
  const auto dest = folder / "f.bin";
  auto first = web.DownloadFile(server.Url("/f"), dest);
  auto second = web.DownloadFile(server.Url("/f"), dest);
  ASSERT_TRUE(StepUntilDone(world, first));
  ASSERT_TRUE(StepUntilDone(world, second));
  EXPECT_EQ(first->error(), "");
  // The refusal must end the second operation without disturbing the first, whose content is
  // checked next.
  EXPECT_NE(second->error(), "");
  EXPECT_EQ(ReadFile(dest), "first");
}

TEST_F(WebTest, AbortedDownloadKeepsTheOldFileAndLeavesNoPart) {
  server.Serve("/slow", {.body = "new", .delayMs = 3000});
  const auto dest = folder / "slow.bin";
  ASSERT_TRUE(WriteFileAtomically(dest, "old"));
  auto op = web.DownloadFile(server.Url("/slow"), dest);
  // One step gives the download a chance to start before the abort; the answer is still about 3 s
  // away.
  world.Step(1.0f / 60);
  op->Abort();
  ASSERT_TRUE(StepUntilDone(world, op));
  EXPECT_EQ(op->error(), "aborted");
  EXPECT_EQ(ReadFile(dest), "old");
  EXPECT_FALSE(Exists(Part(dest)));
}

// A download that fails midway (cut short, over its bound, reset) keeps the
// old file and leaves no partial file; so does one running when the web
// layer stops.
TEST_F(WebTest, FailedOrStoppedDownloadLeavesNoPart) {
  const std::string big(5000, 'd');
  struct Row {
    const char* name;
    cbtest::HttpResponse response;
    std::uint64_t maxBytes;
  };
  // The raw answers promise 9000 bytes and send 5000, so they end early; the chunked one passes
  // its bound of 4096 while being read.
  const std::vector<Row> rows = {
      {"truncated", {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n\r\n" + big}, 0},
      {"chunked over the bound", {.body = big, .chunked = true}, 4096},
      {"reset", {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n\r\n" + big, .reset = true}, 0},
  };
  const auto dest = folder / "bundle.bin";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Written anew for each row, so a target damaged by one row cannot affect the next.
    ASSERT_TRUE(WriteFileAtomically(dest, "old"));
    server.Serve("/f", row.response);
    auto op = web.DownloadFile(server.Url("/f"), dest, "", {.maxBytes = row.maxBytes});
    ASSERT_TRUE(StepUntilDone(world, op));
    EXPECT_NE(op->error(), "");
    EXPECT_EQ(ReadFile(dest), "old");
    EXPECT_FALSE(Exists(Part(dest)));
  }

  // The long delay keeps this download unfinished until its world is destroyed.
  server.Serve("/f", {.body = big, .delayMs = 3000});
  {
    // A world of its own, so the closing brace below stops its web layer while the fixture's world
    // lives on.
    World other;
    auto op = other.service<WebService>().DownloadFile(server.Url("/f"), dest);
    // Twenty rounds take at least 100 ms, enough for the download to open its partial file but far
    // less than the 3 s delay.
    for (int i = 0; i < 20; ++i) {
      other.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Shows that the partial file existed, so its absence after the block means it was removed and
    // not that it was never created.
    EXPECT_TRUE(Exists(Part(dest)));
  }
  EXPECT_FALSE(Exists(Part(dest)));
  EXPECT_EQ(ReadFile(dest), "old");
}

}  // namespace

}  // namespace web_request_test
