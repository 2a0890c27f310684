#pragma once
// The messages between a room client and the server. A message is one
// operation byte followed by typed values (one encoding for everything); each
// operation has a fixed field signature, checked when a message is decoded, so
// that handlers read fields by position without further checks. Nested lists
// (players, rooms, properties, state records) travel as byte-array fields.
// On a stream link one frame carries one or more messages, each after its
// length, so that everything a connection gets in one pass is one write.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/room/type_registry.hpp"
#include "platform/room/value.hpp"

namespace plat::room {

enum class Op : std::uint8_t {
  // client -> server
  Hello = 1,    // appId, gameVersion, region, nickname, userId, disconnectTimeoutMs
  Ping,         // clientMs
  EnterRoom,    // name, EnterMode, maxPlayers, visible, open
  LeaveRoom,    // keepInactive
  SetProps,     // actor (0: the room), properties
  SetMaster,    // actor
  Instantiate,  // viewId, viewCount, template, roomObject, position, rotation, data
  Destroy,      // viewId
  Transfer,     // viewId, newOwner (0: the room)
  Rpc,          // viewId, method, RpcTarget, targetActor, args, sentMs
  State,        // sentMs, records
  Bye,          // (none)
  // server -> client
  Welcome = 64,   // region, serverMs
  Pong,           // clientMs, serverMs
  RoomList,       // rooms
  Joined,         // room, actor, master, maxPlayers, visible, open, created, players, roomProps, serverMs
  EnterFailed,    // EnterMode, RoomError, message
  PlayerEntered,  // actor, nickname, userId, props
  PlayerLeft,     // actor, inactive
  PlayerRemoved,  // actor
  MasterChanged,  // actor
  PropsChanged,   // actor (0: the room), props
  Instantiated,   // viewId, viewCount, template, roomObject, position, rotation, data, owner, creator, serverMs
  Destroyed,      // viewId
  OwnerChanged,   // viewId, owner
  RpcCall,        // sender, viewId, method, args, sentMs
  StateRelay,     // sender, sentMs, records
  Left,           // (none)
  Kicked,         // reason
};

enum class EnterMode : std::int32_t { Create = 0, Join = 1, JoinOrCreate = 2 };
enum class RoomError : std::int32_t {
  None = 0,
  NotReady = 1,
  RoomExists = 2,
  NoSuchRoom = 3,
  RoomFull = 4,
  RoomClosed = 5,
  BadRequest = 6
};

// Who runs a remote call. The plain targets run at once on the sender; the
// via-server ones run on every client, the sender included, in server order;
// the buffered ones are replayed to clients that join later.
enum class RpcTarget : std::int32_t {
  All = 0,
  Others = 1,
  MasterClient = 2,
  AllBuffered = 3,
  OthersBuffered = 4,
  AllViaServer = 5,
  AllBufferedViaServer = 6,
  Player = 7,  // the one player given as targetActor
};
bool IsBuffered(RpcTarget t);
bool IsViaServer(RpcTarget t);

// View ids: scene views use 1..kViewsPerActor-1; a player instantiates from
// actor * kViewsPerActor up.
inline constexpr int kViewsPerActor = 100000;
inline constexpr int kMaxViewsPerObject = 64;

struct Message {
  Op op{};
  std::vector<Value> fields;

  // Field accessors; valid because decoding checked the signature.
  int I(std::size_t i) const { return std::get<std::int32_t>(fields[i]); }
  bool B(std::size_t i) const { return std::get<bool>(fields[i]); }
  const std::string& S(std::size_t i) const { return std::get<std::string>(fields[i]); }
  const Bytes& X(std::size_t i) const { return std::get<Bytes>(fields[i]); }
  Vector3 V(std::size_t i) const { return std::get<Vector3>(fields[i]); }
  Quaternion Q(std::size_t i) const { return std::get<Quaternion>(fields[i]); }
};

const char* OpName(Op op);
// The signature of an operation: one letter per field (i int, o bool, s
// string, x byte array, V vector, Q rotation); nullptr for an unknown op.
const char* Signature(Op op);

Bytes Encode(Op op, std::vector<Value> fields);
// nullopt, with *error set, for a frame that is not a well-formed message.
std::optional<Message> Decode(std::span<const std::uint8_t> frame, std::string* error);

// Nested lists: a byte array holding tuples that all match one signature.
Bytes EncodeTuples(const std::vector<std::vector<Value>>& tuples);
std::optional<std::vector<Message>> DecodeTuples(std::span<const std::uint8_t> data, const char* signature,
                                                 std::string* error);

// Properties on the wire: (key, encoded value) pairs; the server keeps the
// encoded values as they are.
using RawProperties = std::vector<std::pair<std::string, Bytes>>;
Bytes EncodeRawProperties(const RawProperties& props);
std::optional<RawProperties> DecodeRawProperties(std::span<const std::uint8_t> data, std::string* error);
bool IsNullValue(std::span<const std::uint8_t> encoded);

// True when the message is a State that Decode accepts (sentMs, records),
// checked in place without copying its records: the server's busiest path.
bool IsWellFormedState(std::span<const std::uint8_t> message);

// ---- frames of several messages: [length u32][message] repeated, in order.
inline constexpr std::size_t kFrameLengthBytes = 4;
// A frame is not filled past this; a larger message travels in a frame of its own.
inline constexpr std::size_t kFrameFillBytes = 64 * 1024;

// A packed frame and the number of messages in it.
struct PackedFrame {
  Bytes bytes;
  std::uint32_t messages = 0;
};

// Packs messages, in order, into as few frames as the fill limit allows.
class FramePacker {
 public:
  void Add(std::span<const std::uint8_t> message);
  // Adds what another packer packed, after what this one holds: its frames
  // join the last one here while that stays within the fill limit.
  void Append(FramePacker&& other);
  bool empty() const { return frames_.empty(); }
  // The frames packed so far, with their message counts; the packer starts over empty.
  std::vector<PackedFrame> TakePacked();
  // The same, the frames' bytes alone.
  std::vector<Bytes> Take();

 private:
  std::vector<PackedFrame> frames_;
};

// The messages of a frame, in order, as views into it. nullopt, with *error
// set, for a frame that holds no message or whose lengths do not add up to
// its size; then none of its messages is to be used.
std::optional<std::vector<std::span<const std::uint8_t>>> SplitFrame(std::span<const std::uint8_t> frame,
                                                                     std::string* error);
// The same check, then each message in order, as a view, until `each` returns
// false; false (with *error) for a frame SplitFrame refuses, and then no message is given.
bool ForEachMessage(std::span<const std::uint8_t> frame, std::string* error,
                    const std::function<bool(std::span<const std::uint8_t>)>& each);

}  // namespace plat::room
