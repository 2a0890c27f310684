#pragma once
// Several complete clients in one process for match tests: each its own world
// (made from the content folder) on its own thread, each with its connection
// manager to one strict stand-in game server and its room client on one
// in-process room server, stepped one at a time in a fixed order (client 0
// first). The room server's clock is manual and moves one frame after each
// round, so the room side runs the same every time. The game server's
// replies come over the network; each client's frame ends only once the
// server has received what it wrote and handed out its answers, so a run
// is a function of its seed (see MatchKitOptions).
//
//   cbtest::MatchKit kit({{"device-a", 1}, {"device-b", 2}});
//   ASSERT_TRUE(kit.SignInAll());                       // each in its filled "Menu"
//   kit.On(0, [](eng::World& w) { ... });               // on client 0's thread
//   ASSERT_TRUE(kit.RunUntil([&] { return ...; }, 20));  // within 20 s of game time
//   auto joins = kit.SentBy(1, "io_joinroom");          // what client 1 sent
//   kit.SetScript(2, "wait-scene Menu\nset-car 3", error); // client 2 runs a script
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/lockstep.hpp"
#include "engine/core/time.hpp"
#include "platform/room/in_process.hpp"
#include "platform/room/room_client.hpp"
#include "tests/support/stand_in_server.hpp"

class Script;

namespace cbtest {

class ClientLinks;

struct MatchClientSetup {
  std::string deviceId;
  int carId = 1;                      // Launcher::carID of that client
  std::optional<std::uint32_t> seed;  // of the world's random numbers; none: the kit's seed + the client's place
};

// A kit run is a function of its seed: each world draws from seed + its
// index and reads a wall clock that moves with its own frames; SignInAll
// signs the clients in one after another (client i is the stand-in's user
// i + 1) and ends on a whole hundred rounds that span whole seconds (300 at
// 1/60 s), so the fixed step's phase after it is the same whatever the
// sign-in took; and (with settleNetwork) each client's frame ends only once
// the stand-in server has received every event written so far and sent its
// answers, which the next frames read.
struct MatchKitOptions {
  // Every client steps the client's own frame (the runner's, 1/60 s), so a
  // test sees the timings the player gets. Waits are told in game seconds
  // (RunFor, RunUntil), whatever the frame.
  float frameSeconds = eng::kClientFrameSeconds;
  StandInServerOptions server = StrictOptions();
  std::uint32_t seed = 1000;
  bool settleNetwork = true;
  // How long a round waits for a request that does not arrive (a dropped
  // link); past it the request is no longer waited for.
  std::chrono::milliseconds settleTimeout{500};
};

class MatchKit {
 public:
  explicit MatchKit(std::vector<MatchClientSetup> clients, MatchKitOptions options = {});
  ~MatchKit();
  MatchKit(const MatchKit&) = delete;
  MatchKit& operator=(const MatchKit&) = delete;

  int size() const { return static_cast<int>(setups_.size()); }
  StandInServer& server() { return server_; }
  plat::room::InProcessHub& hub() { return hub_; }

  // Runs fn on client i's thread, between frames.
  void On(int i, const std::function<void(eng::World&)>& fn);
  template <class T>
  T Get(int i, const std::function<T(eng::World&)>& fn) {
    T out{};
    On(i, [&](eng::World& world) { out = fn(world); });
    return out;
  }
  // Client i's room client (use it on client i's thread only).
  static plat::room::RoomClient& Room(eng::World& world) { return world.service<plat::room::RoomClient>(); }

  // An automation script (cmd/carbattle/script.hpp) for client i, run after
  // each of its frames; false with `error` when it does not parse.
  bool SetScript(int i, const std::string& text, std::string& error);
  bool ScriptFinished(int i) const;
  // The script's event-log entries so far, one per finished or failed command.
  const std::vector<nlohmann::ordered_json>& ScriptLog(int i) const;

  // Every client one frame (and a step of its script); then the room
  // server's clock moves one frame, and the game server's requests settle.
  void Step(int frames = 1);
  float frameSeconds() const { return options_.frameSeconds; }
  // The rounds that make up `seconds` of game time (at least one).
  int Frames(double seconds) const;
  // Steps the rounds of `seconds` of game time.
  void RunFor(double seconds) { Step(Frames(seconds)); }
  // Steps until pred holds (checked after each round); false once
  // `timeoutSeconds` of game time passed without it. Rounds are paced a
  // little (in step with the game time they cover) so the game server's
  // replies can arrive.
  bool RunUntil(const std::function<bool()>& pred, double timeoutSeconds);

  // Each client in turn from the start-up scene to its signed-in, filled
  // "Menu" (at most timeoutSeconds of game time each).
  bool SignInAll(double timeoutSeconds = 150);
  bool InFilledMenu(int i);

  // The stand-in server's user of client i, as the client named it after its login.
  std::string Uid(int i);
  // Client i's requests as the game server got them, in order: those of the
  // connections that logged in with its device id, and any naming its uid.
  std::vector<ReceivedEvent> SentBy(int i);
  std::vector<nlohmann::ordered_json> SentBy(int i, const std::string& event);

 private:
  std::vector<MatchClientSetup> setups_;
  MatchKitOptions options_;
  StandInServer server_;
  plat::room::InProcessHub hub_;
  std::unique_ptr<eng::LockstepDriver> driver_;
  long rounds_ = 0;  // stepped so far; the room server's clock follows them
  // Socket.IO events each client has written, and the server's count of
  // those it received (plus what a reset of its log or a lost request took).
  std::vector<std::shared_ptr<ClientLinks>> links_;
  long serverCount_ = 0, serverOffset_ = 0, settledSent_ = 0;
  void CountSends(int i);
  void SettleNetwork();
  struct ClientScript;
  std::vector<std::unique_ptr<ClientScript>> scripts_;
};

}  // namespace cbtest
