#pragma once
// Test components for scripted rooms: a callback recorder, a networked box
// with state and a remote call, and a log capture per client.
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace room_test {

using namespace eng;
using namespace plat::room;

// Every callback a client receives, as short text.
struct Recorder : CallbackTarget {
  std::vector<std::string> events;
  std::vector<std::string> calls;  // remote calls of every box, in run order
  void OnConnectedToMaster() override { events.push_back("master-server"); }
  void OnCreatedRoom() override { events.push_back("created"); }
  void OnJoinedRoom() override { events.push_back("joined"); }
  void OnLeftRoom() override { events.push_back("left-room"); }
  void OnJoinRoomFailed(short code, const std::string&) override {
    events.push_back("join-failed:" + std::to_string(code));
  }
  void OnCreateRoomFailed(short code, const std::string&) override {
    events.push_back("create-failed:" + std::to_string(code));
  }
  void OnPlayerEnteredRoom(const Player& p) override { events.push_back("entered:" + std::to_string(p.actorNumber)); }
  void OnPlayerLeftRoom(const Player& p) override {
    events.push_back("left:" + std::to_string(p.actorNumber) + (p.isInactive ? ":inactive" : ""));
  }
  void OnMasterClientSwitched(const Player& p) override { events.push_back("master:" + std::to_string(p.actorNumber)); }
  void OnDisconnected(DisconnectCause cause) override {
    events.push_back(std::string("disconnected:") + ToString(cause));
  }
  void OnPlayerPropertiesUpdate(const Player& p, const Properties& changed) override {
    for (const auto& [k, v] : changed) events.push_back("props:" + std::to_string(p.actorNumber) + ":" + k);
  }
  bool Saw(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

// State: two ints, read back in order.
struct Counter : Component, SerializeObserver {
  int value = 0;
  int extra = 0;
  bool writeWrongType = false;
  int reads = 0;
  void OnSerializeView(SerializeStream& s, const MessageInfo&) override {
    if (s.IsWriting()) {
      if (writeWrongType)
        s.SendNext(float(value));
      else
        s.SendNext(value);
      s.SendNext(extra);
    } else {
      int v = s.ReceiveNext<int>();
      int e = s.ReceiveNext<int>();
      value = v;
      extra = e;
      ++reads;
    }
  }
};

// A second observer of the same object: reads nothing unless the first succeeded.
struct Tail : Component, SerializeObserver {
  int reads = 0;
  void OnSerializeView(SerializeStream& s, const MessageInfo&) override {
    if (s.IsWriting())
      s.SendNext(std::string("tail"));
    else if (s.ReceiveNext<std::string>() == "tail")
      ++reads;
  }
};

// Takes "Note"(string) and logs it into the world's recorder.
struct Notes : Component {
  std::vector<std::string> got;
  void Awake() override { GetComponent<NetworkView>()->RegisterRpc("Note", &Notes::Note, this); }
  void Note(const std::string& text, const MessageInfo& info) {
    got.push_back(text);
    if (auto* r = world().FindObjectOfType<Recorder>()) r->calls.push_back(text);
    lastSender = info.sender ? info.sender->actorNumber : 0;
  }
  int lastSender = 0;
};

// The networked test object, in one world's templates.
inline void RegisterBox(World& world) {
  world.registry().AddTemplate("Box", [](World& w) {
    GameObject* g = w.CreateObject("Box");
    auto* view = g->AddComponent<NetworkView>();
    auto* counter = g->AddComponent<Counter>();
    auto* tail = g->AddComponent<Tail>();
    view->Observe(counter);
    view->Observe(tail);
    g->AddComponent<Notes>();
    return g;
  });
}

// Room clients with a recorder in every world and their log lines kept.
class ScriptedRoom {
 public:
  explicit ScriptedRoom(int clients, testkit::RoomClientsOptions options = {})
      : logs_(static_cast<std::size_t>(clients)) {
    auto user = options.setup;
    options.setup = [this, user](int i, World& w, RoomClient& c) {
      RegisterBox(w);
      w.CreateObject("recorder")->AddComponent<Recorder>();
      auto* lines = &logs_[static_cast<std::size_t>(i)];
      Log::SetSink([lines](LogLevel, std::string_view text) { lines->emplace_back(text); });
      if (user) user(i, w, c);
    };
    rc = std::make_unique<testkit::RoomClients>(clients, options);
  }
  ~ScriptedRoom() {
    for (int i = 0; i < rc->size(); ++i) rc->On(i, [](World&, RoomClient&) { Log::SetSink({}); });
  }

  testkit::RoomClients& operator*() { return *rc; }
  testkit::RoomClients* operator->() { return rc.get(); }

  Recorder& recorder(World& w) { return *w.FindObjectOfType<Recorder>(); }
  std::vector<std::string> Events(int i) {
    std::vector<std::string> out;
    rc->On(i, [&](World& w, RoomClient&) { out = recorder(w).events; });
    return out;
  }
  std::vector<std::string> Calls(int i) {
    std::vector<std::string> out;
    rc->On(i, [&](World& w, RoomClient&) { out = recorder(w).calls; });
    return out;
  }
  // True when client i logged a line containing text.
  bool Logged(int i, const std::string& text) {
    bool found = false;
    rc->On(i, [&](World&, RoomClient&) {
      for (const auto& l : logs_[static_cast<std::size_t>(i)]) found = found || l.find(text) != std::string::npos;
    });
    return found;
  }
  // The box with the given view id on client i (nullptr when absent).
  static Counter* Box(World&, RoomClient& c, int viewId) {
    NetworkView* v = c.FindView(viewId);
    return v && !v->gameObject().destroyPending() ? v->GetComponent<Counter>() : nullptr;
  }

  std::unique_ptr<testkit::RoomClients> rc;

 private:
  std::vector<std::vector<std::string>> logs_;
};

}  // namespace room_test
