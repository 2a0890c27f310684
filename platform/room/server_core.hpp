#pragma once
// The room server's logic, free of any transport, clock or engine: the
// transports hand it frames, closed connections and the time; it answers
// through the send and close hooks. It handles one call at a time and keeps
// its own order of events (ordered containers only), so a run is
// deterministic.
//
// Clients meet only within one scope (application id, game version, region).
// A room keeps players in join order; the master client is the first active
// one unless set otherwise. Networked objects and buffered calls are kept per
// room and replayed, in order, to players who join later.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/room/protocol.hpp"

namespace plat::room {

using ConnectionId = std::uint64_t;

struct ServerConfig {
  int maxMessagesPerSecond = 1000;  // past this a connection is dropped
  std::size_t maxMessageBytes = 256 * 1024;
  int defaultDisconnectTimeoutMs = 10000;
  int minDisconnectTimeoutMs = 200;
  int maxDisconnectTimeoutMs = 300000;
  int maxPlayersPerRoom = 64;  // also the limit of a room asking for 0
  std::string defaultRegion = "eu";
  // The WebSocket server's guard against a connection that does not read:
  // past either limit the connection is dropped and what it was owed freed.
  std::size_t maxQueuedBytes = 4u << 20;  // written to it but not yet taken by its socket
  int writeTimeoutMs = 10000;             // one frame's write
};

struct ServerHooks {
  // One message for a connection; the transport decides how messages share frames.
  std::function<void(ConnectionId, std::span<const std::uint8_t>)> send;
  std::function<void(ConnectionId)> close;  // the server drops this connection
  std::function<void(std::string_view)> log;
  // One message for several connections (a room's broadcast); without it
  // each gets its own call of `send`.
  std::function<void(std::span<const ConnectionId>, std::span<const std::uint8_t>)> sendToAll;
  // A connection entered the room `member` is in: a transport may serve the
  // two on one thread, so a room's relays are read and written together.
  std::function<void(ConnectionId joining, ConnectionId member)> roomMate;
};

class ServerCore {
 public:
  ServerCore(ServerConfig config, ServerHooks hooks);

  ConnectionId Open(std::int64_t nowMs);
  // One message.
  void Receive(ConnectionId id, std::span<const std::uint8_t> message, std::int64_t nowMs);
  // A frame of one or more length-prefixed messages, handled in order. A frame
  // whose lengths do not add up is logged and dropped whole (and counts as one
  // message towards the flood limit, which counts messages, not frames).
  void ReceiveFrame(ConnectionId id, std::span<const std::uint8_t> frame, std::int64_t nowMs);
  // The transport lost the connection (no close hook follows).
  void Closed(ConnectionId id, std::int64_t nowMs);
  // Time-outs of silent connections and of inactive player slots; room lists.
  void Tick(std::int64_t nowMs);

  struct RoomSummary {
    std::string name;
    int active = 0;
    int inactive = 0;
    int master = 0;
    std::size_t objects = 0;
    std::size_t buffered = 0;
  };
  std::vector<RoomSummary> Rooms() const;
  std::size_t connectionCount() const { return peers_.size(); }

  // What the core took, refused (each refusal is logged) and sent so far.
  struct Counters {
    std::uint64_t messagesIn = 0;
    std::uint64_t refused = 0;
    std::uint64_t relays = 0;  // state relays, one per recipient
    std::uint64_t sent = 0;    // every message, relays included
  };
  const Counters& counters() const { return counters_; }

 private:
  struct Peer {
    ConnectionId id = 0;
    bool hello = false;
    std::string scope, region, nick, userId;
    int timeoutMs = 0;
    std::int64_t lastHeard = 0;
    std::string roomKey;  // empty: on the master server
    int actor = 0;
    std::int64_t windowStart = 0;
    int windowCount = 0;
  };
  struct Member {
    int actor = 0;
    ConnectionId conn = 0;  // 0 while inactive
    std::string nick, userId;
    bool inactive = false;
    std::int64_t inactiveUntil = 0;
    RawProperties props;
  };
  struct NetObject {
    int viewId = 0, count = 1, creator = 0, owner = 0;
    bool roomObject = false;
    std::string templateName;
    Vector3 position;
    Quaternion rotation;
    Bytes data;
    int serverMs = 0;
  };
  struct Buffered {
    int viewId = 0;
    bool instantiation = false;  // encoded from the object when replayed
    Bytes frame;
  };
  struct Room {
    std::string scope, name;
    int maxPlayers = 0;
    bool visible = true, open = true;
    int nextActor = 1;
    int master = 0;
    std::vector<Member> members;
    std::map<int, NetObject> objects;
    std::vector<Buffered> buffer;
    RawProperties props;
  };

  // One message from a connection that is still open (the peer may be gone after it).
  void Take(Peer& peer, std::span<const std::uint8_t> message);
  // Counts one message in the peer's flood window; false when it kicked the peer.
  bool Admit(Peer& peer, std::int64_t nowMs);
  // raw: the message as received, which m was decoded from.
  void Handle(Peer& peer, const Message& m, std::span<const std::uint8_t> raw);
  void OnHello(Peer& peer, const Message& m);
  void OnEnter(Peer& peer, const Message& m);
  void OnSetProps(Peer& peer, Room& room, const Message& m);
  void OnInstantiate(Peer& peer, Room& room, const Message& m);
  void OnDestroy(Peer& peer, Room& room, const Message& m);
  void OnTransfer(Peer& peer, Room& room, const Message& m);
  void OnRpc(Peer& peer, Room& room, const Message& m);
  // A State checked as it came (the message as received), relayed to the room.
  void OnState(Peer& peer, std::span<const std::uint8_t> message);

  void Send(ConnectionId id, const Bytes& message);
  // Returns the number of players it was sent to.
  int Broadcast(const Room& room, const Bytes& frame, int exceptActor = 0);
  void Kick(Peer& peer, const std::string& reason);
  void DropPeer(ConnectionId id, bool closeConnection);
  void DropReturningUsersSlot(const std::string& key, const std::string& userId);
  void RemoveMember(Room& room, int actor, bool keepInactive);
  void DestroyObject(Room& room, int viewId);
  void PickMaster(Room& room);
  Member* FindMember(Room& room, int actor);
  Member* ActiveMember(Room& room, int actor);
  NetObject* FindObject(Room& room, int viewId);
  int Controller(Room& room, const NetObject& o);
  Bytes InstantiatedFrame(const NetObject& o) const;
  void SendRoomList(const Peer& peer);
  void Warn(const Peer& peer, std::string_view text);

  ServerConfig config_;
  ServerHooks hooks_;
  std::int64_t now_ = 0;
  ConnectionId nextId_ = 1;
  std::map<ConnectionId, Peer> peers_;
  std::map<std::string, Room> rooms_;  // by scope and name
  std::set<std::string> dirtyScopes_;
  Counters counters_;
  Bytes relay_;                           // the state relay being sent, kept for its capacity
  std::vector<ConnectionId> recipients_;  // of the broadcast being sent, kept for its capacity
};

}  // namespace plat::room
