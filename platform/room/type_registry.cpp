/*
 * Writes values as a tag byte and a payload, and reads them back with every length checked against
 * the bytes at hand. Plain numbers, strings and arrays have tags of their own; vectors,
 * quaternions, player references and registered types share one custom record of tag, type code,
 * 16-bit length and body. For registered types both directions go through the registry, so sender
 * and receiver need the same code for the same type. A failure comes back as false or nullopt,
 * with a text if the caller asked for one.
 */
#include "platform/room/type_registry.hpp"

#include <array>

#include "engine/core/log.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;
namespace {

// Tag bytes of the built-in kinds.
enum Tag : std::uint8_t {
  kNull = 'n',
  kShort = 'k',
  kInt = 'i',
  kFloat = 'f',
  kBool = 'o',
  kByteArray = 'x',
  kShortArray = 'h',
  kString = 's',
  kCustom = 'c',
};

constexpr std::uint32_t kMaxArray = kMaxArrayLength;

// Keeps the first text and ignores later ones, so a caller that reuses a string must clear it or
// the old error stays. Null means no text is wanted.
void SetError(std::string* error, std::string text) {
  if (error && error->empty()) *error = std::move(text);
}

// Built-in fixed records written with the custom framing.
template <class Fn>
bool WriteFramed(ByteWriter& out, char code, Fn&& body) {
  out.U8(kCustom);
  out.U8(static_cast<std::uint8_t>(code));
  std::size_t at = out.size();
  // The length is known only once the body is written, so a zero holds its place until then. It
  // counts the body alone: a Vector3 gives 12, though the whole record takes 16 bytes.
  out.U16(0);
  std::size_t start = out.size();
  body();
  out.PatchU16(at, static_cast<std::uint16_t>(out.size() - start));
  return true;
}

std::optional<Value> ReadBuiltinCustom(char code, ByteReader& in) {
  switch (code) {
    case 'W': {
      // Braces make the reads run left to right, so x is taken before y; as plain function
      // arguments they would have no fixed order.
      Vector2 v{in.F32(), in.F32()};
      return in.failed() ? std::nullopt : std::optional<Value>(v);
    }
    case 'V': {
      Vector3 v{in.F32(), in.F32(), in.F32()};
      return in.failed() ? std::nullopt : std::optional<Value>(v);
    }
    case 'Q': {
      Quaternion q{in.F32(), in.F32(), in.F32(), in.F32()};
      return in.failed() ? std::nullopt : std::optional<Value>(q);
    }
    case 'P': {
      PlayerRef p{in.I32()};
      return in.failed() ? std::nullopt : std::optional<Value>(p);
    }
    default: return std::nullopt;
  }
}

}  // namespace

const char* TypeName(const Value& v) {
  // index() picks the name, so these must follow the order of the variant's alternatives. A new
  // alternative without a name here would leave a null pointer at the end.
  static constexpr std::array<const char*, std::variant_size_v<Value>> kNames = {
      "null",   "short",   "int",     "float",      "bool",   "byte[]", "short[]",
      "string", "Vector2", "Vector3", "Quaternion", "Player", "custom"};
  return kNames[v.index()];
}

TypeRegistry::TypeRegistry() {
  // The built-in codes get entries without a type or functions. ByCode finds them, so Register
  // refuses to hand them out again, and their empty reader is what sends ReadValue to
  // ReadBuiltinCustom.
  for (char code : {'W', 'V', 'Q', 'P'}) entries_.push_back(Entry{code, std::nullopt, {}, {}});
}

bool TypeRegistry::Register(char code, std::type_index type, CustomSerializer write, CustomDeserializer read) {
  // Both lookups return the first match, so a second entry for a code or a type would never be
  // reached.
  if (ByCode(code) || ByType(type) || !write || !read) {
    Log::Error(std::string("room: custom type code \"") + code + "\" is taken or incomplete; not registered");
    return false;
  }
  entries_.push_back(Entry{code, type, std::move(write), std::move(read)});
  return true;
}

const TypeRegistry::Entry* TypeRegistry::ByCode(char code) const {
  for (const auto& e : entries_)
    if (e.code == code) return &e;
  return nullptr;
}

const TypeRegistry::Entry* TypeRegistry::ByType(std::type_index type) const {
  for (const auto& e : entries_)
    if (e.type && *e.type == type) return &e;
  return nullptr;
}

std::string TypeRegistry::Codes() const {
  std::string codes;
  for (const auto& e : entries_) codes += e.code;
  return codes;
}

bool WriteValue(ByteWriter& out, const Value& value, const TypeRegistry& types, std::string* error) {
  struct Visitor {
    ByteWriter& out;
    const TypeRegistry& types;
    std::string* error;
    bool operator()(std::monostate) const { return out.U8(kNull), true; }
    bool operator()(std::int16_t v) const { return out.U8(kShort), out.I16(v), true; }
    bool operator()(std::int32_t v) const { return out.U8(kInt), out.I32(v), true; }
    bool operator()(float v) const { return out.U8(kFloat), out.F32(v), true; }
    bool operator()(bool v) const { return out.U8(kBool), out.U8(v ? 1 : 0), true; }
    bool operator()(const Bytes& v) const {
      out.U8(kByteArray);
      out.U32(static_cast<std::uint32_t>(v.size()));
      out.Raw(v);
      return true;
    }
    bool operator()(const std::vector<std::int16_t>& v) const {
      out.U8(kShortArray);
      out.U32(static_cast<std::uint32_t>(v.size()));
      for (auto s : v) out.I16(s);
      return true;
    }
    bool operator()(const std::string& v) const {
      out.U8(kString);
      out.U32(static_cast<std::uint32_t>(v.size()));
      out.Raw(v);
      return true;
    }
    bool operator()(Vector2 v) const {
      return WriteFramed(out, 'W', [&] { out.F32(v.x), out.F32(v.y); });
    }
    bool operator()(Vector3 v) const {
      return WriteFramed(out, 'V', [&] { out.F32(v.x), out.F32(v.y), out.F32(v.z); });
    }
    bool operator()(Quaternion q) const {
      return WriteFramed(out, 'Q', [&] { out.F32(q.x), out.F32(q.y), out.F32(q.z), out.F32(q.w); });
    }
    bool operator()(PlayerRef p) const {
      return WriteFramed(out, 'P', [&] { out.I32(p.actor); });
    }
    bool operator()(const Custom& c) const {
      // A code of zero means the sender left it out, and the C++ type of the held value decides.
      // Values that ReadValue made carry their code, so they can be written again without that
      // lookup.
      const auto* entry = c.code ? types.ByCode(c.code) : types.ByType(c.value.type());
      // Built-in codes are found but have no writer, so a Custom carrying 'V' is turned down here
      // as well.
      if (!entry || !entry->write) {
        SetError(error, std::string("no custom type registered for ") +
                            (c.code ? std::string(1, c.code) : c.value.type().name()));
        return false;
      }
      // The body goes to a buffer of its own, so a refused value leaves nothing in out. The
      // serializer's result matters only when negative; the length sent is the number of bytes it
      // really wrote.
      ByteWriter body;
      std::int16_t written = entry->write(body, c.value);
      if (written < 0 || body.size() > 0x7fff) {
        SetError(error, std::string("custom type \"") + entry->code + "\" refused its value");
        return false;
      }
      out.U8(kCustom);
      out.U8(static_cast<std::uint8_t>(entry->code));
      out.U16(static_cast<std::uint16_t>(body.size()));
      out.Raw(body.out());
      return true;
    }
  };
  return std::visit(Visitor{out, types, error}, value);
}

std::optional<Value> ReadValue(ByteReader& in, const TypeRegistry& types, std::string* error) {
  auto tag = in.U8();
  if (in.failed()) return SetError(error, "value missing"), std::nullopt;
  // For payloads of one byte per element. A count of 1000 with 20 bytes left fails the reader and
  // yields 0, so nothing is allocated on the word of the message alone.
  auto length = [&]() -> std::uint32_t {
    auto n = in.U32();
    if (n > kMaxArray || n > in.remaining()) in.Fail();
    return in.failed() ? 0 : n;
  };
  std::optional<Value> v;
  switch (tag) {
    case kNull: v = std::monostate{}; break;
    case kShort: v = in.I16(); break;
    case kInt: v = in.I32(); break;
    case kFloat: v = in.F32(); break;
    case kBool: {
      auto b = in.U8();
      if (b > 1) in.Fail();
      v = b == 1;
      break;
    }
    case kByteArray: {
      auto n = length();
      auto s = in.Raw(n);
      v = Bytes(s.begin(), s.end());
      break;
    }
    case kShortArray: {
      auto n = in.U32();
      // Elements take two bytes here, so the count is doubled: 10 shorts need 20 bytes left. The
      // vector is sized only after this check.
      if (n > kMaxArray || std::size_t{n} * 2 > in.remaining()) in.Fail();
      std::vector<std::int16_t> a;
      if (!in.failed()) {
        a.resize(n);
        for (auto& s : a) s = in.I16();
      }
      v = std::move(a);
      break;
    }
    case kString: {
      auto n = length();
      auto s = in.Raw(n);
      v = std::string(reinterpret_cast<const char*>(s.data()), s.size());
      break;
    }
    case kCustom: {
      char code = static_cast<char>(in.U8());
      auto n = in.U16();
      // The type's reader receives the length as a signed 16-bit number, which 32768 would turn
      // negative. WriteValue keeps its custom bodies to the same limit.
      if (n > 0x7fff) in.Fail();
      // The body has a reader of its own over just these n bytes, so a type's reader cannot run on
      // into the next value.
      ByteReader body = in.Sub(n);
      if (in.failed()) break;
      const auto* entry = types.ByCode(code);
      if (!entry) {
        SetError(error, std::string("unknown custom type code \"") + code + "\"");
        return std::nullopt;
      }
      if (!entry->read) {
        v = ReadBuiltinCustom(code, body);
      } else {
        std::any a = entry->read(body, static_cast<std::int16_t>(n));
        if (a.has_value() && !body.failed()) v = Custom{code, std::move(a)};
      }
      // A record framed longer than what its type reads is refused: its
      // layout is fixed, and the bytes past it would be dropped unseen.
      if (v && !body.empty()) v.reset();
      if (!v) {
        SetError(error, std::string("custom type \"") + code + "\" could not read its " + std::to_string(n) + " bytes");
        return std::nullopt;
      }
      break;
    }
    default: SetError(error, "unknown value tag " + std::to_string(tag)); return std::nullopt;
  }
  // The cases above may set v from a read that failed; this check throws such a value away.
  if (in.failed()) return SetError(error, "value malformed or past the end of its message"), std::nullopt;
  return v;
}

bool EncodeValues(ByteWriter& out, const std::vector<Value>& values, const TypeRegistry& types, std::string* error) {
  // The count goes out before the values, so on false out may already hold part of the list and is
  // not to be sent.
  out.U16(static_cast<std::uint16_t>(values.size()));
  for (const auto& v : values)
    if (!WriteValue(out, v, types, error)) return false;
  return values.size() <= 0xffff;
}

std::optional<std::vector<Value>> DecodeValues(std::span<const std::uint8_t> data, const TypeRegistry& types,
                                               std::string* error) {
  ByteReader in(data);
  auto count = in.U16();
  if (in.failed()) return SetError(error, "value count missing"), std::nullopt;
  std::vector<Value> values;
  // A value takes at least its tag byte, so the bytes left cap the reservation: a count of 60000
  // in a 10-byte message reserves room for 8, not 60000.
  values.reserve(std::min<std::size_t>(count, in.remaining()));
  for (std::uint16_t i = 0; i < count; ++i) {
    auto v = ReadValue(in, types, error);
    if (!v) return std::nullopt;
    values.push_back(std::move(*v));
  }
  if (!in.empty()) return SetError(error, "trailing bytes after the values"), std::nullopt;
  return values;
}

const TypeRegistry& BuiltinTypes() {
  // Made on first use and shared as const, so it stays at the built-in codes; a record of a
  // registered type is refused when read with it.
  static const TypeRegistry builtins;
  return builtins;
}

}  // namespace plat::room
