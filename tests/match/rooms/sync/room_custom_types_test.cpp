// The match record types: their exact bytes, through the room service's registry.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "match/sync/room_custom_types.hpp"
#include "platform/room/room_client.hpp"

namespace room_custom_types_test {

using namespace plat::room;

namespace {

using Array = BotListCarTypes::ShortArray;
// Wraps the values in the shared array a record holds. Of({}) is an empty array, which is a
// different input from a null pointer; the rows below cover both.
Array Of(std::vector<std::int16_t> v) { return std::make_shared<std::vector<std::int16_t>>(std::move(v)); }

BotListCarTypes Cars(Array id, Array star, Array dead) {
  BotListCarTypes r;
  r.SetAttributes(std::move(id), std::move(star), std::move(dead));
  return r;
}

template <class T>
T Make(auto... fields) {
  T r;
  // The casts let rows use plain int literals. They would cut larger values silently, so each must
  // fit 16 bits.
  r.SetAttributes(static_cast<std::int16_t>(fields)...);
  return r;
}

// Filled once on first use and then shared read-only by the tests, apart from the registry a
// client's room service owns.
const TypeRegistry& Types() {
  static const TypeRegistry types = [] {
    TypeRegistry t;
    RegisterRoomCustomTypes(t);
    return t;
  }();
  return types;
}

// The framed form: 'c', the code, the 16-bit length, the record.
Bytes Framed(char code, Bytes record) {
  // The high length byte is fixed at 0, so this helper is right only for records up to 255 bytes;
  // the longest here has 30.
  Bytes out{'c', static_cast<std::uint8_t>(code), 0, static_cast<std::uint8_t>(record.size())};
  out.insert(out.end(), record.begin(), record.end());
  return out;
}

}  // namespace

// The order counts as well as the set: the match's own codes H, B, L, F and S follow the four
// built-in ones.
TEST(RoomCustomTypes, RegisteredInOrderAfterTheBuiltIns) { EXPECT_EQ(Types().Codes(), "WVQPHBLFS"); }

TEST(RoomCustomTypes, ExactBytes) {
  struct Row {
    const char* what;
    std::any record;
    char code;
    Bytes bytes;
  };
  // Fields are 16-bit with the high byte first: 1200 is 04 B0 and -1 is FF FF. A car list takes 5
  // cars x 3 fields x 2 bytes = 30, car by car, so the first car is id 1, star 10, dead 0. Null
  // and short arrays are written as zeros up to five entries.
  const std::vector<Row> rows = {
      {"health",
       Make<HealthTypes>(1200, 35, 3, 1, 2),
       'H',
       {0x04, 0xB0, 0x00, 0x23, 0x00, 0x03, 0x00, 0x01, 0x00, 0x02}},
      {"health zero", HealthTypes{}, 'H', Bytes(10, 0)},
      {"bot profile", Make<BotProfileTypes>(12, 50, 2, -1), 'B', {0x00, 0x0C, 0x00, 0x32, 0x00, 0x02, 0xFF, 0xFF}},
      {"bot profile zero", BotProfileTypes{}, 'B', Bytes(8, 0)},
      {"player profile", Make<PlayerProfileTypes>(7, -1), 'F', {0x00, 0x07, 0xFF, 0xFF}},
      {"bot state", Make<BotStateTypes>(3, -2), 'S', {0x00, 0x03, 0xFF, 0xFE}},
      {"bot state zero", BotStateTypes{}, 'S', Bytes(4, 0)},
      {"bot cars interleaved",
       Cars(Of({1, 2, 3, 4, 5}), Of({10, 20, 30, 40, 50}), Of({0, 1, 2, 3, 4})),
       'L',
       {0, 1, 0, 10, 0, 0, 0, 2, 0, 20, 0, 1, 0, 3, 0, 30, 0, 2, 0, 4, 0, 40, 0, 3, 0, 5, 0, 50, 0, 4}},
      {"bot cars zero", BotListCarTypes{}, 'L', Bytes(30, 0)},
      {"bot cars null arrays", Cars(nullptr, Of({1, 1, 1, 1, 1}), nullptr), 'L', {0, 0, 0, 1, 0, 0, 0, 0, 0, 1,
                                                                                  0, 0, 0, 0, 0, 1, 0, 0, 0, 0,
                                                                                  0, 1, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"bot cars short arrays padded", Cars(Of({-2}), Of({}), Of({})), 'L', {0xFF, 0xFE, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                             0,    0,    0, 0, 0, 0, 0, 0, 0, 0,
                                                                             0,    0,    0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& row : rows) {
    const auto* entry = Types().ByCode(row.code);
    ASSERT_NE(entry, nullptr) << row.what;
    ByteWriter direct;
    // The writer returns the number of bytes it wrote, which must match the record's fixed size.
    EXPECT_EQ(entry->write(direct, row.record), static_cast<std::int16_t>(row.bytes.size())) << row.what;
    EXPECT_EQ(direct.out(), row.bytes) << row.what;

    ByteWriter framed;
    // The code passed is 0, yet the frame carries the row's code, so it is found from the type of
    // the record itself.
    ASSERT_TRUE(WriteValue(framed, Custom{0, row.record}, Types())) << row.what;
    EXPECT_EQ(framed.out(), Framed(row.code, row.bytes)) << row.what;
    ByteReader in(framed.out());
    auto back = ReadValue(in, Types());
    ASSERT_TRUE(back) << row.what;
    ByteWriter again;
    WriteValue(again, *back, Types());
    // Bytes are compared rather than records, because null or short arrays come back as full
    // arrays of five and would differ as objects.
    EXPECT_EQ(again.out(), framed.out()) << row.what << " reads back to the same record";
  }
}

TEST(RoomCustomTypes, ReadsAreBoundedAndLayoutsAreKept) {
  // Arrays longer than the layout are refused, and nothing is written.
  ByteWriter out;
  // Six entries are one more than the layout holds. The result is -1, not a shortened list, and
  // the size check below shows that no part was written before the refusal.
  EXPECT_EQ(BotListCarTypes::Serialize(out, Cars(Of({1, 2, 3, 4, 5, 6}), nullptr, nullptr)), -1);
  EXPECT_EQ(out.size(), 0u);
  EXPECT_FALSE(WriteValue(out, Custom{0, Cars(nullptr, nullptr, Of(std::vector<std::int16_t>(9, 1)))}, Types()));
  EXPECT_EQ(HealthTypes::Serialize(out, BotStateTypes{}), -1) << "a record of another type is refused";

  // A deserialized car list always has three arrays of exactly five entries.
  Bytes thirty(30, 0);
  // Byte 1 is the low half of the first car's id, so that id reads as 9 and all else as 0.
  thirty[1] = 9;
  ByteReader in(thirty);
  auto cars = std::any_cast<BotListCarTypes>(BotListCarTypes::Deserialize(in, 30));
  for (const auto* a : {&cars.listCarID, &cars.listCarStar, &cars.listDead}) EXPECT_EQ((*a)->size(), 5u);
  EXPECT_EQ((*cars.listCarID)[0], 9);

  // A record framed with fewer bytes than its layout is refused, never read past.
  for (const auto& frame : {Bytes{'c', 'H', 0, 4, 0, 1, 0, 2}, Bytes{'c', 'L', 0, 29}}) {
    // The H frame announces 4 bytes where the record needs 10, and the L frame 29 where it needs
    // 30, so being one byte short is enough to be refused.
    ByteReader r(frame);
    std::string error;
    EXPECT_FALSE(ReadValue(r, Types(), &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(RoomCustomTypes, TemplateCacheComesFirstThenTheBuiltInTemplates) {
  eng::World world;  // a fresh world: an empty cache, no templates
  eng::RegisterTemplate("BuiltInCar", [](eng::World& w) { return w.CreateObject("BuiltInCar"); });
  (*DataPlayerPhoton::PrefapCache)["Car_7"] = eng::Template{"BuiltInCar"};
  // The lookup key and the template's name differ: "Car_7" is only the cache's key for the
  // template called BuiltInCar.
  EXPECT_EQ(DataPlayerPhoton::Find("Car_7")->name, "BuiltInCar");
  // The error count is compared with its value from just before, so errors logged earlier don't
  // matter.
  const int errors = eng::Log::ErrorCount();
  EXPECT_FALSE(DataPlayerPhoton::Find("Nowhere"));
  EXPECT_EQ(eng::Log::ErrorCount(), errors + 1) << "a name found nowhere is logged";
  ASSERT_TRUE(DataPlayerPhoton::Find("BuiltInCar"));
  // The cache held only "Car_7" until now; the successful lookup stored the template under its own
  // name too.
  EXPECT_EQ(DataPlayerPhoton::PrefapCache->count("BuiltInCar"), 1u)
      << "a built-in template found is added to the cache";
}

namespace {

TEST(RoomCustomTypes, TheRoomServiceOfAClientGetsThemOnce) {
  eng::World world;
  auto& room = world.service<RoomClient>();
  SetUpRoomService(room);
  const int errors = eng::Log::ErrorCount();
  SetUpRoomService(room);  // a second start-up of the same client
  // An unchanged error count shows that the second set-up passed quietly, and the code list below
  // that it added nothing.
  EXPECT_EQ(eng::Log::ErrorCount(), errors) << "no code registered twice";
  EXPECT_EQ(room.types().Codes(), "WVQPHBLFS");
}

}  // namespace

}  // namespace room_custom_types_test
