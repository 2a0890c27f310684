/*
 * Runs one client's link to the room server and its place in a room, driven by two frame hooks. In
 * the Network phase, received frames and deferred callbacks go through one queue, pending_, in
 * arrival order; then time-out and ping are checked. Requests such as entering a room or setting
 * properties only check the state, encode a message and put it in outgoing_, which the Send phase
 * flushes at the send rate. The state_ value gates what is allowed, and a true result means a
 * request was accepted, not that the server agreed.
 */
#include "platform/room/room_client.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

const char* ToString(DisconnectCause cause) {
  // With no default case, a compiler can warn when a new cause has no name here.
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case DisconnectCause::Exception: return "Exception";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::ClientTimeout: return "ClientTimeout";
    case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
  }
  return "Unknown";
}

// The three hooks capture this, so the destructor must remove them before the client goes away.
RoomClient::RoomClient(World& world) : world_(world) {
  local_.isLocal = true;
  networkHook_ = world_.AddFrameHook(FramePhase::Network, [this] { OnNetworkPhase(); });
  sendHook_ = world_.AddFrameHook(FramePhase::Send, [this] { OnSendPhase(); });
  sceneHook_ = world_.OnSceneLoaded([this](const std::string& scene) { PublishScene(scene); });
}

RoomClient::~RoomClient() {
  world_.RemoveFrameHook(networkHook_);
  world_.RemoveFrameHook(sendHook_);
  world_.RemoveSceneLoaded(sceneHook_);
  if (transport_) {
    // Queued messages go out ahead of Bye. The link is closed directly, not through CloseLink, so
    // no OnDisconnected is queued on an object that is being destroyed.
    Flush();
    transport_->Send(Encode(Op::Bye, {}));
    transport_->Close();
  }
}

// ---- connection -------------------------------------------------------

bool RoomClient::ConnectUsingSettings() {
  if (state_ != ClientState::Disconnected) {
    Log::Warning("room: connect while already connected ignored");
    return false;
  }
  // Set before the link is tried, so Reconnect is also allowed after an attempt that found no
  // transport.
  haveSettings_ = true;
  gameVersion_ = settings_.appVersion;
  transport_ = settings_.transport ? settings_.transport() : ConnectWebSocket(settings_.serverAddress, settings_.port);
  if (!transport_) {
    Log::Error("room: no transport to the server");
    // The callback comes from a later Network phase, not from inside this call; the pending queue
    // is worked through even without a transport.
    Later([this] { Notify([](CallbackTarget& t) { t.OnDisconnected(DisconnectCause::ExceptionOnConnect); }); });
    return false;
  }
  state_ = ClientState::Connecting;
  kickReason_.clear();
  outgoing_.clear();
  // Silence is counted from the attempt itself, so a server that never answers also runs into the
  // time-out.
  lastHeardMs_ = lastPingMs_ = transport_->NowMs();
  // Sent past the outgoing queue, so Hello is the first message on the new link, whatever the send
  // rate.
  SendNow(Encode(Op::Hello, {settings_.appIdRealtime, gameVersion_, settings_.fixedRegion, local_.nickName,
                             settings_.userId, settings_.disconnectTimeoutMs}));
  return true;
}

bool RoomClient::Reconnect() {
  if (state_ != ClientState::Disconnected || !haveSettings_) {
    Log::Warning("room: reconnect only works after a connection ended");
    return false;
  }
  return ConnectUsingSettings();
}

void RoomClient::Disconnect() {
  if (state_ == ClientState::Disconnected) return;
  Flush();
  SendNow(Encode(Op::Bye, {}));
  CloseLink(DisconnectCause::DisconnectByClientLogic);
}

// Derived from the state alone: there is one transport, and a client counts as on the game server
// from the moment it asks to enter a room.
ServerKind RoomClient::server() const {
  switch (state_) {
    case ClientState::Disconnected: return ServerKind::None;
    case ClientState::Joining:
    case ClientState::Joined:
    case ClientState::Leaving: return ServerKind::GameServer;
    default: return ServerKind::MasterServer;
  }
}

void RoomClient::SendNow(Bytes frame) {
  if (transport_) transport_->Send(std::move(frame));
}

void RoomClient::Flush() {
  // Without a link the queued messages are dropped, not kept for the next connection.
  if (!transport_) return outgoing_.clear();
  // One call, so that a send tick's messages (its state records among them) share a frame.
  if (!outgoing_.empty()) transport_->SendAll(std::exchange(outgoing_, {}));
}

void RoomClient::CloseLink(DisconnectCause cause) {
  if (transport_) {
    transport_->Close();
    transport_.reset();
  }
  state_ = ClientState::Disconnected;
  region_.clear();
  // Frames not yet handled are discarded. This must come before the Later call below, or the
  // disconnect callback would be discarded with them.
  pending_.clear();
  outgoing_.clear();
  Log::Info(std::string("room: disconnected (") + ToString(cause) + ")");
  // The room's objects stay until the callbacks have seen the disconnection.
  Later([this, cause] {
    Notify([cause](CallbackTarget& t) { t.OnDisconnected(cause); });
    ClearRoom();
  });
}

void RoomClient::ClearRoom() {
  // Objects are gathered first and destroyed after the walk, so nothing a destruction sets off can
  // change views_ under the iterator. Scene views stay registered, as they belong to the scene and
  // not to the room.
  std::vector<GameObject*> gone;
  for (auto it = views_.begin(); it != views_.end();) {
    NetworkView* v = it->second.get();
    if (v && !v->isSceneView()) {
      gone.push_back(&v->gameObject());
      v->registered_ = false;
      it = views_.erase(it);
    } else {
      ++it;
    }
  }
  // An object with two views is listed twice; one already marked for destruction is passed over.
  for (auto* g : gone)
    if (!g->destroyPending()) world_.Destroy(g);
  room_.reset();
  localActor_ = 0;
}

// ---- frame phases -----------------------------------------------------

void RoomClient::OnNetworkPhase() {
  // The scene this client followed has loaded by now (a load runs at the end
  // of the frame that asked for it): what arrived after it goes to that scene.
  if (heldForScene_) {
    heldForScene_ = false;
    queueRunning_ = true;
  }
  if (transport_) {
    std::vector<TransportEvent> events;
    transport_->Poll(events);
    for (auto& e : events) {
      if (e.kind == TransportEvent::Kind::Frame) {
        // Noted on arrival, not on handling, so a paused message queue does not look like a silent
        // server.
        lastHeardMs_ = transport_->NowMs();
        pending_.push_back(std::move(e.frame));
        continue;
      }
      bool connecting = state_ == ClientState::Connecting;
      std::string reason = e.reason, kick = kickReason_;
      // What arrived before the close is still handled, then the close.
      pending_.push_back(std::function<void()>([this, connecting, reason, kick, error = e.error] {
        // A link that never opened names the address it tried.
        const std::string where =
            connecting ? " (room service " + settings_.serverAddress + ":" + std::to_string(settings_.port) + ")" : "";
        Log::Warning("room: link closed: " + reason + (kick.empty() ? "" : " (" + kick + ")") + where);
        // A link that never opened gives ExceptionOnConnect unless there is a kick reason.
        // Otherwise a kick or a close without error counts as the server's decision, and an error
        // as Exception. The reason "timeout" overrides all of these.
        DisconnectCause cause =
            connecting && kick.empty()
                ? DisconnectCause::ExceptionOnConnect
                : (!kick.empty() || !error ? DisconnectCause::DisconnectByServerLogic : DisconnectCause::Exception);
        if (kick == "timeout") cause = DisconnectCause::ServerTimeout;
        // If the client is already disconnected, a second OnDisconnected must not follow.
        if (state_ != ClientState::Disconnected) CloseLink(cause);
      }));
      break;
    }
  }
  // Handled in arrival order; a handler may queue more (they run in this pass).
  for (int guard = 0; queueRunning_ && !pending_.empty() && guard < 100000; ++guard) {
    // Taken out of the queue before it runs, because a handler may push to pending_ or, through
    // CloseLink, clear it. A handler may also pause the queue, which ends the loop with the rest
    // kept for a later frame.
    Pending next = std::move(pending_.front());
    pending_.pop_front();
    if (auto* frame = std::get_if<Bytes>(&next)) {
      HandleFrame(*frame);
    } else {
      std::get<std::function<void()>>(next)();
    }
  }
  if (transport_ && state_ != ClientState::Disconnected) {
    std::int64_t now = transport_->NowMs();
    // With the default of 10000, a silence of exactly 10000 ms is still accepted and 10001 ms
    // closes the link. The queue has been worked through by now, so the callback comes in the next
    // Network phase.
    if (now - lastHeardMs_ > settings_.disconnectTimeoutMs) {
      CloseLink(state_ == ClientState::Connecting ? DisconnectCause::ExceptionOnConnect
                                                  : DisconnectCause::ClientTimeout);
    } else if (state_ != ClientState::Connecting && now - lastPingMs_ >= 1000) {
      lastPingMs_ = now;
      Queue(Encode(Op::Ping, {static_cast<int>(static_cast<std::uint32_t>(now))}));
    }
  }
}

void RoomClient::OnSendPhase() {
  if (!transport_) return;
  // Unscaled time keeps messages flowing while the game is slowed or paused. State is written
  // before the flush below, so fresh records can leave in the same frame.
  double dt = world_.clock().unscaledDeltaTime;
  // Absorbs rounding: three frames of 1/60 s may add up to slightly less than 0.05 s and should
  // still count as a full interval.
  constexpr double kSlack = 1e-6;
  if (InRoom()) {
    double interval = 1.0 / serializationRate_;
    serializeClock_ += dt;
    if (serializeClock_ + kSlack >= interval) {
      // The remainder carries over to keep the average rate, but is capped at one interval. At 20
      // per second, a 0.2 s frame leaves 0.15, cut to 0.05, so one extra write follows in the next
      // frame instead of a burst.
      serializeClock_ = std::min(serializeClock_ - interval, interval);
      WriteState();
    }
  }
  double interval = 1.0 / sendRate_;
  sendClock_ += dt;
  if (sendClock_ + kSlack >= interval) {
    sendClock_ = std::min(sendClock_ - interval, interval);
    Flush();
  }
}

// OnSendPhase divides by the rate, so it must stay positive: 0 becomes 1, an interval of one
// second.
void RoomClient::SetSendRate(int perSecond) { sendRate_ = std::clamp(perSecond, 1, 1000); }
void RoomClient::SetSerializationRate(int perSecond) { serializationRate_ = std::clamp(perSecond, 1, 1000); }

void RoomClient::WriteState() {
  std::vector<std::vector<Value>> records;
  for (auto& [id, ref] : views_) {
    NetworkView* view = ref.get();
    // Only the client that controls a view writes it, and only while its object is active.
    if (!view || view->observed_.empty() || !view->gameObject().activeInHierarchy() || !view->IsMine()) continue;
    // All observers of a view share one stream, in the order of observed_, and together make one
    // record.
    SerializeStream stream;
    MessageInfo info{LocalPlayer(), ServerTimestamp(), view};
    for (auto& [alive, observer] : view->observed_) {
      if (!alive) continue;
      try {
        observer->OnSerializeView(stream, info);
      } catch (const std::exception& e) {
        Log::Error("room: writing the state of view " + std::to_string(id) + " failed: " + e.what());
      }
    }
    // A view whose observers wrote nothing gets no record, so an idle object costs no traffic.
    if (stream.Count() == 0) continue;
    ByteWriter payload;
    std::string error;
    // A value that cannot be encoded costs only this view its record; the others are still sent.
    if (!EncodeValues(payload, stream.items(), types_, &error)) {
      Log::Error("room: state of view " + std::to_string(id) + " not sent: " + error);
      continue;
    }
    records.push_back({id, payload.Take()});
  }
  if (!records.empty()) Queue(Encode(Op::State, {ServerTimestamp(), EncodeTuples(records)}));
}

// ---- rooms ------------------------------------------------------------

bool RoomClient::Enter(const std::string& name, EnterMode mode, const RoomOptions& options) {
  if (state_ != ClientState::ConnectedToMaster) {
    Log::Error("room: cannot enter a room now (not ready on the master server)");
    return false;
  }
  // Changed at once, not on the reply, so a second request to enter is refused while this one is
  // open.
  state_ = ClientState::Joining;
  Queue(Encode(Op::EnterRoom, {name, static_cast<int>(mode), options.maxPlayers, options.isVisible, options.isOpen}));
  return true;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  return Enter(name, EnterMode::Create, options);
}
bool RoomClient::JoinRoom(const std::string& name) { return Enter(name, EnterMode::Join, {}); }
bool RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
  return Enter(name, EnterMode::JoinOrCreate, options);
}

bool RoomClient::LeaveRoom(bool becomeInactive) {
  if (!InRoom()) {
    Log::Warning("room: leave without a room ignored");
    return false;
  }
  // InRoom() is false from here on, so room requests are refused, although room_ itself still
  // exists.
  state_ = ClientState::Leaving;
  Queue(Encode(Op::LeaveRoom, {becomeInactive}));
  return true;
}

bool RoomClient::JoinLobby() {
  if (state_ != ClientState::ConnectedToMaster) return false;
  // Nothing is sent and the state does not change: the lobby is answered from roomList_, read when
  // the callback runs.
  Later([this] {
    Notify([](CallbackTarget& t) { t.OnJoinedLobby(); });
    Notify([this](CallbackTarget& t) { t.OnRoomListUpdate(roomList_); });
  });
  return true;
}

// ---- players ----------------------------------------------------------

const Player* RoomClient::LocalPlayer() const {
  // The result is never null: outside a room, or if the room has no entry for this actor, local_
  // stands in.
  if (InRoom())
    if (const Player* p = room_->Find(localActor_)) return p;
  return &local_;
}

// The pointers belong to room_ and must not be kept beyond it.
std::vector<const Player*> RoomClient::PlayerList() const {
  std::vector<const Player*> out;
  if (InRoom())
    for (const auto& p : room_->players)
      if (!p->isInactive) out.push_back(p.get());
  return out;
}

std::vector<const Player*> RoomClient::PlayerListOthers() const {
  auto all = PlayerList();
  std::erase_if(all, [](const Player* p) { return p->isLocal; });
  return all;
}

const Player* RoomClient::FindPlayer(int actor) const { return InRoom() ? room_->Find(actor) : nullptr; }

PlayerLookup RoomClient::Players() const {
  return [this](int actor) { return FindPlayer(actor); };
}

bool RoomClient::IsMasterClient() const { return InRoom() && room_->masterActor == localActor_; }
const Player* RoomClient::MasterClient() const { return InRoom() ? room_->Find(room_->masterActor) : nullptr; }

bool RoomClient::SetMasterClient(const Player& player) {
  if (!InRoom()) return false;
  Queue(Encode(Op::SetMaster, {player.actorNumber}));
  return true;
}

void RoomClient::SetNickName(std::string name) {
  // Copied here because the room's entry may take the string by move below. No message is sent;
  // the name travels in the next Hello.
  local_.nickName = name;
  if (InRoom())
    if (auto* p = room_->Find(localActor_)) p->nickName = std::move(name);
}

// All or nothing: one value that cannot be written fails the whole set and leaves out untouched.
bool RoomClient::EncodeProperties(const Properties& props, Bytes& out) {
  RawProperties raw;
  for (const auto& [key, value] : props) {
    ByteWriter w;
    std::string error;
    if (!WriteValue(w, value, types_, &error)) {
      Log::Error("room: property \"" + key + "\" not sent: " + error);
      return false;
    }
    raw.emplace_back(key, w.Take());
  }
  out = EncodeRawProperties(raw);
  return true;
}

bool RoomClient::SetPlayerCustomProperties(const Player& player, const Properties& changes) {
  Bytes raw;
  if (!InRoom() || changes.empty() || !EncodeProperties(changes, raw)) return false;
  Queue(Encode(Op::SetProps, {player.actorNumber, std::move(raw)}));
  return true;
}

bool RoomClient::SetCustomProperties(const Properties& changes) {
  if (!InRoom()) {
    // With no room there is no server echo to wait for, so changes apply directly, a null value
    // erasing its key.
    for (const auto& [k, v] : changes) {
      if (std::holds_alternative<std::monostate>(v))
        local_.customProperties.erase(k);
      else
        local_.customProperties[k] = v;
    }
    return true;
  }
  return SetPlayerCustomProperties(*LocalPlayer(), changes);
}

bool RoomClient::SetRoomCustomProperties(const Properties& changes) {
  Bytes raw;
  if (!InRoom() || changes.empty() || !EncodeProperties(changes, raw)) return false;
  // Actor 0 addresses the room itself.
  Queue(Encode(Op::SetProps, {0, std::move(raw)}));
  return true;
}

// The scene-loaded hook tells the room.
void RoomClient::LoadLevel(const std::string& sceneName) { HoldMessagesWhileLoading(sceneName); }

// A master that syncs scenes tells the room every scene it enters, however it
// was loaded, so that joiners follow it.
void RoomClient::PublishScene(const std::string& sceneName) {
  if (!automaticallySyncScene || !IsMasterClient()) return;
  auto it = room_->customProperties.find("curScn");
  const auto* current = it == room_->customProperties.end() ? nullptr : std::get_if<std::string>(&it->second);
  // A missing or non-string entry counts as different and is replaced; loading the same scene
  // again sends nothing.
  if (!current || *current != sceneName) SetRoomCustomProperties({{"curScn", sceneName}});
}

void RoomClient::SyncScene() {
  if (!automaticallySyncScene || !InRoom() || IsMasterClient()) return;
  auto it = room_->customProperties.find("curScn");
  const auto* scene = it == room_->customProperties.end() ? nullptr : std::get_if<std::string>(&it->second);
  // The comparison keeps a client already in the room's scene from loading it again.
  if (scene && *scene != world_.activeSceneName()) HoldMessagesWhileLoading(*scene);
}

// Messages after a scene change wait for the new scene: objects the room
// replays to a joiner would otherwise be made in the old scene and go with it.
void RoomClient::HoldMessagesWhileLoading(const std::string& sceneName) {
  // A queue that was already paused is not marked as held, so OnNetworkPhase will not restart one
  // the game stopped itself.
  if (queueRunning_) {
    queueRunning_ = false;
    heldForScene_ = true;
  }
  world_.LoadScene(sceneName);
}

// ---- time -------------------------------------------------------------

int RoomClient::ServerTimestamp() const {
  if (!transport_) return 0;
  // Keeps the low 32 bits, so the int can be negative: 3000000000 ms becomes -1294967296. Time()
  // casts back to unsigned and gives 3000000.0 s. The value wraps after about 49.7 days.
  return static_cast<int>(static_cast<std::uint32_t>(transport_->NowMs() + serverOffsetMs_));
}

double RoomClient::Time() const { return static_cast<std::uint32_t>(ServerTimestamp()) / 1000.0; }

// ---- callbacks --------------------------------------------------------

void RoomClient::AddCallbackTarget(CallbackTarget* target) {
  // A target added twice would otherwise get every callback twice.
  for (auto& t : targets_)
    if (t.get() == target) return;
  targets_.emplace_back(target);
}

void RoomClient::RemoveCallbackTarget(CallbackTarget* target) {
  // Entries whose target is gone are dropped as well. Notify walks a copy of the list, so a target
  // may remove itself during a callback.
  std::erase_if(targets_, [&](const Ref<CallbackTarget>& t) { return !t || t.get() == target; });
}

}  // namespace plat::room
