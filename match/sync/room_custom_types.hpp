#pragma once
// The match's record types carried by the room service's state streams,
// each under a one-character type code, and the match template cache that
// the room service's networked instantiation consults first.
//
// Every field is a signed 16-bit integer written big-endian, fields in order,
// no header or padding (the room service frames each record with its code and
// length). Each type serializes through one buffer of its wire size, guarded
// by a lock for the whole fill-and-copy step.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "platform/room/room_client.hpp"
#include "platform/room/type_registry.hpp"

// "H": a car's health and score block (10 bytes).
struct HealthTypes {
  std::int16_t maxHealth = 0, score = 0, kill = 0, deathNm = 0, support = 0;
  void SetAttributes(std::int16_t maxHealth_, std::int16_t score_, std::int16_t kill_, std::int16_t deathNm_,
                     std::int16_t support_);
  static std::int16_t Serialize(plat::room::ByteWriter& outStream, const std::any& customobject);
  static std::any Deserialize(plat::room::ByteReader& inStream, std::int16_t length);
};

// "B": a bot's profile (8 bytes).
struct BotProfileTypes {
  std::int16_t botID = 0, botIQ = 0, botOrder = 0, botTeamID = 0;
  void SetAttributes(std::int16_t botID_, std::int16_t botIQ_, std::int16_t botOrder_, std::int16_t botTeamID_);
  static std::int16_t Serialize(plat::room::ByteWriter& outStream, const std::any& customobject);
  static std::any Deserialize(plat::room::ByteReader& inStream, std::int16_t length);
};

// "L": a bot's five car slots as (car id, star, dead count) triples (30 bytes).
// The arrays are shared, not copied, as the senders refill them in place.
struct BotListCarTypes {
  using ShortArray = std::shared_ptr<std::vector<std::int16_t>>;
  static constexpr std::size_t kSlots = 5;
  ShortArray listCarID, listCarStar, listDead;
  BotListCarTypes();
  // A null array becomes a new 5-entry array of zeros.
  void SetAttributes(ShortArray listCarID_, ShortArray listCarStar_, ShortArray listDead_);
  // Refuses (returns -1, writes nothing) arrays longer than 5; shorter ones
  // are sent with zeros in the missing slots.
  static std::int16_t Serialize(plat::room::ByteWriter& outStream, const std::any& customobject);
  static std::any Deserialize(plat::room::ByteReader& inStream, std::int16_t length);
};

// "F": a player car's car id and star (4 bytes).
struct PlayerProfileTypes {
  std::int16_t carID = 0, star = 0;
  void SetAttributes(std::int16_t carID_, std::int16_t star_);
  static std::int16_t Serialize(plat::room::ByteWriter& outStream, const std::any& customobject);
  static std::any Deserialize(plat::room::ByteReader& inStream, std::int16_t length);
};

// "S": a bot's state and its time offset (4 bytes).
struct BotStateTypes {
  std::int16_t stage = 0, time = 0;
  void SetAttributes(std::int16_t stage_, std::int16_t time_);
  static std::int16_t Serialize(plat::room::ByteWriter& outStream, const std::any& customobject);
  static std::any Deserialize(plat::room::ByteReader& inStream, std::int16_t length);
};

// Registers "H", "B", "L", "F", "S", in that order, after the room service's
// own types; run once when the room service starts.
void RegisterRoomCustomTypes(plat::room::TypeRegistry& types);

// Holder of the match template cache.
class DataPlayerPhoton {
 public:
  // Template name to template, filled from the downloaded match bundles; one per client.
  static inline eng::PerWorld<std::map<std::string, eng::Template>> PrefapCache;
  // The cache first; a name that is absent there is taken from the built-in
  // templates (and added to the cache); nullopt, logged as an error, when
  // neither has it.
  static std::optional<eng::Template> Find(const std::string& name);
  // Makes the room client's networked instantiation look names up here.
  static void InstallLookup(plat::room::RoomClient& client);
};

// What the game adds to a client's room service when it initialises: the
// record types (once per client) and the template lookup.
void SetUpRoomService(plat::room::RoomClient& client);
