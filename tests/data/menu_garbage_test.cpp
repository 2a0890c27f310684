// Every decoder fed garbage, absent and wrongly typed texts: no crash, and
// the areas of the other decoders keep what they had.
#include <functional>

#include "tests/data/menu_fixture.hpp"

namespace menu_garbage_test {

using menutest::MenuFixture;

// One store goes through the whole run, so each decoder starts from whatever the earlier ones left
// behind. Seeds are set first, then the table is run, and the seeds are checked once at the end.
TEST_F(MenuFixture, EveryDecoderSurvivesGarbageAndKeepsTheOtherAreas) {
  world.CreateObject("Menu")->AddComponent<UIcontrol>();
  world.Step(0.02f);
  // The seeds differ from a fresh store (three cars, 40 points, one rank), so a decoder that
  // resets an area it does not own shows up as 0 or as a null pointer.
  store().listUserCarsDetails.resize(3);
  store().DecodeUserRank(rec::Text(R"({"pointUser":40,"rank":3})"));
  store().LoadGameRanksInfor(rec::Text(R"([{"rank":1}])"));
  store().listInvitedFriends = {"a"};

  using Text = rec::Text;
  // Each entry narrows a decoder to one text. Where a decoder takes several texts, the same
  // garbage goes into all of them at once, while numbers and flags stay fixed and valid.
  const std::vector<std::pair<const char*, std::function<void(const Text&)>>> decoders{
      {"tracking", [&](const Text& t) { store().DecodeTrackingUser(t); }},
      {"screens", [&](const Text& t) { store().DecodeTrackingScreenCondition(t); }},
      {"offers", [&](const Text& t) { store().DecodePackageCondition(t, t, t, t, t); }},
      {"shop", [&](const Text& t) { store().DecodeShopInfor(t, t, t, t, 1, 2, 3, t, t); }},
      {"refresh", [&](const Text& t) { store().RefreshDailyCarFinished(nullptr, 1, t, 1, 1, t, t); }},
      {"requests", [&](const Text& t) { store().DecodeRequestedAddFriendList(t); }},
      {"friends", [&](const Text& t) { store().DecodeFriendsList(t); }},
      {"invited", [&](const Text& t) { store().DecodeInvitedFriendsList(t); }},
      {"accept", [&](const Text& t) { store().AcceptFriendFinish(t); }},
      {"deny", [&](const Text& t) { store().DecodeDenyFriendRequest(t); }},
      {"tasks", [&](const Text& t) { store().DecodeTasks(t); }},
      {"daily tasks", [&](const Text& t) { store().DecodeDailyTasks(t, true, true); }},
      {"progress", [&](const Text& t) { store().DecodeTaskProcess(t); }},
      {"calendar", [&](const Text& t) { store().DecodeDailyLogin(t); }},
      {"collect", [&](const Text& t) { store().DecodeDailyReward(t); }},
      {"trophies", [&](const Text& t) { store().DecodeUserTrophies(t, t, t, t); }},
      {"garage", [&](const Text& t) { store().DecodeGarageInfo(1, 1, 1, t, 1, 1, 1, 1, t, t, 1); }},
      {"slots", [&](const Text& t) { store().DecodeGarageSlot(t, t); }},
      {"video", [&](const Text& t) { store().DecodeUIVideoReward(1, t, t, t); }},
      {"auto bonus", [&](const Text& t) { store().CheckAutoBattleTime(t, t, t); }},
      {"level up", [&](const Text& t) { store().DecodeLevelUp(t); }},
  };
  for (const auto& [name, decode] : decoders) {
    for (const auto& text : menutest::Garbage()) {
      // All decodes share one source line, so the trace has to name both the decoder and the text.
      // An absent text has no string to print and gets a placeholder.
      SCOPED_TRACE(::testing::Message() << name << ": " << text.value_or("<absent>"));
      try {
        decode(text);
      } catch (const MenuDecodeError&) {
        // refused as the connection layer expects; nothing else may escape
      }
    }
  }
  EXPECT_EQ(store().listUserCarsDetails.size(), 3u);
  EXPECT_EQ(store().userRank->pointUser, 40);
  EXPECT_EQ(store().listGameRanks->size(), 1u);  // ranks are not fed garbage here
}

// Good data goes in first, one element per list. After the bad texts a wiped list would count 0
// and an appended one 2, so a size of 1 proves the list was left alone.
TEST_F(MenuFixture, GarbageLeavesAreasThatOnlyChangeOnGoodData) {
  store().DecodeTasks(rec::Text(R"({"weekly":[{"userTaskId":1}],"daily":[{"userTaskId":2}]})"));
  store().LoadGameRanksInfor(rec::Text(R"([{"rank":1}])"));
  store().DecodeGarageSlot(rec::Text(R"([{"slot":1}])"), {});
  store().DecodeDailyLogin(rec::Text(R"([{"day":1}])"));
  // Texts that are absent, empty, malformed or of no usable shape.
  const std::vector<rec::Text> unusable{std::nullopt, rec::Text(""), rec::Text("{"), rec::Text("not json"),
                                        rec::Text("42")};
  // There is no try block here. These decoders must turn the text down by returning, because a
  // MenuDecodeError would end the test.
  for (const auto& text : unusable) {
    SCOPED_TRACE(text.value_or("<absent>"));
    store().DecodeTasks(text);
    store().LoadGameRanksInfor(text);
    store().DecodeDailyLogin(text);
  }
  // An object where a list is asked is no list either: the ladder and the calendar stay.
  for (const char* object : {R"({"day":1})", R"({"rank":{"minPoint":1,"maxPoint":9}})"}) {
    // DecodeTasks is left out of this loop because an object is the very shape it reads.
    SCOPED_TRACE(object);
    store().LoadGameRanksInfor(rec::Text(object));
    store().DecodeDailyLogin(rec::Text(object));
  }
  // The slots are tried with empty and absent text alone; nothing is claimed here about malformed
  // slot texts.
  store().DecodeGarageSlot(rec::Text(""), {});
  store().DecodeGarageSlot(std::nullopt, {});
  EXPECT_EQ(store().listWeeklyTasks.size(), 1u);
  EXPECT_EQ(store().listDailyTasks.size(), 1u);
  EXPECT_EQ(store().listGameRanks->size(), 1u);
  EXPECT_EQ(store().garageSlots->size(), 1u);
  EXPECT_EQ(store().listDailyLoginItems.size(), 1u);
}

}  // namespace menu_garbage_test
