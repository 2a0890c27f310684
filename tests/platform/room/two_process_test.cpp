// Two client processes play over the room server binary on loopback. The
// test process is one client; it starts the server and a copy of itself as
// the other client (the disabled test below, run only when asked).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/platform/room/child_process.hpp"
#include "tests/platform/room/room_fixture.hpp"

namespace two_process_test {

using namespace room_test;

namespace {

// One client world stepped in real time.
struct RealtimeClient {
  World world;
  // This reference is bound from world, so world must stay declared above it: members are
  // initialised in declaration order.
  RoomClient& client = world.service<RoomClient>();
  Recorder* recorder = world.CreateObject("recorder")->AddComponent<Recorder>();

  explicit RealtimeClient(int port, const std::string& nick) {
    RegisterBox(world);
    client.settings().serverAddress = "127.0.0.1";
    client.settings().port = port;
    client.settings().appIdRealtime = "two-process";
    client.SetNickName(nick);
  }
  // Runs the world against the wall clock until pred holds. The predicate is tested after a step,
  // so at least one step normally runs even if it already holds. Returns false once timeoutMs has
  // passed.
  bool StepUntil(const std::function<bool()>& pred, int timeoutMs = 15000) {
    auto start = std::chrono::steady_clock::now(), last = start;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      auto now = std::chrono::steady_clock::now();
      // The step is given the measured time since the previous one, not the nominal 5 ms, so world
      // time keeps up with the real server even when a sleep overruns.
      world.Step(std::chrono::duration<float>(now - last).count());
      last = now;
      if (pred()) return true;
    }
    return false;
  }
  Counter* Box() { return world.FindObjectOfType<Counter>(); }
};

// readlink writes no terminating zero, so the string is built from the returned length. A failure
// gives an empty path.
std::string SelfPath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

TEST(TwoProcess, ClientsInTwoProcessesPlayOverTheRoomServer) {
  // Port 0 leaves the choice of a free port to the system, so the real number has to be read from
  // the server's first output line.
  Child server = Child::Spawn({CB_ROOMSERVER_PATH, "--port", "0"}, true);
  ASSERT_GT(server.pid, 0);
  std::string line = server.ReadLine(10000);
  ASSERT_EQ(line.rfind("LISTENING ", 0), 0u) << line;
  // The offset 10 is the length of "LISTENING " with its space, so "LISTENING 4567" yields 4567.
  int port = std::atoi(line.c_str() + 10);
  ASSERT_GT(port, 0);

  RealtimeClient me(port, "host");
  me.client.ConnectUsingSettings();
  ASSERT_TRUE(me.StepUntil([&] { return me.client.IsConnectedAndReady(); }));
  me.client.CreateRoom("duel");
  ASSERT_TRUE(me.StepUntil([&] { return me.client.InRoom(); }));
  GameObject* box = me.client.Instantiate("Box", {1, 2, 3}, Quaternion::identity());
  box->GetComponent<Counter>()->value = 11;
  // The peer is not in the room yet, so the call has to be buffered for it to be delivered on
  // joining.
  box->GetComponent<NetworkView>()->RPC("Note", RpcTarget::AllBufferedViaServer, std::string("hello"));

  // The peer starts only after the room, the box and the buffered call have been issued, since it
  // joins "duel" by name and expects all three. The port travels in the environment.
  Child peer =
      Child::Spawn({SelfPath(), "--gtest_also_run_disabled_tests", "--gtest_filter=TwoProcess.DISABLED_PeerClient"},
                   false, {"CB_ROOM_PEER_PORT=" + std::to_string(port)});
  ASSERT_GT(peer.pid, 0);
  auto& calls = me.recorder->calls;
  // The longer limit also covers the start of a whole process. Stepping continues meanwhile,
  // because the host's side of the exchange runs inside world.Step.
  ASSERT_TRUE(me.StepUntil([&] { return std::find(calls.begin(), calls.end(), "reply") != calls.end(); }, 30000));
  EXPECT_EQ(calls.front(), "hello");
  EXPECT_TRUE(me.recorder->Saw("entered:2"));
  // The departure is awaited before Wait is called, as the host's world is not stepped while it
  // waits for the process to exit.
  EXPECT_TRUE(me.StepUntil([&] { return me.recorder->Saw("left:2"); }));
  EXPECT_EQ(peer.Wait(20000), 0) << "the peer process failed";
  EXPECT_GT(me.client.GetPing(), -1);
}

// The other process: joins the room, checks what it got, answers, leaves.
TEST(TwoProcess, DISABLED_PeerClient) {
  const char* portText = std::getenv("CB_ROOM_PEER_PORT");
  ASSERT_NE(portText, nullptr);
  RealtimeClient me(std::atoi(portText), "guest");
  me.client.ConnectUsingSettings();
  ASSERT_TRUE(me.StepUntil([&] { return me.client.IsConnectedAndReady(); }));
  me.client.JoinRoom("duel");
  ASSERT_TRUE(me.StepUntil([&] { return me.client.InRoom(); }));
  // Being in the room does not mean the box's state is there yet, so both the object and its value
  // 11 are polled for.
  ASSERT_TRUE(me.StepUntil([&] { return me.Box() && me.Box()->value == 11; })) << "the host's state never arrived";
  EXPECT_EQ(me.recorder->calls, (std::vector<std::string>{"hello"})) << "the buffered call arrives on joining";
  EXPECT_EQ(me.Box()->transform().position(), (Vector3{1, 2, 3}));
  EXPECT_FALSE(me.Box()->GetComponent<NetworkView>()->IsMine());
  me.Box()->GetComponent<NetworkView>()->RPC("Note", RpcTarget::AllViaServer, std::string("reply"));
  auto& calls = me.recorder->calls;
  // The two entries are the buffered "hello" and this client's own "reply".
  ASSERT_TRUE(me.StepUntil([&] { return calls.size() == 2; })) << "the via-server call comes back to its sender";
  EXPECT_GE(me.client.Time(), 0.0);
  me.client.LeaveRoom();
  ASSERT_TRUE(me.StepUntil([&] { return me.recorder->Saw("left-room"); }));
  me.client.Disconnect();
  me.world.Step(0.01f);
}

}  // namespace two_process_test
