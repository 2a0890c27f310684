/*
 * Encodes and checks messages made of an operation byte and typed values, driven by a table of
 * signatures. Decode reads one value per signature letter and refuses leftovers, so its callers
 * can rely on the number and types of the fields. Lists of tuples have a count-prefixed form
 * checked by the same signatures. FramePacker joins messages into length-prefixed frames, and
 * SplitFrame and ForEachMessage take them apart through one shared walk.
 */
#include "platform/room/protocol.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace plat::room {
namespace {

struct OpInfo {
  Op op;
  const char* name;
  // One letter per field, as read by Matches: "iis" means two int32 values, then a string.
  const char* signature;
};

// An operation without a row here cannot be decoded. Encode does not consult the table, so fields
// that disagree with their row show up only when the receiver decodes them.
constexpr std::array kOps = {
    OpInfo{Op::Hello, "Hello", "sssssi"},
    OpInfo{Op::Ping, "Ping", "i"},
    OpInfo{Op::EnterRoom, "EnterRoom", "siioo"},
    OpInfo{Op::LeaveRoom, "LeaveRoom", "o"},
    OpInfo{Op::SetProps, "SetProps", "ix"},
    OpInfo{Op::SetMaster, "SetMaster", "i"},
    OpInfo{Op::Instantiate, "Instantiate", "iisoVQx"},
    OpInfo{Op::Destroy, "Destroy", "i"},
    OpInfo{Op::Transfer, "Transfer", "ii"},
    OpInfo{Op::Rpc, "Rpc", "isiixi"},
    OpInfo{Op::State, "State", "ix"},
    OpInfo{Op::Bye, "Bye", ""},
    OpInfo{Op::Welcome, "Welcome", "si"},
    OpInfo{Op::Pong, "Pong", "ii"},
    OpInfo{Op::RoomList, "RoomList", "x"},
    OpInfo{Op::Joined, "Joined", "siiioooxxi"},
    OpInfo{Op::EnterFailed, "EnterFailed", "iis"},
    OpInfo{Op::PlayerEntered, "PlayerEntered", "issx"},
    OpInfo{Op::PlayerLeft, "PlayerLeft", "io"},
    OpInfo{Op::PlayerRemoved, "PlayerRemoved", "i"},
    OpInfo{Op::MasterChanged, "MasterChanged", "i"},
    OpInfo{Op::PropsChanged, "PropsChanged", "ix"},
    OpInfo{Op::Instantiated, "Instantiated", "iisoVQxiii"},
    OpInfo{Op::Destroyed, "Destroyed", "i"},
    OpInfo{Op::OwnerChanged, "OwnerChanged", "ii"},
    OpInfo{Op::RpcCall, "RpcCall", "iisxi"},
    OpInfo{Op::StateRelay, "StateRelay", "iix"},
    OpInfo{Op::Left, "Left", ""},
    OpInfo{Op::Kicked, "Kicked", "s"},
};

// The value may come from a raw byte cast to Op, so a miss is an ordinary result and gives null.
const OpInfo* Find(Op op) {
  for (const auto& info : kOps)
    if (info.op == op) return &info;
  return nullptr;
}

bool Matches(char letter, const Value& v) {
  switch (letter) {
    case 'i': return std::holds_alternative<std::int32_t>(v);
    case 'o': return std::holds_alternative<bool>(v);
    case 's': return std::holds_alternative<std::string>(v);
    case 'x': return std::holds_alternative<Bytes>(v);
    case 'V': return std::holds_alternative<Vector3>(v);
    case 'Q': return std::holds_alternative<Quaternion>(v);
    // A letter not listed above matches nothing, so a signature using it makes every message of
    // that operation fail.
    default: return false;
  }
}

// Reads values that must match the signature exactly.
std::optional<std::vector<Value>> ReadSigned(ByteReader& in, const char* signature, std::string* error) {
  std::vector<Value> fields;
  for (const char* p = signature; *p; ++p) {
    auto v = ReadValue(in, BuiltinTypes(), error);
    if (!v) return std::nullopt;
    if (!Matches(*p, *v)) {
      // The index counts from zero: a wrong second field of EnterRoom is reported by Decode as
      // "EnterRoom: field 1 is ..." with the type found.
      if (error) *error = std::string("field ") + std::to_string(fields.size()) + " is " + TypeName(*v);
      return std::nullopt;
    }
    fields.push_back(std::move(*v));
  }
  return fields;
}

}  // namespace

bool IsBuffered(RpcTarget t) {
  return t == RpcTarget::AllBuffered || t == RpcTarget::OthersBuffered || t == RpcTarget::AllBufferedViaServer;
}
bool IsViaServer(RpcTarget t) { return t == RpcTarget::AllViaServer || t == RpcTarget::AllBufferedViaServer; }

const char* OpName(Op op) {
  const auto* info = Find(op);
  return info ? info->name : "unknown";
}

const char* Signature(Op op) {
  const auto* info = Find(op);
  return info ? info->signature : nullptr;
}

// The fields must already have the order and types of the operation's signature; nothing is
// checked here.
Bytes Encode(Op op, std::vector<Value> fields) {
  ByteWriter out;
  out.U8(static_cast<std::uint8_t>(op));
  for (const auto& f : fields) WriteValue(out, f, BuiltinTypes());
  return out.Take();
}

std::optional<Message> Decode(std::span<const std::uint8_t> frame, std::string* error) {
  ByteReader in(frame);
  auto op = static_cast<Op>(in.U8());
  // An empty frame makes U8 return 0, which might be a real operation, so failed() is tested
  // before the lookup.
  const char* signature = in.failed() ? nullptr : Signature(op);
  if (!signature) {
    if (error) *error = in.failed() ? "empty message" : "unknown operation " + std::to_string(int(op));
    return std::nullopt;
  }
  auto fields = ReadSigned(in, signature, error);
  if (!fields) {
    if (error) *error = std::string(OpName(op)) + ": " + *error;
    return std::nullopt;
  }
  // Bytes after the last field make the whole message invalid rather than being ignored.
  if (!in.empty()) {
    if (error) *error = std::string(OpName(op)) + ": trailing bytes";
    return std::nullopt;
  }
  return Message{op, std::move(*fields)};
}

// Checks the layout by position, without building any values. The head is 11 bytes, so a 16-byte
// message must state a length of 5; a length of 0 with nothing after it passes too.
bool IsWellFormedState(std::span<const std::uint8_t> message) {
  // [State] ['i'] [int32] ['x'] [u32 length] [length bytes], nothing after.
  constexpr std::size_t kHead = 1 + 1 + 4 + 1 + 4;
  // The size test comes first, as the others index into the message.
  if (message.size() < kHead || message[0] != static_cast<std::uint8_t>(Op::State) || message[1] != 'i' ||
      message[6] != 'x')
    return false;
  // Offset 7 is just past the 'x' tag, where the length starts.
  ByteReader in(message.subspan(7));
  std::uint32_t length = in.U32();
  return length <= kMaxArrayLength && length == in.remaining();
}

// Only the number of tuples is written, not their sizes, so the reader needs the signature to find
// where each one ends.
Bytes EncodeTuples(const std::vector<std::vector<Value>>& tuples) {
  ByteWriter out;
  out.U32(static_cast<std::uint32_t>(tuples.size()));
  for (const auto& t : tuples)
    for (const auto& v : t) WriteValue(out, v, BuiltinTypes());
  return out.Take();
}

std::optional<std::vector<Message>> DecodeTuples(std::span<const std::uint8_t> data, const char* signature,
                                                 std::string* error) {
  ByteReader in(data);
  auto count = in.U32();
  // A tuple takes at least one byte, so a huge count in a short buffer is refused before the loop.
  // Counts that pass may still fail while the fields are read.
  if (in.failed() || count > in.remaining()) {
    if (error) *error = "bad list length";
    return std::nullopt;
  }
  std::vector<Message> out;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto fields = ReadSigned(in, signature, error);
    if (!fields) return std::nullopt;
    // The operation is only a filler; Message is used here for its typed field access.
    out.push_back(Message{Op{}, std::move(*fields)});
  }
  if (!in.empty()) {
    if (error) *error = "trailing bytes after the list";
    return std::nullopt;
  }
  return out;
}

Bytes EncodeRawProperties(const RawProperties& props) {
  std::vector<std::vector<Value>> tuples;
  tuples.reserve(props.size());
  // Each value is already encoded and travels as a plain byte array, so neither direction looks
  // inside it.
  for (const auto& [key, value] : props) tuples.push_back({key, value});
  return EncodeTuples(tuples);
}

std::optional<RawProperties> DecodeRawProperties(std::span<const std::uint8_t> data, std::string* error) {
  auto tuples = DecodeTuples(data, "sx", error);
  if (!tuples) return std::nullopt;
  RawProperties props;
  // The "sx" signature guarantees a string at 0 and bytes at 1. Order is kept, and a repeated key
  // stays in the list twice.
  for (auto& t : *tuples) props.emplace_back(t.S(0), t.X(1));
  return props;
}

bool IsNullValue(std::span<const std::uint8_t> encoded) { return encoded.size() == 1 && encoded[0] == 'n'; }

void FramePacker::Add(std::span<const std::uint8_t> message) {
  std::size_t needed = kFrameLengthBytes + message.size();
  // A message is never split: one larger than the fill limit gets a frame of its own that exceeds
  // it.
  if (frames_.empty() || frames_.back().bytes.size() + needed > kFrameFillBytes) {
    frames_.emplace_back();
    // Reserves room for about eight messages of this size, up to the fill limit but never less
    // than this one needs. With 100 bytes needed that is 800, if the limit allows it.
    frames_.back().bytes.reserve(std::max(needed, std::min<std::size_t>(needed * 8, kFrameFillBytes)));
  }
  PackedFrame& frame = frames_.back();
  ByteWriter out(frame.bytes);
  out.U32(static_cast<std::uint32_t>(message.size()));
  out.Raw(message);
  ++frame.messages;
}

void FramePacker::Append(FramePacker&& other) {
  for (auto& frame : other.frames_) {
    // Frames are plain runs of length-prefixed messages, so two can be joined by copying bytes.
    // Only the last frame is tried, which keeps the messages in order.
    if (!frames_.empty() && frames_.back().bytes.size() + frame.bytes.size() <= kFrameFillBytes) {
      frames_.back().bytes.insert(frames_.back().bytes.end(), frame.bytes.begin(), frame.bytes.end());
      frames_.back().messages += frame.messages;
    } else {
      frames_.push_back(std::move(frame));
    }
  }
  other.frames_.clear();
}

// Leaves the packer empty and ready for new messages.
std::vector<PackedFrame> FramePacker::TakePacked() { return std::exchange(frames_, {}); }

// Like TakePacked, but the message counts are dropped.
std::vector<Bytes> FramePacker::Take() {
  std::vector<Bytes> frames;
  frames.reserve(frames_.size());
  for (auto& frame : frames_) frames.push_back(std::move(frame.bytes));
  frames_.clear();
  return frames;
}

namespace {

// Hands each message of the frame to `each`, in order, once the whole frame
// is known to add up; false (with *error) when it does not.
template <typename Each>
bool WalkFrame(std::span<const std::uint8_t> frame, std::string* error, Each each) {
  std::size_t count = 0;
  // This first pass only checks. If a frame holds a sound 3-byte message and then one claiming 5
  // bytes with 2 left, it fails before the first message is handed out. A message of length 0 is
  // valid and counts.
  for (ByteReader in(frame); !in.empty(); ++count) {
    std::uint32_t length = in.U32();
    if (in.failed()) {
      if (error) *error = "frame ends inside the length of message " + std::to_string(count + 1);
      return false;
    }
    if (length > in.remaining()) {
      if (error)
        *error = "message " + std::to_string(count + 1) + " claims " + std::to_string(length) +
                 " bytes, the frame has " + std::to_string(in.remaining()) + " left";
      return false;
    }
    in.Raw(length);
  }
  if (count == 0) {
    if (error) *error = "empty frame";
    return false;
  }
  // The lengths were proved above, so these reads cannot fail.
  for (ByteReader in(frame); !in.empty();) each(in.Raw(in.U32()));
  return true;
}

}  // namespace

// The returned spans point into the frame, so its bytes must outlive them.
std::optional<std::vector<std::span<const std::uint8_t>>> SplitFrame(std::span<const std::uint8_t> frame,
                                                                     std::string* error) {
  std::vector<std::span<const std::uint8_t>> messages;
  if (!WalkFrame(frame, error, [&](std::span<const std::uint8_t> m) { messages.push_back(m); })) return std::nullopt;
  return messages;
}

bool ForEachMessage(std::span<const std::uint8_t> frame, std::string* error,
                    const std::function<bool(std::span<const std::uint8_t>)>& each) {
  bool going = true;
  // Once the callback returns false, the remaining messages are skipped. The result still tells
  // only whether the frame was well formed, not whether the callback stopped.
  return WalkFrame(frame, error, [&](std::span<const std::uint8_t> m) { going = going && each(m); });
}

}  // namespace plat::room
