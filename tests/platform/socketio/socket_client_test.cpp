// The client against the npm socket.io server of the stand-in game server.
#include "platform/socketio/socket_client.hpp"
#include "engine/core/log.hpp"
#include "tests/support/stand_in_server.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace socket_client_test {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using plat::sio::Json;

// Client registers a handler for each of these names before a test can open the link. A test that
// compares the whole log for equality therefore also proves that no unexpected disconnect, error
// or reconnection was reported.
const std::vector<std::string> kLifecycle = {"connect",           "disconnect",   "error",           "reconnect",
                                             "reconnect_attempt", "reconnecting", "reconnect_failed"};

// A manager with every lifecycle event and chosen server events recorded as
// "name" or "name:detail", dispatched by the test's own loop.
struct Client {
  // The handlers and the hook capture `this`, so a Client has to stay at the address where it was
  // built. They are registered here, ahead of Open(), so that the first "connect" is recorded too.
  explicit Client(const std::string& url, plat::sio::Options options = Fast()) : manager(url, std::move(options)) {
    for (const auto& name : kLifecycle) {
      manager.On(name, [this, name](const Json& payload) {
        // "reason" wins over "message", and a payload with neither logs the bare name. A
        // disconnect with reason "ping timeout" becomes "disconnect:ping timeout", while a connect
        // without details stays "connect".
        std::string detail = payload.value("reason", payload.value("message", std::string()));
        log.push_back(detail.empty() ? name : name + ":" + detail);
      });
    }
    // Collects two kinds of report: incoming events the manager refuses to hand over, and
    // exceptions that escape a handler. Tests count the entries, so one more or one fewer report
    // is a failure.
    manager.SetExceptionHook([this](const std::string& what) { refusals.push_back(what); });
  }

  // Millisecond reconnection delays let a test go through a loss and a recovery quickly. Tests
  // that need other settings start from this value and change single fields.
  static plat::sio::Options Fast() {
    plat::sio::Options options;
    options.reconnection_delay = 20ms;
    options.reconnection_delay_max = 200ms;
    options.connect_timeout = 5s;
    return options;
  }

  // Only events registered here add to `payloads`, while lifecycle events go to `log` alone, so
  // the two indexes do not line up. After "connect" and two answers, the log has three entries and
  // payloads has two.
  void Record(const std::string& event) {
    manager.On(event, [this, event](const Json& payload) {
      log.push_back(event);
      payloads.push_back(payload);
    });
  }

  // Dispatches until the condition holds; false after the timeout.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    // The condition is tested before the clock, so one that already holds succeeds even with no
    // time left. Waiting in 20 ms steps also rechecks conditions that change without an incoming
    // event, and keeps the overrun past the deadline small.
    auto deadline = Clock::now() + timeout;
    while (!done()) {
      if (Clock::now() >= deadline) return false;
      manager.Wait(20ms);
      manager.Dispatch();
    }
    return true;
  }
  // The condition never holds, so the loop keeps dispatching for the whole span. Tests use it to
  // show that nothing further happens, which a plain sleep could not do, as events would stay
  // undelivered.
  void PumpFor(std::chrono::milliseconds span) {
    PumpUntil([] { return false; }, span);
  }
  // Matches whole entries, not prefixes: after "disconnect:transport close" was logged,
  // Count("disconnect") is still 0. Callers have to spell out the detail.
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
  bool Has(const std::string& entry) const { return Count(entry) > 0; }
  // This is more than a query: it dispatches for up to 10 s until the link is open, so handlers
  // may run inside the call.
  bool Connected() {
    return PumpUntil([this] { return manager.IsOpen(); });
  }

  plat::sio::Manager manager;
  std::vector<std::string> log;
  std::vector<Json> payloads;
  std::vector<std::string> refusals;
};

TEST(SocketClient, ConnectsWithQueryParametersEmitsAndReceives) {
  cbtest::StandInServer server;
  Client client(server.Url());
  // The space and the ampersand have to be escaped in the URL; sent as they are, the ampersand
  // would end the value after "prev id". It is set before Open() because the query travels with
  // the connection request.
  client.manager.Query().Set("session", "prev id&more");
  client.Record("asset");
  // An emit before the connection is kept and sent once it is up.
  ASSERT_TRUE(client.manager.Emit("asset", Json{{"gameVersion", "1.0"}, {"assetVersion", "0.0.0"}, {"type", 1}}));
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  EXPECT_FALSE(client.manager.Id().empty());

  auto clients = server.Clients();
  ASSERT_EQ(clients.size(), 1u);
  // Both ends must name the connection alike: the id the client reports is the one the server
  // holds for it.
  EXPECT_EQ(clients[0]["sid"], client.manager.Id());
  EXPECT_EQ(clients[0]["query"]["session"], "prev id&more");

  ASSERT_TRUE(client.PumpUntil([&] { return client.Has("asset"); }));
  EXPECT_EQ(client.payloads.at(0)["status"], 1);
  EXPECT_TRUE(client.payloads.at(0)["assetList"].is_string());

  // What the server got: the fields in the order they were given.
  Json second = Json::object();
  second["z"] = 1;
  second["a"] = nullptr;
  second["big"] = 9007199254740991LL;  // exact in the server's doubles
  client.manager.Emit("login2", second);
  auto received = server.WaitForReceived("login2");
  ASSERT_EQ(received.size(), 1u);
  auto all = server.Received();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].event, "asset");
  EXPECT_EQ(all[1].event, "login2");
  // Comparing the serialized text checks order as well as values: "z" stays ahead of "a", which a
  // key-sorted object would swap, and the null member is sent rather than dropped.
  EXPECT_EQ(all[1].data.dump(), R"({"z":1,"a":null,"big":9007199254740991})");
  EXPECT_EQ(all[1].sid, client.manager.Id());

  // An event's payload has to be an object, so an array is turned down at the call and Emit
  // returns false.
  EXPECT_FALSE(client.manager.Emit("bad", Json::array({1, 2})));
}

// The owner's thread running the I/O, or a socket thread of its own: the
// same round trips, heartbeat answers and silence watchdog.
class SocketClientLoop : public ::testing::TestWithParam<bool> {};

TEST_P(SocketClientLoop, RoundTripsHeartbeatAndSilenceWatchdog) {
  cbtest::StandInServerOptions server_options;
  // The server pings every 100 ms and allows 150 ms for the answer, so heartbeat failures show
  // within a fraction of a second.
  server_options.ping_interval_ms = 100;
  server_options.ping_timeout_ms = 150;
  cbtest::StandInServer server(server_options);
  server.Echo("req", "answer");
  plat::sio::Options options = Client::Fast();
  options.io_thread = GetParam();
  Client client(server.Url(), options);
  int answers = 0;
  client.manager.On("answer", [&](const Json& payload) {
    // Each answer triggers the next request, and only if it carries the number expected. Answer 0
    // raises the count to 1 and sends 1; answer 49 raises it to 50 and sends nothing. A lost or
    // wrong answer breaks the chain, and the wait for 50 times out.
    if (payload["n"] == answers && ++answers < 50) client.manager.Emit("req", Json{{"n", answers}});
  });
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  // An emit goes out at once, without waiting for the next Dispatch().
  client.manager.Emit("req", Json{{"n", 0}});
  EXPECT_EQ(server.WaitForReceived("req").size(), 1u);
  ASSERT_TRUE(client.PumpUntil([&] { return answers == 50; }));
  client.PumpFor(600ms);  // pings answered: the link outlives several ping timeouts
  EXPECT_EQ(client.log, std::vector<std::string>{"connect"});

  server.Disconnect("silence");
  // Waiting for the second "connect" covers the whole cycle of loss and recovery, so the
  // disconnect entry checked next is already in the log.
  ASSERT_TRUE(client.PumpUntil([&] { return client.Count("connect") == 2; }));
  EXPECT_TRUE(client.Has("disconnect:ping timeout"));
}

// The parameter goes into Options::io_thread: false runs the I/O on the test's own thread, true on
// a separate socket thread. The lambda turns it into a readable suffix for the test names.
INSTANTIATE_TEST_SUITE_P(LoopModes, SocketClientLoop, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SocketThread" : "OwnerThread"; });

TEST(SocketClient, ScriptedRepliesAndPushesReachHandlersInOrder) {
  cbtest::StandInServer server;
  // The one-time rule answers the first request and is then used up, so the second, identical
  // request falls to the lasting rule below. The answers 1 and 2 thus show which request each
  // belongs to.
  server.Reply("req", "answer", {{"n", 1}}, /*once=*/true);
  server.Reply("req", "answer", {{"n", 2}});
  Client client(server.Url());
  client.Record("answer");
  client.Record("notice");
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  client.manager.Emit("req", Json::object());
  client.manager.Emit("req", Json::object());
  ASSERT_TRUE(client.PumpUntil([&] { return client.Count("answer") == 2; }));
  EXPECT_EQ(client.payloads[0]["n"], 1);
  EXPECT_EQ(client.payloads[1]["n"], 2);
  server.Push("notice", {{"type", 1}, {"content", "maintenance"}});
  ASSERT_TRUE(client.PumpUntil([&] { return client.Has("notice"); }));
  // Index 2, because the two answers already hold payloads 0 and 1.
  EXPECT_EQ(client.payloads[2]["content"], "maintenance");
}

// A backlog of events whose handlers take 2 ms each: a Dispatch hands over
// only what fits its 10 ms budget (plus the one that crosses it), the rest
// follows in the next ones, in order, none lost.
TEST_P(SocketClientLoop, AFloodIsHandedOverAFewEventsADispatchInOrder) {
  constexpr int kEvents = 120;
  cbtest::StandInServer server;
  Json replies = Json::array();
  for (int n = 0; n < kEvents; ++n) replies.push_back({{"event", "item"}, {"data", {{"n", n}}}});
  server.Replies("flood", replies);
  plat::sio::Options options = Client::Fast();
  options.io_thread = GetParam();
  options.dispatch_budget = 10ms;
  Client client(server.Url(), options);
  std::vector<int> order;
  client.manager.On("item", [&](const Json& payload) {
    // An item without a number is stored as -1, which can match no expected position and so fails
    // the order check below.
    order.push_back(payload.value("n", -1));
    std::this_thread::sleep_for(2ms);  // the handler's own work
  });
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  client.manager.Emit("flood", Json::object());
  ASSERT_TRUE(client.manager.Wait(5s));
  int largest = 0;
  auto deadline = Clock::now() + 20s;
  while (order.size() < kEvents && Clock::now() < deadline) {
    // Dispatch returns how many events it handed over; the largest batch is kept for the budget
    // check at the end.
    largest = std::max(largest, client.manager.Dispatch());
    client.manager.Wait(1ms);
  }
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kEvents));
  for (int n = 0; n < kEvents; ++n) EXPECT_EQ(order[static_cast<std::size_t>(n)], n);
  EXPECT_GE(largest, 1);
  // Handlers of at least 2 ms fit a 10 ms budget five times at most, and the one that crosses it
  // makes six. A slow machine only makes batches smaller, so the upper limit holds under load, and
  // the lower one asks for a single event.
  EXPECT_LE(largest, 6) << "one Dispatch ran past its budget";
}

TEST(SocketClient, PingAnswersKeepTheLinkAlivePastPingTimeout) {
  cbtest::StandInServerOptions options;
  options.ping_interval_ms = 100;
  options.ping_timeout_ms = 150;
  cbtest::StandInServer server(options);
  Client client(server.Url());
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  std::string id = client.manager.Id();
  client.PumpFor(1500ms);  // many ping rounds; an unanswered one drops the link after 250 ms
  EXPECT_EQ(client.log, std::vector<std::string>{"connect"});
  // The unchanged id, together with a log holding a single "connect", shows that this is still the
  // first connection and not a quick replacement.
  EXPECT_EQ(client.manager.Id(), id);
  ASSERT_EQ(server.Clients().size(), 1u);
}

TEST(SocketClient, SilentServerIsDeclaredLostAndTheClientReconnects) {
  cbtest::StandInServerOptions options;
  options.ping_interval_ms = 100;
  options.ping_timeout_ms = 150;
  cbtest::StandInServer server(options);
  Client client(server.Url());
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  // The server goes quiet instead of closing, so the client can learn of the loss only from the
  // pings that fail to come. That is why the reason is "ping timeout" and not "transport close".
  server.Disconnect("silence");
  ASSERT_TRUE(client.PumpUntil([&] { return client.Count("connect") == 2; }));
  EXPECT_TRUE(client.Has("disconnect:ping timeout"));
  EXPECT_TRUE(client.Has("reconnect"));
}

TEST(SocketClient, LostTransportReconnectsPresentingTheUpdatedQuery) {
  cbtest::StandInServer server;
  Client client(server.Url());
  client.Record("answer");
  server.Reply("req", "answer", Json::object());
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  std::string first_id = client.manager.Id();
  // What the connection manager does on connect: the last id as "session".
  client.manager.Query().Remove("session");
  // Changed while the link is up, so it can only show in the next connection request. The check
  // after the reconnection reads it back from the server.
  client.manager.Query().Set("session", first_id);

  server.Disconnect("kill");
  ASSERT_TRUE(client.PumpUntil([&] { return client.Count("connect") == 2; }));
  // One attempt raises both "reconnect_attempt" and "reconnecting", and "reconnect" comes before
  // the new "connect". Equality with the whole log also requires the first attempt to succeed.
  std::vector<std::string> expected = {
      "connect", "disconnect:transport close", "reconnect_attempt", "reconnecting", "reconnect", "connect"};
  EXPECT_EQ(client.log, expected);
  EXPECT_NE(client.manager.Id(), first_id);
  auto clients = server.Clients();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_EQ(clients[0]["query"]["session"], first_id);

  client.manager.Emit("req", Json::object());
  EXPECT_TRUE(client.PumpUntil([&] { return client.Has("answer"); }));
}

// A good connection starts the count of attempts afresh: with one attempt
// allowed, a link lost twice comes back twice, each time at its first attempt.
TEST(SocketClient, EachLossAfterAGoodConnectionCountsItsAttemptsFromOne) {
  cbtest::StandInServer server;
  plat::sio::Options options = Client::Fast();
  // With a limit of one, a count carried over from the first loss would leave no attempt for the
  // second, and the client would report "reconnect_failed".
  options.reconnection_attempts = 1;
  Client client(server.Url(), options);
  std::vector<Json> attempts;
  // These handlers run beside those the Client registered for the same names; they keep the
  // payloads, which the log leaves out.
  client.manager.On("reconnect_attempt", [&](const Json& payload) { attempts.push_back(payload); });
  client.manager.On("reconnect", [&](const Json& payload) { attempts.push_back(payload); });
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  for (int loss = 1; loss <= 2; ++loss) {
    SCOPED_TRACE(loss);
    server.Disconnect("kill");
    // The first connection already counts as one, so loss 1 waits for two connects and loss 2 for
    // three. "reconnect_failed" ends the wait as well, so a failure shows at once instead of after
    // the timeout.
    ASSERT_TRUE(
        client.PumpUntil([&] { return client.Count("connect") == loss + 1 || client.Has("reconnect_failed"); }));
    EXPECT_FALSE(client.Has("reconnect_failed"));
  }
  const Json first = {{"attempt", 1}};
  EXPECT_EQ(attempts, (std::vector<Json>{first, first, first, first})) << "attempt, reconnect; attempt, reconnect";
}

TEST(SocketClient, ServerRestartLeadsToReconnectionAndHandlersStillWork) {
  cbtest::StandInServer server;
  Client client(server.Url());
  client.Record("login2");
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  server.Restart();  // same port, a new process: rules and sessions are gone
  // IsOpen() alone could still be true for the old link just after the restart, so a "reconnect"
  // must have been seen as well.
  ASSERT_TRUE(client.PumpUntil([&] { return client.Has("reconnect") && client.manager.IsOpen(); }));
  EXPECT_TRUE(client.Has("disconnect:transport close") || client.Has("disconnect:transport error"));
  client.manager.Emit("login2", Json{{"deviceId", "device-1"}});
  ASSERT_TRUE(client.PumpUntil([&] { return client.Has("login2"); }));
  EXPECT_EQ(client.payloads.back()["status"], 1);
}

TEST(SocketClient, DeliberateDisconnectsDoNotReconnect) {
  cbtest::StandInServer server;
  {
    Client client(server.Url());
    client.manager.Open();
    ASSERT_TRUE(client.Connected());
    server.Disconnect("deliberate");
    ASSERT_TRUE(client.PumpUntil([&] { return client.Has("disconnect:io server disconnect"); }));
    // Staying quiet has to be watched for: the pumping gives an unwanted reconnection time to
    // appear in the log compared next.
    client.PumpFor(500ms);  // 25x the first reconnection delay
    EXPECT_EQ(client.log, (std::vector<std::string>{"connect", "disconnect:io server disconnect"}));
    EXPECT_FALSE(client.manager.IsOpen());
    EXPECT_TRUE(client.manager.Id().empty());
  }
  {
    Client client(server.Url());
    client.manager.Open();
    ASSERT_TRUE(client.Connected());
    client.manager.Close();
    ASSERT_TRUE(client.PumpUntil([&] { return client.Has("disconnect:io client disconnect"); }));
    client.PumpFor(300ms);
    EXPECT_EQ(client.log, (std::vector<std::string>{"connect", "disconnect:io client disconnect"}));
    // And it can be opened again.
    client.manager.Open();
    EXPECT_TRUE(client.Connected());
  }
}

TEST(SocketClient, GivesUpAfterTheAllowedReconnectionAttempts) {
  // The address comes from a server that really ran and is destroyed at the end of the block, so
  // connecting to it fails.
  std::string url;
  {
    cbtest::StandInServer server;
    url = server.Url();
  }  // nothing listens there any more
  plat::sio::Options options = Client::Fast();
  options.reconnection_attempts = 2;
  Client client(url, options);
  client.manager.Open();
  ASSERT_TRUE(client.PumpUntil([&] { return client.Has("reconnect_failed"); }));
  // The failed Open() is not counted as a reconnection: there is one first try, then two attempts,
  // then "reconnect_failed".
  EXPECT_EQ(client.Count("reconnect_attempt"), 2);
  EXPECT_EQ(client.Count("connect"), 0);
  EXPECT_EQ(client.log.back(), "reconnect_failed");
}

TEST(SocketClient, BadFramesAndPayloadsAreDroppedAndTheLinkStaysUp) {
  cbtest::StandInServer server;
  Client client(server.Url());
  client.Record("good");
  // Recorded only so that a bad "x" event that got through would show up in the log, which must
  // hold nothing but "connect" and "good".
  client.Record("x");
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  eng::Log::SetEnabled(false);

  // A leading 4 marks an Engine.IO message and a 2 after it a Socket.IO event. The list therefore
  // goes wrong at different depths: unknown or bare packet types, broken JSON, well-formed events
  // with a bad name or payload, and handshake packets repeated on a link that is already up.
  const char* frames[] = {
      "",
      "9",
      "abc",
      "4",
      "47",
      "42",
      "42[",
      "42{}",
      "42[]",
      "42[1,{}]",
      "42[\"x\"]",
      "42[\"x\",5]",
      "42[\"x\",\"text\"]",
      "42[\"x\",[1]]",
      "42[\"connect\",{}]",
      "42[\"disconnect\",{}]",
      "43",
      "431[]",
      "451-[\"x\",{}]",
      "4/other,[\"x\",{}]",
      "40{\"sid\":\"fake\"}",
      "0{\"sid\":\"s\",\"pingInterval\":1,\"pingTimeout\":1}",
      "5",
      "6",
      "3",
  };
  for (const char* frame : frames) server.PushRaw(frame);
  // Balanced brackets nested 5000 deep. This is dropped as a malformed frame and adds nothing to
  // the refusals counted below.
  server.PushRaw("42[\"x\"," + std::string(5000, '[') + std::string(5000, ']') + "]");
  server.PushBinary(16);
  server.Push("x", nullptr);
  server.Push("x", 42);
  // Sent last on the same link, so once it arrives all the bad input before it has been handled
  // and the log and refusals can be checked.
  server.Push("good", {{"ok", true}});
  ASSERT_TRUE(client.PumpUntil([&] { return client.Has("good"); }));
  eng::Log::SetEnabled(true);

  EXPECT_EQ(client.log, (std::vector<std::string>{"connect", "good"}));
  // Event-shaped input that was refused went to the exception hook: name
  // not a string (1), payload not an object (4 raw + 2 pushed), reserved
  // names (2). Malformed frames (nesting too deep too) are only logged.
  EXPECT_EQ(client.refusals.size(), 9u);
  EXPECT_TRUE(client.manager.IsOpen());
}

TEST(SocketClient, OversizeMessageClosesTheTransportAndTheClientComesBack) {
  cbtest::StandInServer server;
  plat::sio::Options options = Client::Fast();
  // The limit is 65536 bytes, the figure quoted in the expected description; the 102400-byte blob
  // pushed below is well past it.
  options.max_message_bytes = 64 * 1024;
  Client client(server.Url(), options);
  client.Record("good");
  std::string description;
  client.manager.On("disconnect",
                    [&](const Json& payload) { description = payload.value("description", std::string()); });
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  eng::Log::SetEnabled(false);
  server.Push("big", {{"blob", std::string(100 * 1024, 'x')}});
  // A message over the limit costs the link, not the client: the transport is dropped with an
  // error and the usual reconnection follows.
  ASSERT_TRUE(client.PumpUntil([&] { return client.Count("connect") == 2; }));
  eng::Log::SetEnabled(true);
  EXPECT_TRUE(client.Has("disconnect:transport error"));
  EXPECT_EQ(description, "message too large (limit 65536 bytes)");
  server.Push("good", {{"ok", true}});
  EXPECT_TRUE(client.PumpUntil([&] { return client.Has("good"); }));
}

TEST(SocketClient, HandlerExceptionsAreReportedAndLaterEventsStillRun) {
  cbtest::StandInServer server;
  Client client(server.Url());
  // The event arrives with an empty object, so at() throws for the missing key and the exception
  // leaves the handler.
  client.manager.On("boom", [](const Json& payload) { (void)payload.at("missing"); });
  client.Record("after");
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  eng::Log::SetEnabled(false);
  server.Push("boom", Json::object());
  server.Push("after", Json::object());
  // "after" can arrive only if the exception stayed inside the manager; had it left Dispatch, it
  // would have ended the test here.
  ASSERT_TRUE(client.PumpUntil([&] { return client.Has("after"); }));
  eng::Log::SetEnabled(true);
  ASSERT_EQ(client.refusals.size(), 1u);
  EXPECT_NE(client.refusals[0].find("boom"), std::string::npos);
}

TEST(SocketClient, HandlersChangedByAHandlerTakeEffectFromTheNextEvent) {
  cbtest::StandInServer server;
  Client client(server.Url());
  std::vector<std::string> ran;
  int second = 0;
  bool added = false;
  // The first event runs "first" and "second", although "second" is removed and "added" registered
  // meanwhile. The next event runs "first" and "added". Off is then called again with the same id,
  // so removing a handler that is already gone must do no harm.
  client.manager.On("tick", [&](const Json&) {
    ran.push_back("first");
    client.manager.Off("tick", second);  // still runs for this event
    // The exchange returns the old flag and sets it, so the extra handler is registered during the
    // first event only.
    if (!std::exchange(added, true)) client.manager.On("tick", [&](const Json&) { ran.push_back("added"); });
  });
  // `second` is filled in only now, after the first handler was registered; that handler captures
  // it by reference and so sees the real id when events arrive.
  second = client.manager.On("tick", [&](const Json&) { ran.push_back("second"); });
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  server.Push("tick", Json::object());
  server.Push("tick", Json::object());
  ASSERT_TRUE(client.PumpUntil([&] { return ran.size() >= 4; }));
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "first", "added"}));
}

class SecureSocketClient : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = cbtest::MakeTempDir("sio-tls-");
    // Each certificate is self-signed and so its own root: trusting one file says nothing about
    // the others. The first two carry the same names and differ only in who is trusted, while the
    // third lacks the loopback address.
    good_ = cbtest::MakeSelfSignedCertificate(dir_, "loopback", "IP:127.0.0.1,DNS:localhost");
    other_ = cbtest::MakeSelfSignedCertificate(dir_, "stranger", "IP:127.0.0.1,DNS:localhost");
    misnamed_ = cbtest::MakeSelfSignedCertificate(dir_, "misnamed", "DNS:game.invalid");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

  static cbtest::StandInServerOptions Serving(const cbtest::TestCertificate& certificate) {
    cbtest::StandInServerOptions options;
    options.tls_cert = certificate.cert_file;
    options.tls_key = certificate.key_file;
    return options;
  }

  // Static, because the suite's set-up runs once and all its tests share the generated files until
  // the tear-down deletes the directory.
  static inline std::string dir_;
  static inline cbtest::TestCertificate good_, other_, misnamed_;
};

TEST_F(SecureSocketClient, ConnectsOverWssToATrustedCertificate) {
  cbtest::StandInServer server(Serving(good_));
  plat::sio::Options options = Client::Fast();
  // A self-signed certificate is its own issuer, so the served file doubles as the CA file.
  options.ca_file = good_.cert_file;
  Client client(server.Url(), options);
  client.Record("login2");
  client.manager.Open();
  ASSERT_TRUE(client.Connected());
  client.manager.Emit("login2", Json{{"deviceId", "d"}});
  EXPECT_TRUE(client.PumpUntil([&] { return client.Has("login2"); }));
}

TEST_F(SecureSocketClient, RefusesUntrustedOrMisnamedCertificates) {
  struct Row {
    const char* what;
    cbtest::TestCertificate served;
    std::string trusted;
    std::string reason;  // the verifier's
  };
  const Row rows[] = {
      {"untrusted", other_, good_.cert_file, "self-signed certificate"},
      {"wrong name", misnamed_, misnamed_.cert_file, "IP address mismatch"},
      {"no extra CA", good_, "", "self-signed certificate"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    cbtest::StandInServer server(Serving(row.served));
    plat::sio::Options options = Client::Fast();
    options.ca_file = row.trusted;
    // Without reconnection each row makes a single attempt, so the first log entry is that
    // attempt's outcome.
    options.reconnection = false;
    Client client(server.Url(), options);
    client.manager.Open();
    ASSERT_TRUE(client.PumpUntil([&] { return !client.log.empty(); }));
    EXPECT_EQ(client.log[0], "error:tls handshake: certificate refused: " + row.reason);
    // Gives a connection made in spite of the refusal time to show before the checks that neither
    // side saw one.
    client.PumpFor(100ms);
    EXPECT_EQ(client.Count("connect"), 0);
    EXPECT_TRUE(server.Clients().empty());
  }
}

}  // namespace

}  // namespace socket_client_test
