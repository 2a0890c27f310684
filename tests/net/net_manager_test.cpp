// NetManager: sending and its log, dispatch of server events into the reused
// instance, the failure path and its report, and the catalogue registration.
#include "net/net_manager.hpp"
#include "data/records/account_records.hpp"
#include "engine/core/log.hpp"
#include "net/messages/client_catalogue.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/net_manager_send.hpp"
#include "net/sc_message.hpp"
#include "net/wire/message_codec_impl.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace net_manager_test {

namespace {

using OSNet::Dictionary;
using OSNet::NetManager;

// A server message that counts its handler runs and can be told to throw.
class SCProbe final : public OSNet::SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCProbe, "probe",
    F(rec::Text, uid),
    SECRET(rec::Text, token),
    F(int, count),
    F(std::shared_ptr<GameData>, gameData))
  // clang-format on

  void OnData() override {
    // Counted before the callback, so a run that throws is counted too.
    ++runs;
    if (onData) onData();
  }

  int runs = 0;
  // Empty by default, in which case OnData only counts. Tests set it to make the handler throw or
  // tear down the manager.
  std::function<void()> onData;
};

// Captures the log and the failure reports in memory. Events are passed straight to HandleEvent,
// so no server is needed.
class NetManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetSink([this](eng::LogLevel level, std::string_view text) {
      lines.emplace_back(text);
      // An error goes into both lists, so a search through lines covers errors as well.
      if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    // The manager goes first, while the sink can still take what it logs. The sink is then
    // removed, because it writes to members of this fixture.
    NetManager::Destroy();
    eng::Log::SetSink({});
  }

  SCProbe& RegisterProbe() {
    auto probe = std::make_unique<SCProbe>();
    // The reference is taken before the pointer is moved away. The manager owns the probe from
    // then on, so the reference must not be used after NetManager::Destroy.
    SCProbe& kept = *probe;
    NetManager::Instance().Register(std::move(probe));
    // Set on the current instance; a test that destroys the manager and asks for a new one has to
    // set it again.
    NetManager::Instance().OnException = [this](std::string_view what) { reported.emplace_back(what); };
    return kept;
  }

  bool Logged(const std::string& part) const {
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> lines, errors, reported;
};

TEST_F(NetManagerTest, SendWithoutAConnectionLogsTheMessageAndTheFailureOnly) {
  OSNet::CSRename{"u1", "newname"}.Send();
  EXPECT_TRUE(Logged(R"(<color=#0092cc>CSRename</color> <color=#0092cc>{"uid":"u1","newname":"newname"}</color>)"));
  ASSERT_EQ(errors.size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix. The
  // ASSERT above guards the index.
  EXPECT_EQ(errors[0].rfind("<color=#0092cc>Send --- Exception: ", 0), 0u) << errors[0];

  NetManager::Destroy();
  OSNet::CSFavorite{"u1"}.Send();  // a fresh, unconnected instance: quiet failure again
  // The list still holds the first failure, so two means exactly one more.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FALSE(NetManager::Instance().IsOnline());
  EXPECT_TRUE(Logged("IsOnline null rồi "));
}

TEST_F(NetManagerTest, SentLogsShowTokensAndDeviceIdsAsStars) {
  const std::string secret = "s3cr3t-token-value";
  OSNet::CSLogin2{.deviceId = "dev", .token = secret, .connectType = 0}.Send();
  OSNet::CSLogin{.deviceId = "dev", .token = secret}.Send();
  OSNet::CSRegister{.deviceId = "dev", .token = secret}.Send();
  OSNet::CSNotiToken{0, "dev", secret}.Send();
  OSNet::CSPurchase{"u1", 3, secret, 0}.Send();
  OSNet::CSConnectFacebook{"u1", "fb", secret, 1}.Send();
  OSNet::CSPurchase{"u1", 3, std::nullopt, 0}.Send();

  // Goes through all captured lines, including the errors logged because there is no connection.
  for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  EXPECT_TRUE(Logged(R"("deviceId":"***","token":"***","connectType":0)")) << "the token is the device id's hash";
  EXPECT_TRUE(Logged(R"({"uid":"u1","packId":3,"token":null,"device":0})")) << "an absent token stays visible as null";
}

TEST_F(NetManagerTest, EventsDecodeIntoTheOneInstanceAndKeepAbsentFields) {
  SCProbe& probe = RegisterProbe();
  NetManager& net = NetManager::Instance();

  net.HandleEvent("probe", Dictionary::parse(R"({"uid": "a", "count": 2, "status": 1, "message": "m"})"));
  EXPECT_EQ(probe.runs, 1);
  EXPECT_EQ(probe.uid, "a");

  // Carries no field at all, so uid, count and status keep what the event before it stored.
  net.HandleEvent("probe", Dictionary::parse(R"({})"));
  EXPECT_EQ(probe.runs, 2) << "an empty reply still runs the handler";
  EXPECT_EQ(probe.count, 2);

  net.HandleEvent("probe", Dictionary::parse(R"({"status": 1})"));
  EXPECT_EQ(probe.runs, 3);
  EXPECT_EQ(probe.uid, "a");
  EXPECT_EQ(probe.message, "m");
  EXPECT_EQ(probe.ToString(), "SCProbe: m");

  // No class is registered for this name; the event is dropped without a report.
  net.HandleEvent("unknown_event", Dictionary::parse(R"({"status": 1})"));
  EXPECT_TRUE(reported.empty());
}

TEST_F(NetManagerTest, ReceivedLogsShowTokensAsStars) {
  RegisterProbe();
  NetManager::Instance().HandleEvent("probe", Dictionary::parse(R"({"uid": "a", "token": "push-secret"})"));
  EXPECT_TRUE(Logged(R"(<color=#cc3333>SCProbe</color> <color=#cc3333>{"uid":"a","token":"***"}</color>)"));
  for (const auto& line : lines) EXPECT_EQ(line.find("push-secret"), std::string::npos) << line;
}

TEST_F(NetManagerTest, BadEventsAreReportedDroppedAndTheNextOneIsHandled) {
  SCProbe& probe = RegisterProbe();
  NetManager& net = NetManager::Instance();
  struct Case {
    const char* what;
    Dictionary payload;
  };
  // The first entry is the only one with a uid. The check after the loop relies on the others
  // leaving "b" in place.
  const Case bad[] = {
      {"a null into a number stops at that field", Dictionary::parse(R"({"uid": "b", "count": null, "status": 1})")},
      {"text that is no number", Dictionary::parse(R"({"count": "seven"})")},
      {"a payload that is not an object", Dictionary::parse(R"([1, 2])")},
      {"a null nested record", Dictionary::parse(R"({"gameData": null})")},
  };
  for (const Case& c : bad) {
    reported.clear();
    // Compared with the count after the event, so the check does not depend on how many events
    // came before.
    const int runs = probe.runs;
    net.HandleEvent("probe", c.payload);
    EXPECT_EQ(probe.runs, runs) << c.what << ": the handler must not run";
    EXPECT_EQ(reported.size(), 1u) << c.what;
  }
  EXPECT_EQ(probe.uid, "b") << "fields before the bad one keep their new values";
  // Fields are decoded in order: uid takes "b", the null count throws, and the status of 1 behind
  // it is never read, leaving the initial 0.
  EXPECT_EQ(probe.status, 0) << "fields after it keep their old ones";

  // Here decoding succeeds and the handler itself fails; the report is expected to carry the text
  // of the exception.
  probe.onData = [] { throw std::runtime_error("handler broke"); };
  reported.clear();
  net.HandleEvent("probe", Dictionary::parse(R"({"status": 1})"));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("handler broke"), std::string::npos);

  // Clears the throwing callback, so the last event shows that the same instance still works after
  // five failures.
  probe.onData = nullptr;
  net.HandleEvent("probe", Dictionary::parse(R"({"count": 9})"));
  EXPECT_EQ(probe.count, 9);
  EXPECT_FALSE(errors.empty()) << "each report is logged as an error";
}

TEST_F(NetManagerTest, AHandlerMayDestroyTheConnection) {
  SCProbe& probe = RegisterProbe();
  // Runs while HandleEvent is still on the stack, so dispatch must cope with its manager ending
  // under it. The probe belongs to that manager and is not read afterwards.
  probe.onData = [] { NetManager::Destroy(); };
  NetManager::Instance().HandleEvent("probe", Dictionary::parse(R"({"status": 1})"));
  EXPECT_FALSE(NetManager::HasInstance());
}

TEST_F(NetManagerTest, LoadEventsMakesOneInstancePerServerClass) {
  NetManager& net = NetManager::Instance();
  net.LoadEvents();
  for (const OSNet::ServerMessageClass& type : OSNet::ServerMessageClasses()) {
    // A throwaway instance, made only to learn the event name of the class.
    auto instance = type.create();
    OSNet::SCMessage* registered = net.Registered(instance->GetEvent());
    ASSERT_NE(registered, nullptr) << type.className;
    // Also catches two classes that claim one event: the second is refused at registration, so the
    // registered class name would not match its own.
    EXPECT_EQ(registered->ClassName(), type.className);
  }
  OSNet::SCMessage* first = net.Registered("noti_token");
  net.Register(std::make_unique<OSNet::SCNotiToken>());  // a second class for the same event is refused
  EXPECT_EQ(net.Registered("noti_token"), first);
}

}  // namespace

}  // namespace net_manager_test
