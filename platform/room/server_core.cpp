/*
 * Keeps the rooms of all connected clients and relays messages between them, with no sockets or
 * clock of its own: bytes and time come in through the calls, and output leaves through the hooks.
 * Received messages pass through Take, which limits and decodes them, then Handle, which picks the
 * operation; State messages usually skip the decoding. Peers are keyed by connection, rooms by
 * scope and name, and a peer points to its room by key and actor number. Each entry point sets
 * now_ first, and later steps rely on it. Tick must run regularly, as time-outs and room list
 * updates happen there.
 */
#include "platform/room/server_core.hpp"

#include <algorithm>
#include <utility>

namespace plat::room {
namespace {

// The separator keeps scope and name apart, so "ab" with "c" and "a" with "bc" give different
// keys. SendRoomList relies on the scope coming first.
std::string RoomKey(const std::string& scope, const std::string& name) { return scope + '\x1f' + name; }

// Keeps the low 32 bits, as the protocol carries plain ints: 4294967301 becomes 5, and 2147483648
// becomes -2147483648. Receivers must compare such stamps by unsigned difference.
int ServerMs(std::int64_t now) { return static_cast<int>(static_cast<std::uint32_t>(now)); }

}  // namespace

ServerCore::ServerCore(ServerConfig config, ServerHooks hooks) : config_(std::move(config)), hooks_(std::move(hooks)) {}

ConnectionId ServerCore::Open(std::int64_t nowMs) {
  now_ = nowMs;
  Peer peer;
  peer.id = nextId_++;
  peer.lastHeard = nowMs;
  peer.windowStart = nowMs;
  peer.timeoutMs = config_.defaultDisconnectTimeoutMs;
  peers_.emplace(peer.id, std::move(peer));
  // The peer has been moved into the map, so the id is derived from the counter instead.
  return nextId_ - 1;
}

void ServerCore::Warn(const Peer& peer, std::string_view text) {
  // Refusals are counted even when no log hook is set.
  ++counters_.refused;
  if (hooks_.log) hooks_.log("room server: connection " + std::to_string(peer.id) + ": " + std::string(text));
}

void ServerCore::Send(ConnectionId id, const Bytes& message) {
  ++counters_.sent;
  if (hooks_.send) hooks_.send(id, message);
}

// Sends one encoded frame to the active members, leaving out exceptActor, and returns how many
// there were. The recipient list is a member so its memory is reused; a hook called from here must
// therefore not lead to another Broadcast.
int ServerCore::Broadcast(const Room& room, const Bytes& frame, int exceptActor) {
  recipients_.clear();
  for (const auto& m : room.members)
    if (!m.inactive && m.actor != exceptActor) recipients_.push_back(m.conn);
  if (!hooks_.sendToAll) {
    for (ConnectionId id : recipients_) Send(id, frame);
  } else if (!recipients_.empty()) {
    counters_.sent += recipients_.size();
    hooks_.sendToAll(recipients_, frame);
  }
  return static_cast<int>(recipients_.size());
}

// Counts messages in windows of one second, each opened by the first message after the last one
// ran out. With a limit of 100, the 101st message in a window gets the peer kicked. After false
// the peer no longer exists, and the caller must not touch its reference.
bool ServerCore::Admit(Peer& peer, std::int64_t nowMs) {
  peer.lastHeard = nowMs;
  if (nowMs - peer.windowStart >= 1000) {
    peer.windowStart = nowMs;
    peer.windowCount = 0;
  }
  if (++peer.windowCount > config_.maxMessagesPerSecond) {
    Warn(peer, "floods the server; dropped");
    Kick(peer, "flood");
    return false;
  }
  return true;
}

void ServerCore::Receive(ConnectionId id, std::span<const std::uint8_t> message, std::int64_t nowMs) {
  now_ = nowMs;
  auto it = peers_.find(id);
  if (it != peers_.end()) Take(it->second, message);
}

void ServerCore::Take(Peer& peer, std::span<const std::uint8_t> message) {
  ++counters_.messagesIn;
  // Counting comes before the size check, so oversized and malformed messages use up the allowance
  // too.
  if (!Admit(peer, now_)) return;
  if (message.size() > config_.maxMessageBytes) {
    Warn(peer, "message of " + std::to_string(message.size()) + " bytes is too big; dropped");
    return;
  }
  // State is the most frequent message and is relayed as raw bytes, so a shape check replaces the
  // full decoding. Before Hello it takes the normal way and is refused there.
  if (peer.hello && IsWellFormedState(message)) return OnState(peer, message);
  std::string error;
  auto decoded = Decode(message, &error);
  if (!decoded) {
    Warn(peer, "malformed message dropped (" + error + ")");
    return;
  }
  if (!peer.hello && decoded->op != Op::Hello) {
    Warn(peer, std::string(OpName(decoded->op)) + " before Hello dropped");
    return;
  }
  Handle(peer, *decoded, message);
}

void ServerCore::ReceiveFrame(ConnectionId id, std::span<const std::uint8_t> frame, std::int64_t nowMs) {
  now_ = nowMs;
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  std::string error;
  // A message may end the connection (Bye, a flood); the rest of the frame then goes with it.
  bool whole = ForEachMessage(frame, &error, [&](std::span<const std::uint8_t> message) {
    // Looked up anew for each message, because the one before may have erased the peer.
    auto peer = peers_.find(id);
    if (peer == peers_.end()) return false;
    Take(peer->second, message);
    return true;
  });
  if (!whole && Admit(it->second, nowMs)) Warn(it->second, "malformed frame dropped (" + error + ")");
}

void ServerCore::Closed(ConnectionId id, std::int64_t nowMs) {
  now_ = nowMs;
  // The connection is gone already, so the close hook is not called.
  DropPeer(id, false);
}

void ServerCore::Kick(Peer& peer, const std::string& reason) {
  // The reason has to go out before DropPeer closes the connection.
  Send(peer.id, Encode(Op::Kicked, {reason}));
  DropPeer(peer.id, true);
}

void ServerCore::DropPeer(ConnectionId id, bool closeConnection) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  // The peer is taken out of the map before anything else happens, so a close hook that reports
  // back through Closed finds nothing and stops. The local copy keeps the room key and actor
  // needed below. A lost connection gives up its slot at once; only a LeaveRoom can ask to keep
  // it.
  Peer peer = std::move(it->second);
  peers_.erase(it);
  if (!peer.roomKey.empty()) {
    auto r = rooms_.find(peer.roomKey);
    if (r != rooms_.end()) RemoveMember(r->second, peer.actor, false);
  }
  if (closeConnection && hooks_.close) hooks_.close(id);
}

// Operations that need no room come first, then LeaveRoom, then those that require one. After Bye
// the peer reference is dead, hence the direct return.
void ServerCore::Handle(Peer& peer, const Message& m, std::span<const std::uint8_t> raw) {
  switch (m.op) {
    case Op::Hello: return OnHello(peer, m);
    case Op::Ping: return Send(peer.id, Encode(Op::Pong, {m.I(0), ServerMs(now_)}));
    case Op::EnterRoom: return OnEnter(peer, m);
    case Op::Bye: return DropPeer(peer.id, true);
    default: break;
  }
  auto r = peer.roomKey.empty() ? rooms_.end() : rooms_.find(peer.roomKey);
  if (m.op == Op::LeaveRoom) {
    if (r != rooms_.end()) {
      int actor = peer.actor;
      // The peer is detached before RemoveMember, which may erase the room if this was the last
      // member. Left is sent even when there was no room, so the client gets an answer either way.
      peer.roomKey.clear();
      peer.actor = 0;
      RemoveMember(r->second, actor, m.B(0));
    }
    Send(peer.id, Encode(Op::Left, {}));
    SendRoomList(peer);
    return;
  }
  if (r == rooms_.end()) {
    Warn(peer, std::string(OpName(m.op)) + " outside a room dropped");
    return;
  }
  Room& room = r->second;
  switch (m.op) {
    case Op::SetProps: return OnSetProps(peer, room, m);
    case Op::SetMaster:
      if (!ActiveMember(room, m.I(0))) return Warn(peer, "master set to a player not in the room; dropped");
      room.master = m.I(0);
      Broadcast(room, Encode(Op::MasterChanged, {room.master}));
      return;
    case Op::Instantiate: return OnInstantiate(peer, room, m);
    case Op::Destroy: return OnDestroy(peer, room, m);
    case Op::Transfer: return OnTransfer(peer, room, m);
    case Op::Rpc: return OnRpc(peer, room, m);
    case Op::State: return OnState(peer, raw);
    default: return Warn(peer, std::string(OpName(m.op)) + " is not a client operation; dropped");
  }
}

// The relay is the state message with the sender's actor before its fields:
// the fields, checked when the message was decoded, are copied as they came
// rather than encoded again (the busiest path of the server).
void ServerCore::OnState(Peer& peer, std::span<const std::uint8_t> message) {
  auto r = peer.roomKey.empty() ? rooms_.end() : rooms_.find(peer.roomKey);
  if (r == rooms_.end()) return Warn(peer, "State outside a room dropped");
  const Room& room = r->second;
  relay_.clear();  // the hooks copy what they are given, so one buffer serves every relay
  ByteWriter out(relay_);
  out.U8(static_cast<std::uint8_t>(Op::StateRelay));
  WriteValue(out, Value(std::int32_t{peer.actor}), BuiltinTypes());
  // Skips the operation byte: [State][a][b] from actor 3 leaves as [StateRelay][3][a][b], which
  // the client reads as sender, time and records.
  out.Raw(message.subspan(1));
  counters_.relays += static_cast<std::uint64_t>(Broadcast(room, relay_, peer.actor));
}

void ServerCore::OnHello(Peer& peer, const Message& m) {
  if (peer.hello) return Warn(peer, "second Hello dropped");
  peer.hello = true;
  peer.region = m.S(2).empty() ? config_.defaultRegion : m.S(2);
  // Rooms are found and listed within one scope only, and the region is part of it, so the default
  // must be filled in first.
  peer.scope = m.S(0) + '\x1f' + m.S(1) + '\x1f' + peer.region;
  peer.nick = m.S(3);
  peer.userId = m.S(4);
  // Zero or less asks for the default. With limits of 1000 and 60000, a wish of 500 becomes 1000
  // and one of 90000 becomes 60000.
  peer.timeoutMs = std::clamp(m.I(5) > 0 ? m.I(5) : config_.defaultDisconnectTimeoutMs, config_.minDisconnectTimeoutMs,
                              config_.maxDisconnectTimeoutMs);
  Send(peer.id, Encode(Op::Welcome, {peer.region, ServerMs(now_)}));
  SendRoomList(peer);
}

// Checks the request, finds or creates the room, adds the member, then informs both sides. Nothing
// is added to a room until the last check has passed.
void ServerCore::OnEnter(Peer& peer, const Message& m) {
  auto mode = static_cast<EnterMode>(m.I(1));
  auto fail = [&](RoomError code, std::string text) {
    // The requested mode is sent back so that the client can tell a failed create from a failed
    // join.
    Send(peer.id, Encode(Op::EnterFailed, {m.I(1), static_cast<int>(code), std::move(text)}));
  };
  if (m.I(1) < 0 || m.I(1) > 2) return fail(RoomError::BadRequest, "unknown way of entering a room");
  if (!peer.roomKey.empty()) return fail(RoomError::BadRequest, "already in a room");
  std::string name = m.S(0);
  if (name.empty()) {
    if (mode == EnterMode::Join) return fail(RoomError::NoSuchRoom, "no room name given");
    // Starts one above the number of rooms in all scopes and counts up past names taken in this
    // scope: with three rooms it tries room-4, then room-5. The loop ends because the rooms are
    // finite.
    for (int n = static_cast<int>(rooms_.size()) + 1;; ++n)
      if (!rooms_.count(RoomKey(peer.scope, name = "room-" + std::to_string(n)))) break;
  }
  std::string key = RoomKey(peer.scope, name);
  // Must precede the lookup below: dropping the slot may empty and erase the room, which would
  // leave an iterator found earlier dangling.
  DropReturningUsersSlot(key, peer.userId);
  auto it = rooms_.find(key);
  bool created = false;
  if (it == rooms_.end()) {
    if (mode == EnterMode::Join) return fail(RoomError::NoSuchRoom, "room \"" + name + "\" does not exist");
    Room room;
    room.scope = peer.scope;
    room.name = name;
    int asked = m.I(2);
    room.maxPlayers = asked <= 0 ? config_.maxPlayersPerRoom : std::min(asked, config_.maxPlayersPerRoom);
    room.visible = m.B(3);
    room.open = m.B(4);
    it = rooms_.emplace(key, std::move(room)).first;
    created = true;
  } else {
    Room& room = it->second;
    if (mode == EnterMode::Create) return fail(RoomError::RoomExists, "room \"" + name + "\" exists already");
    if (!room.open) return fail(RoomError::RoomClosed, "room \"" + name + "\" is closed");
    // Inactive members count as well, since their slots are kept for them.
    if (static_cast<int>(room.members.size()) >= room.maxPlayers)
      return fail(RoomError::RoomFull, "room \"" + name + "\" is full");
  }
  Room& room = it->second;
  Member member;
  // Actor numbers only go up within a room, so a newcomer does not inherit the view ids of a
  // player who left.
  member.actor = room.nextActor++;
  member.conn = peer.id;
  member.nick = peer.nick;
  member.userId = peer.userId;
  room.members.push_back(member);
  peer.roomKey = key;
  peer.actor = member.actor;
  // The master is 0 in a new room and in one whose members are all inactive; the newcomer then
  // takes over.
  if (room.master == 0) room.master = member.actor;

  std::vector<std::vector<Value>> players;
  for (const auto& p : room.members)
    players.push_back({p.actor, p.nick, p.userId, p.inactive, EncodeRawProperties(p.props)});
  // The newcomer is in the list already and recognises itself by its actor number. Joined has to
  // go first, as the client ignores room events until it has a room.
  Send(peer.id, Encode(Op::Joined, {room.name, member.actor, room.master, room.maxPlayers, room.visible, room.open,
                                    created, EncodeTuples(players), EncodeRawProperties(room.props), ServerMs(now_)}));
  // Replays the past in its original order, so an object exists before the calls made on it. Calls
  // go out as recorded, while instantiations are built from the object as it is now and so carry
  // its current owner.
  for (const auto& b : room.buffer) {
    if (!b.instantiation) {
      Send(peer.id, b.frame);
    } else if (auto* o = FindObject(room, b.viewId)) {
      Send(peer.id, InstantiatedFrame(*o));
    }
  }
  Broadcast(room, Encode(Op::PlayerEntered, {member.actor, member.nick, member.userId, EncodeRawProperties({})}),
            member.actor);
  dirtyScopes_.insert(peer.scope);
  if (hooks_.roomMate) {
    // Any other connected member will do; the first one found is reported.
    auto other = std::find_if(room.members.begin(), room.members.end(),
                              [&](const Member& m) { return m.conn != 0 && m.conn != peer.id; });
    if (other != room.members.end()) hooks_.roomMate(peer.id, other->conn);
  }
}

// Target 0 means the room. The changes are decoded in full before the first is applied, so a
// malformed set alters nothing. A null value removes its key.
void ServerCore::OnSetProps(Peer& peer, Room& room, const Message& m) {
  int target = m.I(0);
  RawProperties* props = &room.props;
  if (target != 0) {
    auto* member = FindMember(room, target);
    if (!member) return Warn(peer, "properties of an unknown player dropped");
    props = &member->props;
  }
  std::string error;
  auto changes = DecodeRawProperties(m.X(1), &error);
  if (!changes) return Warn(peer, "malformed properties dropped (" + error + ")");
  for (auto& change : *changes) {
    const auto& key = change.first;
    auto& value = change.second;
    auto at = std::find_if(props->begin(), props->end(), [&](const auto& kv) { return kv.first == key; });
    if (IsNullValue(value)) {
      if (at != props->end()) props->erase(at);
    } else if (at != props->end()) {
      at->second = value;
    } else {
      props->emplace_back(key, value);
    }
  }
  // The bytes are passed on as received, nulls included, so clients can delete the same keys. The
  // sender gets them too.
  Broadcast(room, Encode(Op::PropsChanged, {target, m.X(1)}));
}

void ServerCore::OnInstantiate(Peer& peer, Room& room, const Message& m) {
  int viewId = m.I(0), count = m.I(1);
  bool roomObject = m.B(3);
  // All ids must lie in the block of the sender's actor. With blocks of 1000 and actor 2, 2005
  // with a count of 3 ends at 2007 and passes; 2999 with a count of 2 reaches 3000, which is actor
  // 3's, and is dropped. The count is limited before the loop below uses it.
  bool inRange = count >= 1 && count <= kMaxViewsPerObject && viewId / kViewsPerActor == peer.actor &&
                 viewId % kViewsPerActor != 0 && (viewId + count - 1) / kViewsPerActor == peer.actor;
  if (!inRange) return Warn(peer, "instantiation with view ids outside the player's range dropped");
  for (int id = viewId; id < viewId + count; ++id)
    if (FindObject(room, id)) return Warn(peer, "instantiation with a view id in use dropped");
  if (roomObject && room.master != peer.actor)
    return Warn(peer, "room object from a client that is not master dropped");
  NetObject o;
  o.viewId = viewId;
  o.count = count;
  o.creator = peer.actor;
  o.owner = roomObject ? 0 : peer.actor;
  o.roomObject = roomObject;
  o.templateName = m.S(2);
  o.position = m.V(4);
  o.rotation = m.Q(5);
  o.data = m.X(6);
  o.serverMs = ServerMs(now_);
  room.objects.emplace(viewId, o);
  // Only a marker without a frame; OnEnter builds the message from the object when someone joins.
  room.buffer.push_back(Buffered{viewId, true, {}});
  // The sender is left out because it spawned the object before sending.
  Broadcast(room, InstantiatedFrame(o), peer.actor);
}

// Serves both the live broadcast and the replay for newcomers. The order of the fields is what the
// client's OnInstantiated reads.
Bytes ServerCore::InstantiatedFrame(const NetObject& o) const {
  return Encode(Op::Instantiated, {o.viewId, o.count, o.templateName, o.roomObject, o.position, o.rotation, o.data,
                                   o.owner, o.creator, o.serverMs});
}

void ServerCore::OnDestroy(Peer& peer, Room& room, const Message& m) {
  int viewId = m.I(0);
  bool isMaster = peer.actor == room.master;
  // Ids below the first actor's block belong to scene views, which are not in room.objects. For
  // the others the id must be the object's first one, as a child's id finds nothing here.
  if (viewId < kViewsPerActor) {
    if (!isMaster) return Warn(peer, "destroy of a scene view by a client that is not master dropped");
  } else {
    auto it = room.objects.find(viewId);
    if (it == room.objects.end()) return Warn(peer, "destroy of an unknown object dropped");
    const NetObject& o = it->second;
    if (!isMaster && peer.actor != Controller(room, o) && peer.actor != o.creator)
      return Warn(peer, "destroy of another player's object dropped");
  }
  DestroyObject(room, viewId);
  Broadcast(room, Encode(Op::Destroyed, {viewId}), peer.actor);
}

// Also removes the object's buffered messages, or newcomers would get calls to something that no
// longer exists. For 2005 with a count of 3 that is every entry from 2005 to 2007; an id without
// an object counts as a single view.
void ServerCore::DestroyObject(Room& room, int viewId) {
  int count = 1;
  if (auto it = room.objects.find(viewId); it != room.objects.end()) {
    count = it->second.count;
    room.objects.erase(it);
  }
  std::erase_if(room.buffer, [&](const Buffered& b) { return b.viewId >= viewId && b.viewId < viewId + count; });
}

void ServerCore::OnTransfer(Peer& peer, Room& room, const Message& m) {
  auto* o = FindObject(room, m.I(0));
  if (!o) return Warn(peer, "ownership change of an unknown object dropped");
  int owner = m.I(1);
  if (owner != 0 && !ActiveMember(room, owner))
    return Warn(peer, "ownership given to a player not in the room; dropped");
  o->owner = owner;
  // Reports the object's first id even if a child's id was asked for; the client applies the owner
  // to all its views. Owner 0 hands the object to the master's control.
  Broadcast(room, Encode(Op::OwnerChanged, {o->viewId, owner}));
}

void ServerCore::OnRpc(Peer& peer, Room& room, const Message& m) {
  int viewId = m.I(0);
  int rawTarget = m.I(2);
  if (rawTarget < 0 || rawTarget > static_cast<int>(RpcTarget::Player))
    return Warn(peer, "call with an unknown target dropped");
  auto target = static_cast<RpcTarget>(rawTarget);
  // Scene ids pass without a lookup, since the server keeps no list of them.
  if (viewId >= kViewsPerActor && !FindObject(room, viewId)) return Warn(peer, "call to an unknown object dropped");
  Bytes frame = Encode(Op::RpcCall, {peer.actor, viewId, m.S(1), m.X(4), m.I(5)});
  switch (target) {
    case RpcTarget::AllViaServer:
    // The sender is included here, as it waits for its own call to return. The default below
    // leaves it out, because for a target such as All it has run the call already.
    case RpcTarget::AllBufferedViaServer: Broadcast(room, frame); break;
    case RpcTarget::MasterClient:
      if (room.master != peer.actor)
        if (auto* master = ActiveMember(room, room.master)) Send(master->conn, frame);
      break;
    case RpcTarget::Player:
      if (auto* to = ActiveMember(room, m.I(3)))
        if (to->actor != peer.actor) Send(to->conn, frame);
      break;
    default: Broadcast(room, frame, peer.actor); break;
  }
  // Comes last because the frame is moved into the buffer, from which OnEnter replays it.
  if (IsBuffered(target)) room.buffer.push_back(Buffered{viewId, false, std::move(frame)});
}

ServerCore::Member* ServerCore::FindMember(Room& room, int actor) {
  for (auto& m : room.members)
    if (m.actor == actor) return &m;
  return nullptr;
}

ServerCore::Member* ServerCore::ActiveMember(Room& room, int actor) {
  auto* m = FindMember(room, actor);
  return m && !m->inactive ? m : nullptr;
}

// Accepts any id within an object's span, not just the first. With objects at 2005 (three views)
// and 2010, id 2007 steps back from 2010 to 2005 and lies below 2008, so it matches; 2008 does
// not. This needs spans that do not overlap, which OnInstantiate ensures.
ServerCore::NetObject* ServerCore::FindObject(Room& room, int viewId) {
  auto it = room.objects.upper_bound(viewId);
  if (it == room.objects.begin()) return nullptr;
  --it;
  return viewId < it->second.viewId + it->second.count ? &it->second : nullptr;
}

int ServerCore::Controller(Room& room, const NetObject& o) {
  return o.owner != 0 && ActiveMember(room, o.owner) ? o.owner : room.master;
}

// Keeps a master who is still active. Otherwise the longest present active member follows, as
// members are appended on entry. With no one active it becomes 0, and nothing is sent.
void ServerCore::PickMaster(Room& room) {
  if (ActiveMember(room, room.master)) return;
  int master = 0;
  for (const auto& m : room.members)
    if (!m.inactive) {
      master = m.actor;
      break;
    }
  room.master = master;
  if (master != 0) Broadcast(room, Encode(Op::MasterChanged, {master}));
}

// A user who left a room keeping its slot and enters it again takes no second
// slot: the inactive one goes first (with its objects, as at its time-out), so
// it neither fills the room nor keeps an emptied room alive.
void ServerCore::DropReturningUsersSlot(const std::string& key, const std::string& userId) {
  if (userId.empty()) return;
  auto r = rooms_.find(key);
  if (r == rooms_.end()) return;
  auto& members = r->second.members;
  auto ghost =
      std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.inactive && m.userId == userId; });
  if (ghost != members.end()) RemoveMember(r->second, ghost->actor, false);
}

// Either parks the member as inactive or removes it with its objects. Removing the last member
// erases the room itself, so callers must not use their room reference afterwards.
void ServerCore::RemoveMember(Room& room, int actor, bool keepInactive) {
  auto* member = FindMember(room, actor);
  if (!member) return;
  dirtyScopes_.insert(room.scope);
  if (keepInactive && !member->inactive) {
    int timeout = config_.defaultDisconnectTimeoutMs;
    // The member keeps its slot for the time-out its own client asked for, if that peer still
    // exists. The room lives on meanwhile, even with no one active.
    if (auto p = peers_.find(member->conn); p != peers_.end()) timeout = p->second.timeoutMs;
    member->inactive = true;
    member->conn = 0;
    member->inactiveUntil = now_ + timeout;
    Broadcast(room, Encode(Op::PlayerLeft, {actor, true}));
    PickMaster(room);
    return;
  }
  // Remembered now, because the erase below invalidates the member pointer.
  bool wasInactive = member->inactive;
  std::erase_if(room.members, [&](const Member& m) { return m.actor == actor; });
  // The player's own objects go with it; objects it was given return to the room.
  std::vector<int> gone;
  for (auto& [id, o] : room.objects) {
    if (o.creator == actor && !o.roomObject) {
      // Ids are collected first, since DestroyObject erases from the map this loop walks. An
      // object goes with its creator even if another player owns it by then.
      gone.push_back(id);
    } else if (o.owner == actor) {
      o.owner = 0;
      Broadcast(room, Encode(Op::OwnerChanged, {id, 0}));
    }
  }
  for (int id : gone) {
    DestroyObject(room, id);
    Broadcast(room, Encode(Op::Destroyed, {id}));
  }
  // Others were told of an inactive member's departure when it was parked, so its final removal is
  // a different message.
  Broadcast(room, wasInactive ? Encode(Op::PlayerRemoved, {actor}) : Encode(Op::PlayerLeft, {actor, false}));
  PickMaster(room);
  if (room.members.empty()) rooms_.erase(RoomKey(room.scope, room.name));
}

void ServerCore::Tick(std::int64_t nowMs) {
  now_ = nowMs;
  // Gathered first, because DropPeer erases from the map being walked. With a time-out of 10000
  // and a last sign at 5000, a peer still stays at 15000 and goes at 15001.
  std::vector<ConnectionId> silent;
  for (const auto& [id, peer] : peers_)
    if (nowMs - peer.lastHeard > peer.timeoutMs) silent.push_back(id);
  for (auto id : silent) {
    Warn(peers_.at(id), "silent past its disconnect time-out; removed");
    DropPeer(id, true);
  }
  std::vector<std::pair<std::string, int>> expired;
  for (const auto& [key, room] : rooms_)
    for (const auto& m : room.members)
      if (m.inactive && m.inactiveUntil <= nowMs) expired.emplace_back(key, m.actor);
  // Rooms are looked up again by key, as removing one expired member may already have erased the
  // room.
  for (const auto& [key, actor] : expired)
    if (auto r = rooms_.find(key); r != rooms_.end()) RemoveMember(r->second, actor, false);
  if (!dirtyScopes_.empty()) {
    // Changes since the last tick are gathered into one list per scope, sent to the peers that
    // have said Hello and are in no room.
    auto scopes = std::exchange(dirtyScopes_, {});
    for (const auto& [id, peer] : peers_)
      if (peer.hello && peer.roomKey.empty() && scopes.count(peer.scope)) SendRoomList(peer);
  }
}

void ServerCore::SendRoomList(const Peer& peer) {
  std::vector<std::vector<Value>> rooms;
  std::string prefix = peer.scope + '\x1f';
  // The keys are sorted, so the rooms of a scope lie side by side. The separator at the end of the
  // prefix keeps scope "a" from matching rooms of "ab".
  for (auto it = rooms_.lower_bound(prefix); it != rooms_.end() && it->first.starts_with(prefix); ++it) {
    const Room& r = it->second;
    if (!r.visible) continue;
    // Lists active players only, whereas OnEnter counts inactive ones too: a room for four with
    // three active and one inactive shows 3 of 4 and is full.
    int active =
        static_cast<int>(std::count_if(r.members.begin(), r.members.end(), [](auto& m) { return !m.inactive; }));
    rooms.push_back({r.name, active, r.maxPlayers, r.open});
  }
  Send(peer.id, Encode(Op::RoomList, {EncodeTuples(rooms)}));
}

// Covers all scopes and hidden rooms, so one name may appear more than once.
std::vector<ServerCore::RoomSummary> ServerCore::Rooms() const {
  std::vector<RoomSummary> out;
  for (const auto& [key, r] : rooms_) {
    RoomSummary s;
    s.name = r.name;
    for (const auto& m : r.members) (m.inactive ? s.inactive : s.active)++;
    s.master = r.master;
    s.objects = r.objects.size();
    s.buffered = r.buffer.size();
    out.push_back(s);
  }
  return out;
}

}  // namespace plat::room
