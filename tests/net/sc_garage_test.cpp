// The car-collection replies: the creation date format, the store's car list
// and a garbage reply that is logged and dropped while the store keeps its
// other data.
#include <chrono>
#include <limits>

#include "menu/ui_control.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/netwowk_data.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/garage_controller.hpp"
#include "shop/giftcode_control.hpp"
#include "tests/net/sc_fixture.hpp"

namespace sc_garage_test {

namespace {

using sctest::Json;
using namespace std::chrono;

TEST(GarageCreateDate, ParsesTheServerFormatOnly) {
  struct Case {
    const char* text;
    std::optional<sys_seconds> expected;
  };
  // Month name, day, year, a 12-hour clock with AM or PM; single digits and enclosing quotes are
  // accepted. 3 PM becomes 15h, 12 AM is hour 0 and 12 PM stays hour 12. Another layout, a day the
  // month does not have, hour 13 or a missing AM/PM gives no value.
  const Case cases[] = {
      {"\"Mar 5, 2021 3:7:9 PM\"", sys_days(2021y / 3 / 5) + 15h + 7min + 9s},
      {"Dec 25, 2020 11:59:59 AM", sys_days(2020y / 12 / 25) + 11h + 59min + 59s},
      {"Jan 1, 2022 12:00:00 AM", sys_days(2022y / 1 / 1)},
      {"Jan 1, 2022 12:30:00 PM", sys_days(2022y / 1 / 1) + 12h + 30min},
      {"2021-03-05", std::nullopt},
      {"Feb 30, 2021 1:1:1 AM", std::nullopt},
      {"Mar 5, 2021 13:0:0 PM", std::nullopt},
      {"Mar 5, 2021 3:7:9", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto parsed = OSNet::SCGarage::ParseCreateDate(c.text);
    // Must hold before the comparison below, which dereferences the expected value whenever
    // something was parsed.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      // The expected times are whole seconds and are widened to milliseconds for the comparison.
      EXPECT_EQ(*parsed, time_point_cast<milliseconds>(*c.expected)) << c.text;
    }
  }
}

struct GarageReplies : sctest::ReplyFixture {};

TEST_F(GarageReplies, CarListReplacedBadDateKeepsTheCarEmptyTextKeepsTheList) {
  auto& store = LiveStore();
  Open<UIcontrol>("menu/ui_control.json");  // the collection opens the details beside it
  // The garage binds itself once its prices and slots are there; it lists
  // the cars usable in matches, four to a row.
  store.DecodeGarageInfo(1, 0, 36, {}, 0, 0, 0, 0, {}, {}, 0);
  store.DecodeGarageSlot(rec::Text(R"([{"slot":1,"status":0}])"), {});
  // Both cars of the reply below are made usable, which the garage count of 2 depends on.
  if (NetwowkData* net = NetwowkData::instance_.get()) net->listCarIDUsing = {3, 5};
  Open<GarageController>("shop/garage.json");
  Open<BGItem>("shop/collection.json");
  constexpr const char* kGarageCars =
      "CanvasMenu/CanvasMainMenu/Garage/PanelGarageSelect/ItemsCarsList/GaraSelectParent";
  constexpr const char* kCollection = "CanvasMenu/CanvasMainMenu/Collection/ScrollView/ListCars";
  store.listGenericCarsDescriptions.resize(3);  // the car types the collection shows
  // Ids 1 to 3: the collection knows car 3 of the reply but has no description for car 5.
  for (int id = 1; id <= 3; ++id) store.listGenericCarsDescriptions[std::size_t(id - 1)].car_id = id;
  const Json cars = Json::array({
      {{"carId", 3}, {"num", 4}, {"star", 2}, {"skins", {3, 1}}, {"createDate", "Mar 5, 2021 3:7:9 PM"}},
      {{"carId", 5}, {"createDate", "2021-03-05"}},
  });
  // The car list travels as JSON text inside the JSON reply, hence the dump.
  Reply("garage", Json{{"garage", cars.dump()}});
  ASSERT_EQ(store.listUserCarsDetails.size(), 2u);
  EXPECT_EQ(*store.listUserCarsDetails[0].skins, (std::vector<int>{3, 1}));
  EXPECT_EQ(store.listUserCarsDetails[1].car_id, 5);
  // A car without skins still gets a list, an empty one, so the pointer can be followed.
  EXPECT_TRUE(store.listUserCarsDetails[1].skins->empty());
  // "2021-03-05" is not in the server's format; the car stays and its date keeps the default
  // value.
  EXPECT_EQ(store.listUserCarsDetails[1].createDate, rec::DateTime{});
  EXPECT_EQ(Items(kGarageCars), 2);
  // This reply gives the collection no row; its first appears with the empty-text reply below.
  EXPECT_EQ(Items(kCollection), 0);

  // Makes the store differ from what the garage shows: one car held, two displayed. A garage
  // refresh would then be visible as a changed count.
  store.listUserCarsDetails.pop_back();  // kept by the store, shown by nobody until a refresh
  Reply("garage", Json{{"garage", ""}});
  EXPECT_EQ(store.listUserCarsDetails.size(), 1u);
  EXPECT_EQ(Items(kCollection), 1);
  EXPECT_EQ(Items(std::string(kCollection) + "/Row0"), 3) << "the owned car, then the two others";
  EXPECT_EQ(Items(kGarageCars), 2) << "an empty text does not refresh the garage";

  // Unlike an empty text, "[]" is a valid list of no cars, so it replaces the stored one and
  // refreshes the garage.
  Reply("garage", Json{{"garage", "[]"}});
  EXPECT_TRUE(store.listUserCarsDetails.empty());
  EXPECT_EQ(Items(kGarageCars), 0);  // one empty row
}

TEST_F(GarageReplies, CarIdsAndSkinsReadAsEveryReplyNumber) {
  auto& store = LiveStore();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Numeric text is read as its number, a real is cut towards zero (3.9 gives 3) and 1e10 clamps
  // to the largest int. Flags, null, nested lists and texts such as "3x" or "0x1A" give 0. A bad
  // skin keeps its place as 0, so five entries in give five out, while skins that are not a list
  // at all give an empty one.
  const struct {
    const char* what;
    Json car;
    int carId;
    std::vector<int> skins;
  } cases[] = {
      {"a text id and a flag skin", {{"carId", "9"}, {"skins", {"4", true}}}, 9, {4, 0}},
      {"a real id, huge skins clamp", {{"carId", 9.0}, {"skins", {1e10, -1e10}}}, 9, {kMax, kMin}},
      {"a flag id, skins that are no number",
       {{"carId", true}, {"skins", {3.9, "3x", "0x1A", nullptr, {1}}}},
       0,
       {3, 0, 0, 0, 0}},
      {"skins that are no list", {{"carId", "0x1A"}, {"skins", "4"}}, 0, {}},
  };
  for (const auto& c : cases) {
    // Each reply replaces the whole list, so every case finds exactly one car at index 0.
    Reply("garage", Json{{"garage", Json::array({c.car}).dump()}});
    ASSERT_EQ(store.listUserCarsDetails.size(), 1u) << c.what;
    EXPECT_EQ(store.listUserCarsDetails[0].car_id, c.carId) << c.what;
    EXPECT_EQ(*store.listUserCarsDetails[0].skins, c.skins) << c.what;
  }
}

TEST_F(GarageReplies, UpgradeReplacesTheFirstRecordOfTheCar) {
  auto& store = LiveStore();
  Open<CarInfor>("menu/ui_control.json");  // its exit button calls the shell
  constexpr const char* kEffect = "CanvasMenu/CanvasMainMenu/TapCarInfor/EffectUpgrade";
  // Two records share car id 3, which lets the checks below tell the first match from the second.
  Reply("garage", Json{{"garage", R"([{"carId":3,"num":1,"createDate":"Mar 5, 2021 3:7:9 PM"},{"carId":3,"num":2}])"}});
  Reply("upgrade", Json{{"car", R"({"carId":3,"num":9,"star":4})"}});
  // The first record turns from num 1 to 9; the second keeps its 2.
  EXPECT_EQ(store.listUserCarsDetails[0].num, 9);
  // The record is replaced as a whole, not merged, so a field the upgrade omits falls back to its
  // default.
  EXPECT_EQ(store.listUserCarsDetails[0].createDate, rec::DateTime{}) << "the upgrade carries no date";
  EXPECT_EQ(store.listUserCarsDetails[1].num, 2);
  EXPECT_TRUE(Shown(kEffect));
  EXPECT_EQ(world.FindObjectOfType<CarInfor>(true)->carID, 3);
  // Hidden by hand, so that the reply with an empty car can be seen not to show it again.
  cbtest::At(world, kEffect)->SetActive(false);
  Reply("upgrade", Json{{"car", ""}});
  EXPECT_FALSE(Shown(kEffect));
}

TEST_F(GarageReplies, GiftCodeAnswerShowsItsResult) {
  Open<GiftcodeControl>("menu/ui_control.json");
  // Status 1 means success whatever the block flag says; the flag matters only for status 0, where
  // it picks between the blocked and the failed text.
  const struct {
    int status;
    bool block;
    const char* shown;
  } cases[] = {
      {1, false, "TxtResultOK"}, {1, true, "TxtResultOK"}, {0, true, "TxtResultBlock"}, {0, false, "TxtResultFailed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Reply("gift_code", Json{{"status", c.status}, {"block", c.block}});
    // All three labels are checked after each answer, which also proves that the result of the
    // previous case was hidden.
    for (const char* result : {"TxtResultOK", "TxtResultBlock", "TxtResultFailed"})
      EXPECT_EQ(Shown(std::string("CanvasMenu/CanvasMainMenu/TapSetting/PanelGiftcode/") + result),
                std::string(result) == c.shown)
          << result;
  }
}

TEST_F(GarageReplies, GarbageIsLoggedAndDroppedTheStoreKeepsItsData) {
  auto& store = LiveStore();
  Reply("garage", Json{{"garage", R"([{"carId":3}])"}});
  // Gives the store data of another kind, so the end of the test can show that bad replies leave
  // it alone too.
  Reply("rank_user", Json{{"rank", R"({"pointUser":40,"rank":2})"}});
  ASSERT_TRUE(store.userRank);
  int reported = 0;
  OSNet::NetManager::Instance().OnException = [&](std::string_view) { ++reported; };
  Reply("garage", Json{{"garage", Json::array({1, 2})}});  // a wrong type: decoding fails
  Reply("garage", Json{{"garage", "{{not json"}});         // garbage text: nothing decoded
  Reply("gift_code", Json{{"block", "maybe"}});
  Reply("upgrade", Json{{"car", "[1,2"}});
  // Only a lower bound, since garbage can also be dropped without an exception being reported.
  EXPECT_GE(reported, 1);
  // The single car of the good reply is still there: none of the bad replies emptied or replaced
  // the list.
  ASSERT_EQ(store.listUserCarsDetails.size(), 1u);
  EXPECT_EQ(store.listUserCarsDetails[0].car_id, 3);
  EXPECT_EQ(store.userRank->rankUser, 2);
}

}  // namespace

}  // namespace sc_garage_test
