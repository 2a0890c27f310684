// What the client does with each message of the server.
#include <algorithm>

#include "engine/core/log.hpp"
#include "platform/room/room_client.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

// Works in two steps: the first switch answers what can arrive without a room and returns, the
// second passes room events to the On... methods, which use room_ without testing it. A message
// that cannot be decoded is logged and dropped with the state unchanged. The numbers given to m.I,
// m.S and the like are positions in the list the server encodes for that op, so a field added or
// moved there has to be moved here as well.
void RoomClient::HandleFrame(const Bytes& frame) {
  std::string error;
  auto decoded = Decode(frame, &error);
  if (!decoded) {
    Log::Warning("room: malformed message from the server dropped (" + error + ")");
    return;
  }
  const Message& m = *decoded;
  switch (m.op) {
    case Op::Welcome: {
      // A late or repeated Welcome is ignored, as it would throw a client that is already joining
      // or in a room back to ConnectedToMaster.
      if (state_ != ClientState::Connecting) return;
      state_ = ClientState::ConnectedToMaster;
      region_ = m.S(0);
      // First estimate of server clock minus local clock, with no allowance for travel time; each
      // accepted Pong replaces it. A server stamp of 5000 at local time 2000 gives 3000.
      serverOffsetMs_ = m.I(1) - (transport_ ? transport_->NowMs() : 0);
      Notify([](CallbackTarget& t) { t.OnConnected(); });
      Notify([](CallbackTarget& t) { t.OnConnectedToMaster(); });
      return;
    }
    case Op::Pong: {
      if (!transport_) return;
      std::int64_t now = transport_->NowMs();
      // The stamp is the low 32 bits of a clock, so the subtraction is unsigned and survives the
      // wrap: sent at 4294967290 and back when the low bits read 10, it gives 16. A stamp from the
      // future turns into a huge number and falls to the limit of 600000 ms below.
      auto rtt = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(m.I(0));
      if (rtt > 600000) return;
      pingMs_ = static_cast<int>(rtt);
      // The server's stamp is taken to be half a round trip old. With a stamp of 5000, a round
      // trip of 80 and a local time of 2000, the offset is 5000 + 40 - 2000 = 3040.
      serverOffsetMs_ = (m.I(1) + static_cast<std::int64_t>(rtt / 2)) - now;
      return;
    }
    case Op::RoomList: {
      auto rooms = DecodeTuples(m.X(0), "siio", &error);
      if (!rooms) return Log::Warning("room: malformed room list dropped (" + error + ")");
      // Each list is complete and replaces the former one. It is cleared after decoding has
      // succeeded, so a malformed list leaves the old rooms in place.
      roomList_.clear();
      for (const auto& r : *rooms) roomList_.push_back(RoomInfo{r.S(0), r.I(1), r.I(2), r.B(3)});
      Notify([this](CallbackTarget& t) { t.OnRoomListUpdate(roomList_); });
      return;
    }
    case Op::Joined: return OnJoined(m);
    case Op::EnterFailed: {
      // The failure is reported in any state, but the state falls back from Joining alone, so a
      // stray answer cannot move a client that is elsewhere.
      if (state_ == ClientState::Joining) state_ = ClientState::ConnectedToMaster;
      auto code = static_cast<short>(m.I(1));
      std::string text = m.S(2);
      Log::Warning("room: entering a room failed: " + text);
      // The server sends back the mode it was asked for, which picks the callback; modes other
      // than Create are reported as a failed join.
      if (static_cast<EnterMode>(m.I(0)) == EnterMode::Create)
        Notify([&](CallbackTarget& t) { t.OnCreateRoomFailed(code, text); });
      else
        Notify([&](CallbackTarget& t) { t.OnJoinRoomFailed(code, text); });
      return;
    }
    case Op::Kicked: kickReason_ = m.S(0); return;
    default: break;
  }
  if (!room_) return;  // room events that crossed a leave
  switch (m.op) {
    case Op::PlayerEntered: {
      // A player already listed is not added twice, which also keeps OnPlayerEnteredRoom to one
      // call for that actor.
      if (room_->Find(m.I(0))) return;
      auto p = std::make_unique<Player>();
      p->actorNumber = m.I(0);
      p->nickName = m.S(1);
      p->userId = m.S(2);
      if (auto props = DecodeProperties(m.X(3), "player")) p->customProperties = std::move(*props);
      room_->players.push_back(std::move(p));
      // The Player lives on the heap, so this reference outlasts a reallocation of the players
      // vector.
      const Player& entered = *room_->players.back();
      Notify([&](CallbackTarget& t) { t.OnPlayerEnteredRoom(entered); });
      return;
    }
    case Op::PlayerLeft: return OnPlayerLeft(m.I(0), m.B(1));
    case Op::PlayerRemoved:
      // No callback here: the server sends PlayerRemoved for a member that was already inactive,
      // and OnPlayerLeftRoom was raised when it became so.
      std::erase_if(room_->players, [&](const auto& p) { return p->actorNumber == m.I(0) && !p->isLocal; });
      return;
    case Op::MasterChanged: return OnMasterChanged(m.I(0));
    case Op::PropsChanged: return OnPropsChanged(m.I(0), m.X(1));
    case Op::Instantiated: return OnInstantiated(m);
    case Op::Destroyed: return OnDestroyed(m.I(0));
    case Op::OwnerChanged: return OnOwnerChanged(m.I(0), m.I(1));
    case Op::RpcCall: {
      // Arguments are decoded before the view is looked up, so ExecuteRpc gets ready values both
      // from here and from SendRpc.
      auto args = DecodeValues(m.X(3), types_, &error);
      if (!args) {
        Log::Warning("room: call \"" + m.S(2) + "\" with unreadable arguments dropped (" + error + ")");
        return;
      }
      return ExecuteRpc(m.I(0), m.I(1), m.S(2), *args, m.I(4));
    }
    case Op::StateRelay: return OnState(m.I(0), m.I(1), m.X(2));
    case Op::Left: {
      // State and room are settled before the callback, so OnLeftRoom finds the client out of the
      // room.
      state_ = ClientState::ConnectedToMaster;
      ClearRoom();
      Notify([](CallbackTarget& t) { t.OnLeftRoom(); });
      return;
    }
    default: Log::Warning(std::string("room: unexpected ") + OpName(m.op) + " from the server dropped");
  }
}

// Two layers are read: the outer list of keys with raw bytes, then each value by its type. A
// broken outer list yields nullopt and the caller keeps what it has; a broken value costs just its
// own key.
std::optional<Properties> RoomClient::DecodeProperties(const Bytes& raw, const char* what) {
  std::string error;
  auto decoded = DecodeRawProperties(raw, &error);
  if (!decoded) {
    Log::Warning(std::string("room: malformed ") + what + " properties dropped (" + error + ")");
    return std::nullopt;
  }
  Properties props;
  for (const auto& [key, bytes] : *decoded) {
    ByteReader in(bytes);
    error.clear();
    auto v = ReadValue(in, types_, &error);
    // Bytes left over after a value mean it was not written as it was read, so the property is
    // refused even though a value came out.
    if (!v || !in.empty()) {
      Log::Warning("room: property \"" + key + "\" dropped (" + (error.empty() ? "trailing bytes" : error) + ")");
      continue;
    }
    props[key] = std::move(*v);
  }
  return props;
}

// Builds the room from the server's snapshot: the room's own fields, its properties, then every
// member including this client. The callbacks come last, when room_, localActor_ and state_ agree,
// and SyncScene follows them.
void RoomClient::OnJoined(const Message& m) {
  if (state_ != ClientState::Joining) return;
  std::string error;
  auto players = DecodeTuples(m.X(7), "issox", &error);
  if (!players) {
    Log::Error("room: malformed join answer (" + error + "); leaving");
    Queue(Encode(Op::LeaveRoom, {false}));
    state_ = ClientState::Leaving;
    return;
  }
  room_ = std::make_unique<Room>();
  room_->name = m.S(0);
  localActor_ = m.I(1);
  room_->masterActor = m.I(2);
  room_->maxPlayers = m.I(3);
  room_->isVisible = m.B(4);
  room_->isOpen = m.B(5);
  if (auto props = DecodeProperties(m.X(8), "room")) room_->customProperties = std::move(*props);
  for (const auto& t : *players) {
    auto p = std::make_unique<Player>();
    p->actorNumber = t.I(0);
    p->nickName = t.S(1);
    p->userId = t.S(2);
    p->isInactive = t.B(3);
    if (auto props = DecodeProperties(t.X(4), "player")) p->customProperties = std::move(*props);
    // The snapshot does not mark the local player or the master; both flags are derived from actor
    // numbers, so localActor_ and masterActor must be set before this loop.
    p->isLocal = p->actorNumber == localActor_;
    p->isMasterClient = p->actorNumber == room_->masterActor;
    if (p->isLocal) p->nickName = local_.nickName;
    room_->players.push_back(std::move(p));
  }
  // View numbering restarts with each room, since ids are built from the actor number given there.
  // It starts at 1 because the server refuses an id that is a multiple of kViewsPerActor.
  nextViewSeq_ = 1;
  state_ = ClientState::Joined;
  serializeClock_ = 0;
  if (m.B(6)) Notify([](CallbackTarget& t) { t.OnCreatedRoom(); });
  Notify([](CallbackTarget& t) { t.OnJoinedRoom(); });
  SyncScene();
}

// An inactive player stays in the list with its flag set, and ControllerOf then passes its objects
// to the master. Otherwise it is taken out for good. The local player is left alone in both cases.
void RoomClient::OnPlayerLeft(int actor, bool inactive) {
  auto it = std::find_if(room_->players.begin(), room_->players.end(),
                         [&](const auto& p) { return p->actorNumber == actor; });
  if (it == room_->players.end() || (*it)->isLocal) return;
  if (inactive) {
    (*it)->isInactive = true;
    const Player& left = **it;
    Notify([&](CallbackTarget& t) { t.OnPlayerLeftRoom(left); });
    return;
  }
  // Ownership moves to this local first, so the callback sees a list without the player while its
  // reference stays valid until the method returns.
  std::unique_ptr<Player> left = std::move(*it);
  room_->players.erase(it);
  Notify([&](CallbackTarget& t) { t.OnPlayerLeftRoom(*left); });
}

void RoomClient::OnMasterChanged(int actor) {
  room_->masterActor = actor;
  for (auto& p : room_->players) p->isMasterClient = p->actorNumber == actor;
  if (const Player* master = room_->Find(actor)) Notify([&](CallbackTarget& t) { t.OnMasterClientSwitched(*master); });
}

// Actor 0 stands for the room. A value of monostate deletes its key: {a: 1, b: 2} changed by {a:
// null, c: 3} becomes {b: 2, c: 3}. The callbacks get the changes as sent, deletions included, not
// the merged result.
void RoomClient::OnPropsChanged(int actor, const Bytes& raw) {
  Player* player = actor == 0 ? nullptr : room_->Find(actor);
  if (actor != 0 && !player) return;
  auto changes = DecodeProperties(raw, actor == 0 ? "room" : "player");
  if (!changes) return;
  Properties& target = player ? player->customProperties : room_->customProperties;
  for (const auto& [k, v] : *changes) {
    if (std::holds_alternative<std::monostate>(v))
      target.erase(k);
    else
      target[k] = v;
  }
  if (player) {
    // The copy in local_ follows the player in the room, so the two sets do not drift apart.
    if (player->isLocal) local_.customProperties = player->customProperties;
    Notify([&](CallbackTarget& t) { t.OnPlayerPropertiesUpdate(*player, *changes); });
  } else {
    Notify([&](CallbackTarget& t) { t.OnRoomPropertiesUpdate(*changes); });
    // Scene sync depends on this one room property and runs after the callback, on the merged
    // values.
    if (changes->count("curScn")) SyncScene();
  }
}

void RoomClient::OnInstantiated(const Message& m) {
  int baseId = m.I(0);
  // A base id that is already registered means the object exists here, so a repeated message
  // spawns no twin.
  if (FindView(baseId)) return;
  std::string error;
  auto data = DecodeValues(m.X(6), types_, &error);
  if (!data) {
    Log::Warning("room: instantiation of \"" + m.S(2) + "\" with unreadable data dropped (" + error + ")");
    return;
  }
  int count = 0;
  Spawn(m.S(2), m.V(4), m.Q(5), baseId, m.I(7), m.I(8), m.B(3), std::move(*data), &count);
}

// Views are unregistered before the object is destroyed, so that from then on FindView no longer
// finds any of them, children included.
void RoomClient::OnDestroyed(int viewId) {
  NetworkView* view = FindView(viewId);
  if (!view) return;
  GameObject& object = view->gameObject();
  for (auto* v : object.GetComponentsInChildren<NetworkView>(true)) UnregisterView(v);
  world_.Destroy(&object);
}

void RoomClient::OnOwnerChanged(int viewId, int owner) {
  NetworkView* view = FindView(viewId);
  if (!view) return;
  // Ownership belongs to the whole object, as the server keeps one owner per object; child views
  // must not be left with the former one.
  for (auto* v : view->gameObject().GetComponentsInChildren<NetworkView>(true)) v->owner_ = owner;
}

void RoomClient::OnState(int sender, int sentMs, const Bytes& records) {
  std::string error;
  auto list = DecodeTuples(records, "ix", &error);
  if (!list) {
    Log::Warning("room: malformed state from player " + std::to_string(sender) + " dropped (" + error + ")");
    return;
  }
  const Player* from = room_->Find(sender);
  for (const auto& record : *list) {
    NetworkView* view = FindView(record.I(0));
    // A record can cross a change of owner or master on its way. Applying it would let the former
    // controller overwrite the new one's state.
    if (!view || view->controllerActor() != sender) continue;  // not (or no longer) the writer's object
    error.clear();
    auto items = DecodeValues(record.X(1), types_, &error);
    if (!items) {
      Log::Warning("room: state record of view " + std::to_string(record.I(0)) + " dropped (" + error + ")");
      continue;
    }
    SerializeStream stream(std::move(*items), Players());
    MessageInfo info{from, sentMs, view};
    // Observers share one stream and read on from where the one before stopped, so their order
    // must match the writer's. After a throw the position can no longer be relied on, which is why
    // the rest of this record is given up while the next record still runs.
    for (auto& [alive, observer] : view->observed_) {
      if (!alive) continue;
      try {
        observer->OnSerializeView(stream, info);
      } catch (const std::exception& e) {
        Log::Warning("room: state record of view " + std::to_string(record.I(0)) + " aborted: " + e.what());
        break;
      }
    }
  }
}

// Common end of received calls and of those SendRpc runs locally. The view is looked up by id at
// this point, because a call may arrive after its object is gone.
void RoomClient::ExecuteRpc(int sender, int viewId, const std::string& method, const std::vector<Value>& args,
                            int sentMs) {
  NetworkView* view = FindView(viewId);
  if (!view) {
    Log::Warning("room: call \"" + method + "\" to unknown object " + std::to_string(viewId) + " dropped");
    return;
  }
  MessageInfo info{FindPlayer(sender), sentMs, view};
  switch (view->Invoke(method, args, info, Players())) {
    case RpcResult::Ok: return;
    case RpcResult::Gone:
      Log::Warning("room: call \"" + method + "\" to view " + std::to_string(viewId) + ": unknown method; dropped");
      return;
    case RpcResult::BadArguments:
      Log::Warning("room: call \"" + method + "\" to view " + std::to_string(viewId) +
                   ": arguments do not match; dropped");
      return;
  }
}

// ---- objects ----------------------------------------------------------

GameObject* RoomClient::Spawn(const std::string& templateName, Vector3 position, Quaternion rotation, int baseId,
                              int owner, int creator, bool roomObject, std::vector<Value> data, int* viewCount) {
  std::optional<Template> found = templateLookup_ ? templateLookup_(templateName) : std::nullopt;
  if (!found && FindTemplate(templateName)) found = Template{templateName};
  if (!found) {
    Log::Error("room: no template \"" + templateName + "\"; nothing instantiated");
    return nullptr;
  }
  std::vector<NetworkView*> views;
  GameObject* root = world_.Build([&]() -> GameObject* {
    GameObject* g = world_.Instantiate(*found, position, rotation);
    if (!g) return nullptr;
    views = g->GetComponentsInChildren<NetworkView>(true);
    if (views.empty()) views.push_back(g->AddComponent<NetworkView>());
    if (static_cast<int>(views.size()) > kMaxViewsPerObject ||
        (baseId % kViewsPerActor) + static_cast<int>(views.size()) > kViewsPerActor) {
      // An empty list is the signal for too many views, since a good object has at least one. The
      // object is still returned, so that it can be destroyed after Build has finished.
      views.clear();
      return g;
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
      NetworkView* v = views[i];
      v->viewId_ = baseId + static_cast<int>(i);
      v->owner_ = owner;
      v->creator_ = creator;
      v->roomObject_ = roomObject;
      v->data_ = data;
    }
    return g;
  });
  if (!root) return nullptr;
  if (views.empty()) {
    Log::Error("room: template \"" + templateName + "\" has more networked views than allowed; destroyed");
    world_.Destroy(root);
    return nullptr;
  }
  for (auto* v : views) RegisterView(v);
  *viewCount = static_cast<int>(views.size());
  return root;
}

GameObject* RoomClient::InstantiateAs(const std::string& templateName, Vector3 position, Quaternion rotation,
                                      std::vector<Value> data, bool roomObject) {
  if (!InRoom()) {
    Log::Error("room: instantiate \"" + templateName + "\" outside a room refused");
    return nullptr;
  }
  ByteWriter encoded;
  std::string error;
  // Encoding comes before spawning, so data that cannot be sent leaves no object behind that
  // exists on this client alone.
  if (!EncodeValues(encoded, data, types_, &error)) {
    Log::Error("room: instantiate \"" + templateName + "\" refused: " + error);
    return nullptr;
  }
  int baseId = localActor_ * kViewsPerActor + nextViewSeq_;
  int count = 0;
  // A room object gets owner 0 but keeps its creator; with no owner, ControllerOf gives it to the
  // master.
  GameObject* g = Spawn(templateName, position, rotation, baseId, roomObject ? 0 : localActor_, localActor_, roomObject,
                        std::move(data), &count);
  if (!g) return nullptr;
  // The sequence advances by the number of views actually used, and the server hears of the object
  // only after the local spawn worked. A failed spawn uses up no ids.
  nextViewSeq_ += count;
  Queue(Encode(Op::Instantiate, {baseId, count, templateName, roomObject, position, rotation, encoded.Take()}));
  return g;
}

GameObject* RoomClient::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                    std::vector<Value> data) {
  return InstantiateAs(templateName, position, rotation, std::move(data), false);
}

GameObject* RoomClient::InstantiateRoomObject(const std::string& templateName, Vector3 position, Quaternion rotation,
                                              std::vector<Value> data) {
  if (!IsMasterClient()) {
    Log::Error("room: only the master client instantiates room objects");
    return nullptr;
  }
  return InstantiateAs(templateName, position, rotation, std::move(data), true);
}

// True means a networked object was destroyed; a plain one is destroyed too but gives false. The
// permission test matches the server's, which would otherwise drop the message after the object
// had vanished here. Outside a room there is no one to tell, so the test and the message are
// skipped.
bool RoomClient::Destroy(GameObject* object) {
  if (!object) return false;
  NetworkView* view = object->GetComponent<NetworkView>();
  if (!view || view->viewId() == 0) {
    Log::Warning("room: destroying \"" + object->name() + "\", which is not networked, locally");
    world_.Destroy(object);
    return false;
  }
  if (InRoom()) {
    bool allowed = view->isSceneView() ? IsMasterClient()
                                       : (view->IsMine() || IsMasterClient() || view->creatorActor() == localActor_);
    if (!allowed) {
      Log::Error("room: destroy of another player's object \"" + object->name() + "\" refused");
      return false;
    }
    Queue(Encode(Op::Destroy, {view->viewId()}));
  }
  for (auto* v : object->GetComponentsInChildren<NetworkView>(true)) UnregisterView(v);
  world_.Destroy(object);
  return true;
}

NetworkView* RoomClient::FindView(int viewId) const {
  auto it = views_.find(viewId);
  // Null covers both an unknown id and an entry whose view is already gone.
  return it == views_.end() ? nullptr : it->second.get();
}

void RoomClient::RegisterView(NetworkView* view) {
  if (view->registered_ || view->viewId_ == 0) return;
  auto& slot = views_[view->viewId_];
  // The first view to hold an id keeps it; an entry whose view no longer exists may be taken over.
  if (slot && slot.get() != view) {
    Log::Error("room: view id " + std::to_string(view->viewId_) + " is in use; \"" + view->name() + "\" not networked");
    return;
  }
  slot = Ref<NetworkView>(view);
  view->registered_ = true;
}

void RoomClient::UnregisterView(NetworkView* view) {
  if (!view->registered_) return;
  view->registered_ = false;
  auto it = views_.find(view->viewId_);
  // The entry is erased only if it is empty or belongs to this view, so that a view that lost its
  // id to another cannot remove the other's entry.
  if (it != views_.end() && (!it->second || it->second.get() == view)) views_.erase(it);
}

// The owner controls a view while it is present and active; otherwise the master does. The
// server's Controller follows the same rule, and the two must agree or valid destroys would be
// refused.
int RoomClient::ControllerOf(const NetworkView& view) const {
  if (!InRoom()) return 0;
  if (view.owner_ != 0)
    if (const Player* p = room_->Find(view.owner_); p && !p->isInactive) return view.owner_;
  return room_->masterActor;
}

void RoomClient::SendRpc(NetworkView& view, std::string_view method, RpcTarget target, int targetActor,
                         std::vector<Value> args) {
  std::string name(method);
  if (!InRoom()) {
    Log::Warning("room: call \"" + name + "\" outside a room dropped");
    return;
  }
  ByteWriter encoded;
  std::string error;
  if (!EncodeValues(encoded, args, types_, &error)) {
    Log::Error("room: call \"" + name + "\" not sent: " + error);
    return;
  }
  // All and AllBuffered run here at once and are sent too, as the server leaves the sender out.
  // The ViaServer targets are sent only and run when they come back, in the server's order. A call
  // to oneself, as master or as the named player, stays local.
  bool runHere = target == RpcTarget::All || target == RpcTarget::AllBuffered ||
                 (target == RpcTarget::MasterClient && IsMasterClient()) ||
                 (target == RpcTarget::Player && targetActor == localActor_);
  bool send = !(target == RpcTarget::MasterClient && IsMasterClient()) &&
              !(target == RpcTarget::Player && targetActor == localActor_);
  int sentMs = ServerTimestamp();
  if (send)
    Queue(Encode(Op::Rpc, {view.viewId(), name, static_cast<int>(target), targetActor, encoded.Take(), sentMs}));
  if (runHere) ExecuteRpc(localActor_, view.viewId(), name, args, sentMs);
}

// Changes nothing locally: the owner switches when the server's OwnerChanged arrives, which goes
// to the requester as well.
void RoomClient::RequestTransfer(NetworkView& view, int actor) {
  if (!InRoom()) return;
  Queue(Encode(Op::Transfer, {view.viewId(), actor}));
}

}  // namespace plat::room
