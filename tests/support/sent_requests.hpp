#pragma once
// The outgoing requests of a client world that has no game server of its own:
// its connection goes to a strict stand-in server that answers nothing, and a
// test reads what arrived there, each request whole and in order.
//
//   cbtest::SentRequests sent;                  // in the client's world
//   ... code that sends ...
//   EXPECT_EQ(sent.Of("car_info_bot"), ...);    // every payload of that event
//
// Reads wait for a request of their own ("ping_", which the game never sends)
// so that everything sent before them has arrived. A request off the
// catalogue fails the test (see stand_in_server.hpp).
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/messages/cs_startup.hpp"
#include "net/net_manager.hpp"
#include "tests/support/stand_in_server.hpp"

namespace cbtest {

class SentRequests {
 public:
  SentRequests() : server_(StrictOptions(Silent())) { OSNet::NetManager::Instance().Start(server_.Url()); }
  ~SentRequests() { OSNet::NetManager::Destroy(); }
  SentRequests(const SentRequests&) = delete;
  SentRequests& operator=(const SentRequests&) = delete;

  // Every request sent so far, in order (the reads' own requests left out).
  std::vector<ReceivedEvent> All() {
    OSNet::CSPing{}.Send();
    ++barriers_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<ReceivedEvent> received;
    while (true) {
      received = server_.Received();
      int seen = 0;
      for (const auto& e : received) seen += e.event == kBarrier ? 1 : 0;
      if (seen >= barriers_) break;
      if (std::chrono::steady_clock::now() >= deadline) {
        ADD_FAILURE() << "the client's requests did not reach the stand-in server";
        break;
      }
      // The link's I/O runs on the owner's thread: pump it while waiting.
      OSNet::NetManager::Instance().DispatchEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::erase_if(received, [](const ReceivedEvent& e) { return e.event == kBarrier; });
    return received;
  }

  // The payloads of one event sent so far, in order.
  std::vector<nlohmann::ordered_json> Of(const std::string& event) {
    std::vector<nlohmann::ordered_json> payloads;
    for (auto& e : All())
      if (e.event == event) payloads.push_back(std::move(e.data));
    return payloads;
  }

  StandInServer& server() { return server_; }

 private:
  static constexpr const char* kBarrier = "ping_";
  static StandInServerOptions Silent() {
    StandInServerOptions options;
    options.scenario = "silent";
    return options;
  }

  StandInServer server_;
  int barriers_ = 0;
};

}  // namespace cbtest
