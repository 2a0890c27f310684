/*
 * Packs the match's custom records into fixed-size byte blocks for the room and unpacks them on
 * arrival. Each Serialize and Deserialize pair goes through WriteRecord and ReadRecord, which
 * handle the type check, the buffer and the size, while a small lambda maps fields to positions.
 * Both lambdas of a pair must use the same positions, and clients must agree on them.
 * SetUpRoomService registers the types and also installs the cached template lookup on the client.
 */
#include "match/sync/room_custom_types.hpp"

#include <array>

#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"

namespace {

// One buffer of a type's wire size.
template <std::size_t N>
struct WireBuffer {
  // N is the size in bytes, so the buffer holds N / 2 fields.
  std::array<std::uint8_t, N> bytes{};

  // Stores the high byte first whatever the machine's byte order: 300 is 0x012C and becomes the
  // bytes 1 and 44. The cast to unsigned keeps the bit pattern of negative values.
  void Put(std::size_t field, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    bytes[field * 2] = static_cast<std::uint8_t>(u >> 8);
    bytes[field * 2 + 1] = static_cast<std::uint8_t>(u);
  }
  // Joins the bytes as unsigned, then casts back to recover the sign: 0xFF and 0xFE give 65534,
  // which becomes -2.
  std::int16_t Get(std::size_t field) const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((bytes[field * 2] << 8) | bytes[field * 2 + 1]));
  }
};

// T is part of the key although only N shapes the buffer, so PlayerProfileTypes and BotStateTypes,
// both 4 bytes, do not share one.
template <class T, std::size_t N>
WireBuffer<N>& BufferOf() {
  // Each client world (or thread without one) has its own, so no lock.
  static eng::PerWorld<WireBuffer<N>> buffer;
  return *buffer;
}

// Writes the fields given by fill into the buffer, then the whole buffer.
template <class T, std::size_t N, class Fill>
std::int16_t WriteRecord(plat::room::ByteWriter& out, const std::any& value, Fill&& fill) {
  // The pointer form of any_cast gives null for an empty any or another type instead of throwing,
  // and the caller then gets -1.
  const T* record = std::any_cast<T>(&value);
  if (!record) return -1;
  auto& buffer = BufferOf<T, N>();
  // Fill runs before anything is written, so a refused record leaves no partial bytes in the
  // stream. It must set every field, because the buffer still holds the previous record's bytes.
  if (!fill(*record, buffer)) return -1;
  out.Raw(buffer.bytes);
  return static_cast<std::int16_t>(N);
}

// Reads exactly the wire size into the buffer and decodes it; an empty any
// when the framed bytes run short.
template <class T, std::size_t N, class Decode>
std::any ReadRecord(plat::room::ByteReader& in, Decode&& decode) {
  // Default construction matters for BotListCarTypes, whose decoder writes into arrays that the
  // constructor has made.
  T record;
  auto& buffer = BufferOf<T, N>();
  if (!in.ReadInto(buffer.bytes)) return {};
  decode(record, buffer);
  return record;
}

// Makes a new array on each call, so records never share their default zeros and changing one
// leaves the others alone.
BotListCarTypes::ShortArray Zeros() { return std::make_shared<std::vector<std::int16_t>>(BotListCarTypes::kSlots, 0); }

}  // namespace

// ---- HealthTypes ------------------------------------------------------

void HealthTypes::SetAttributes(std::int16_t maxHealth_, std::int16_t score_, std::int16_t kill_, std::int16_t deathNm_,
                                std::int16_t support_) {
  maxHealth = maxHealth_;
  score = score_;
  kill = kill_;
  deathNm = deathNm_;
  support = support_;
}

// Five fields of two bytes give the wire size of 10; adding a field means changing that size here
// and in Deserialize.
std::int16_t HealthTypes::Serialize(plat::room::ByteWriter& outStream, const std::any& customobject) {
  return WriteRecord<HealthTypes, 10>(outStream, customobject, [](const HealthTypes& r, auto& b) {
    b.Put(0, r.maxHealth), b.Put(1, r.score), b.Put(2, r.kill), b.Put(3, r.deathNm), b.Put(4, r.support);
    return true;
  });
}

// The length argument is ignored, because the record has a fixed size.
std::any HealthTypes::Deserialize(plat::room::ByteReader& inStream, std::int16_t) {
  return ReadRecord<HealthTypes, 10>(inStream, [](HealthTypes& r, const auto& b) {
    r.SetAttributes(b.Get(0), b.Get(1), b.Get(2), b.Get(3), b.Get(4));
  });
}

// ---- BotProfileTypes --------------------------------------------------

void BotProfileTypes::SetAttributes(std::int16_t botID_, std::int16_t botIQ_, std::int16_t botOrder_,
                                    std::int16_t botTeamID_) {
  botID = botID_;
  botIQ = botIQ_;
  botOrder = botOrder_;
  botTeamID = botTeamID_;
}

// Four fields of two bytes make 8.
std::int16_t BotProfileTypes::Serialize(plat::room::ByteWriter& outStream, const std::any& customobject) {
  return WriteRecord<BotProfileTypes, 8>(outStream, customobject, [](const BotProfileTypes& r, auto& b) {
    b.Put(0, r.botID), b.Put(1, r.botIQ), b.Put(2, r.botOrder), b.Put(3, r.botTeamID);
    return true;
  });
}

std::any BotProfileTypes::Deserialize(plat::room::ByteReader& inStream, std::int16_t) {
  return ReadRecord<BotProfileTypes, 8>(
      inStream, [](BotProfileTypes& r, const auto& b) { r.SetAttributes(b.Get(0), b.Get(1), b.Get(2), b.Get(3)); });
}

// ---- BotListCarTypes --------------------------------------------------

BotListCarTypes::BotListCarTypes() : listCarID(Zeros()), listCarStar(Zeros()), listDead(Zeros()) {}

// Null arrays become zeros, so the members are never null after this call. Lengths are not checked
// here, and a given array is kept by shared pointer, so later changes by its other holders show in
// the record.
void BotListCarTypes::SetAttributes(ShortArray listCarID_, ShortArray listCarStar_, ShortArray listDead_) {
  listCarID = listCarID_ ? std::move(listCarID_) : Zeros();
  listCarStar = listCarStar_ ? std::move(listCarStar_) : Zeros();
  listDead = listDead_ ? std::move(listDead_) : Zeros();
}

// Interleaves the arrays slot by slot: slot 1 takes fields 3, 4 and 5, which are bytes 6 to 11.
std::int16_t BotListCarTypes::Serialize(plat::room::ByteWriter& outStream, const std::any& customobject) {
  return WriteRecord<BotListCarTypes, 30>(outStream, customobject, [](const BotListCarTypes& r, auto& b) {
    const ShortArray* arrays[] = {&r.listCarID, &r.listCarStar, &r.listDead};
    // An array longer than kSlots fails the whole record instead of being cut short.
    for (const auto* a : arrays)
      if (*a && (*a)->size() > kSlots) return false;
    // Missing arrays and short ones are padded with 0, so an array of two values sends 0 for the
    // remaining slots.
    auto at = [](const ShortArray& a, std::size_t i) -> std::int16_t { return a && i < a->size() ? (*a)[i] : 0; };
    for (std::size_t i = 0; i < kSlots; ++i) {
      b.Put(i * 3, at(r.listCarID, i));
      b.Put(i * 3 + 1, at(r.listCarStar, i));
      b.Put(i * 3 + 2, at(r.listDead, i));
    }
    return true;
  });
}

std::any BotListCarTypes::Deserialize(plat::room::ByteReader& inStream, std::int16_t) {
  return ReadRecord<BotListCarTypes, 30>(inStream, [](BotListCarTypes& r, const auto& b) {
    // Reverses the interleaving of Serialize, so both loops must change together.
    for (std::size_t i = 0; i < kSlots; ++i) {
      (*r.listCarID)[i] = b.Get(i * 3);
      (*r.listCarStar)[i] = b.Get(i * 3 + 1);
      (*r.listDead)[i] = b.Get(i * 3 + 2);
    }
  });
}

// ---- PlayerProfileTypes -----------------------------------------------

void PlayerProfileTypes::SetAttributes(std::int16_t carID_, std::int16_t star_) {
  carID = carID_;
  star = star_;
}

// Two fields of two bytes make 4.
std::int16_t PlayerProfileTypes::Serialize(plat::room::ByteWriter& outStream, const std::any& customobject) {
  return WriteRecord<PlayerProfileTypes, 4>(outStream, customobject, [](const PlayerProfileTypes& r, auto& b) {
    b.Put(0, r.carID), b.Put(1, r.star);
    return true;
  });
}

std::any PlayerProfileTypes::Deserialize(plat::room::ByteReader& inStream, std::int16_t) {
  return ReadRecord<PlayerProfileTypes, 4>(
      inStream, [](PlayerProfileTypes& r, const auto& b) { r.SetAttributes(b.Get(0), b.Get(1)); });
}

// ---- BotStateTypes ----------------------------------------------------

void BotStateTypes::SetAttributes(std::int16_t stage_, std::int16_t time_) {
  stage = stage_;
  time = time_;
}

// Same size as PlayerProfileTypes; the registered type code tells the two apart.
std::int16_t BotStateTypes::Serialize(plat::room::ByteWriter& outStream, const std::any& customobject) {
  return WriteRecord<BotStateTypes, 4>(outStream, customobject, [](const BotStateTypes& r, auto& b) {
    b.Put(0, r.stage), b.Put(1, r.time);
    return true;
  });
}

std::any BotStateTypes::Deserialize(plat::room::ByteReader& inStream, std::int16_t) {
  return ReadRecord<BotStateTypes, 4>(inStream,
                                      [](BotStateTypes& r, const auto& b) { r.SetAttributes(b.Get(0), b.Get(1)); });
}

// ---- registration and the template cache ------------------------------

void RegisterRoomCustomTypes(plat::room::TypeRegistry& types) {
  // These codes identify the types to the room, so they must be distinct and equal on all clients.
  types.Register<HealthTypes>('H', HealthTypes::Serialize, HealthTypes::Deserialize);
  types.Register<BotProfileTypes>('B', BotProfileTypes::Serialize, BotProfileTypes::Deserialize);
  types.Register<BotListCarTypes>('L', BotListCarTypes::Serialize, BotListCarTypes::Deserialize);
  types.Register<PlayerProfileTypes>('F', PlayerProfileTypes::Serialize, PlayerProfileTypes::Deserialize);
  types.Register<BotStateTypes>('S', BotStateTypes::Serialize, BotStateTypes::Deserialize);
}

// Only templates that were found are cached. A missing name is logged and searched for again on
// each call, so it can succeed once the template becomes available.
std::optional<eng::Template> DataPlayerPhoton::Find(const std::string& name) {
  if (auto it = PrefapCache->find(name); it != PrefapCache->end()) return it->second;
  if (!eng::FindTemplate(name)) {
    eng::Log::Error("DataPlayerPhoton: no template \"" + name + "\" in the match bundles or the built-in ones");
    return std::nullopt;
  }
  eng::Template t{name};
  PrefapCache->emplace(name, t);
  return t;
}

void DataPlayerPhoton::InstallLookup(plat::room::RoomClient& client) {
  client.SetTemplateLookup([](const std::string& name) { return Find(name); });
}

void SetUpRoomService(plat::room::RoomClient& client) {
  // 'H' stands for all five types, which are registered together, so a repeated set-up does not
  // register them twice. The lookup is installed on each call.
  if (!client.types().ByCode('H')) RegisterRoomCustomTypes(client.types());
  DataPlayerPhoton::InstallLookup(client);
}
