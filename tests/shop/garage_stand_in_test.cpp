// The stand-in game server's garage and auto-bonus answers: a repair runs in
// its slot and a busy slot is refused; a scripted failure wins once over the
// scenario's own answer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "net/messages/cs_shop.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/net_manager.hpp"
#include "platform/socketio/socket_client.hpp"
#include "tests/support/stand_in_server.hpp"

namespace garage_stand_in_test {

namespace {

using namespace std::chrono_literals;
using OSNet::NetManager;

// Checks the condition before the clock, so one that already holds returns true without pumping.
// Each further pass gives the socket manager a 20 ms wait and then dispatches its events on this
// thread; replies reach their message objects only while this loop runs.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (plat::sio::Manager* manager = NetManager::Instance().manager()) manager->Wait(20ms);
    NetManager::Instance().DispatchEvents();
  }
  return true;
}

struct GarageStandIn : ::testing::Test {
  // Built before SetUp asks for its URL and destroyed after TearDown, so the client is gone before
  // the server is.
  cbtest::StandInServer server{cbtest::StrictOptions()};
  int answers = 0, lastStatus = -1;

  void SetUp() override {
    bool connected = false;
    NetManager& net = NetManager::Instance();
    // Set ahead of Start, so that the connect handler is in place when the connection comes up.
    net.OnStartListening = [&connected](plat::sio::Manager& manager) {
      manager.On("connect", [&connected](const plat::sio::Json&) { connected = true; });
    };
    net.Start(server.Url());
    ASSERT_TRUE(PumpUntil([&] { return connected; }));
  }
  void TearDown() override { NetManager::Destroy(); }
  // Sends `send` and waits for the reply of `event`; its status.
  template <class Reply>
  int Ask(const char* event, const std::function<void()>& send) {
    // The registered object is shared by all requests of this event, so -2 means that none of type
    // Reply is registered under the name.
    auto* reply = dynamic_cast<Reply*>(NetManager::Instance().Registered(event));
    if (!reply) return -2;
    // Clears the previous answer; otherwise the wait below would end at once on the old status.
    // After the timeout the result is -3, which no test here expects.
    reply->status = -1;
    send();
    return PumpUntil([&] { return reply->status != -1; }) ? reply->status : -3;
  }
};

TEST_F(GarageStandIn, ARepairTakesItsSlotAndABusySlotIsRefused) {
  EXPECT_EQ(Ask<OSNet::SCGarageSubmit>("garage_submit", [] { OSNet::CSGarageSubmit{2, 1}.Send(); }), 1);
  auto* slots = dynamic_cast<OSNet::SCGarageSlotGet*>(NetManager::Instance().Registered("garage_slot_get"));
  ASSERT_NE(slots, nullptr);
  // The slot list is an event of its own and may come after the submit's reply. The assertion also
  // guards the dereferences of dataSlot below.
  ASSERT_TRUE(PumpUntil([&] { return slots->dataSlot && slots->dataSlot->find("\"carId\":2") != std::string::npos; }));
  EXPECT_NE(slots->dataSlot->find("\"status\":1"), std::string::npos) << *slots->dataSlot;
  // Car 3 asks for slot 1, which car 2 now holds.
  EXPECT_EQ(Ask<OSNet::SCGarageSubmit>("garage_submit", [] { OSNet::CSGarageSubmit{3, 1}.Send(); }), 0);
  EXPECT_EQ(Ask<OSNet::SCGarageCancel>("garage_cancel", [] { OSNet::CSGarageCancel{2}.Send(); }), 0)
      << "slot 2 is locked";
}

TEST_F(GarageStandIn, AScriptedFailureWinsOnceOverTheSave) {
  auto save = [] { OSNet::CSAutoBattleSave{"u-stand-in", "[4,5]"}.Send(); };
  EXPECT_EQ(Ask<OSNet::SCAutoBattleSave>("autobattle_save", save), 1);
  // Used up by the next save: the same request gives 1, then 0, then 1 again.
  server.Reply("autobattle_save", "autobattle_save", {{"status", 0}}, /*once=*/true);
  EXPECT_EQ(Ask<OSNet::SCAutoBattleSave>("autobattle_save", save), 0);
  EXPECT_EQ(Ask<OSNet::SCAutoBattleSave>("autobattle_save", save), 1);
  EXPECT_EQ(Ask<OSNet::SCAutoBattleSave>("autobattle_save",
                                         [] {
                                           OSNet::CSAutoBattleSave{"u-stand-in", "[7]"}.Send();
                                         }),
            0)
      << "a car the account does not own";
}

}  // namespace

}  // namespace garage_stand_in_test
