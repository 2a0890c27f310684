// The match car data of players and bots from the car-info replies' texts,
// and the own car told that its records are here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/profile_player.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/world.hpp"
#include "match/game_manager.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace game_manager_car_data_test {

namespace {

// Feeds reply texts to the match manager's two loaders and compares the records they leave in its
// lists. Parsing cases run in a bare world without a network or a match, and their results outlive
// that world as plain copies. The last test needs a connected room and a built match, because it
// follows an answer from the loader to the flag on the own car's profile.
struct Loaded {
  std::vector<GenericUserInfor> users;
  std::vector<BotInfor::GenericBotInfor> bots;
};

// Plays all texts into one manager, so records add up across calls: the same user answered twice
// gives two records. The lists are copied out before the local world ends and takes the manager
// with it.
Loaded Load(const std::vector<std::string>& playerTexts, const std::vector<std::string>& botTexts) {
  eng::World w;
  auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
  for (const auto& text : playerTexts) gm->LoadingGenericCarsProfiles(text);
  for (const auto& text : botTexts) gm->LoadingCarInfoBot(text);
  return {gm->listGenericUsers, gm->listGenericBots};
}

const char* kUser =
    R"([{"uId":"u1","carInfo":[{"carId":3,"stars":2,"profile":{"hp":12500,"def":150.5,"speed":9000,"size":2000,)"
    R"("dame":800,"armorBreak":10,"critical":15,"rank":7000},"skills":[]}]}])";

TEST(GameManagerCarData, APlayerTextGivesOneRecordPerUserWithItsCarsInOrder) {
  const Loaded l = Load({kUser}, {});
  ASSERT_EQ(l.users.size(), 1u);
  EXPECT_EQ(l.users[0].userID, "u1");
  ASSERT_TRUE(l.users[0].listCar && l.users[0].listCar->size() == 1u);
  const GenericCarInfor& car = l.users[0].listCar->front();
  EXPECT_EQ(car.car_id, 3);
  ASSERT_TRUE(car.profile);
  EXPECT_EQ(car.profile->hp, 12500);
  EXPECT_FLOAT_EQ(car.profile->def, 150.5f);
  EXPECT_FLOAT_EQ(car.profile->speed, 9000);
  EXPECT_EQ(car.profile->size, 2000);
  EXPECT_EQ(car.profile->dame, 800);
  EXPECT_EQ(car.profile->armorBreak, 10);
  EXPECT_EQ(car.profile->critical, 15);
  // The text's "rank" key is what fills the range field.
  EXPECT_FLOAT_EQ(car.profile->range, 7000);
  // An empty array gives a list that is present but empty, not a missing one.
  EXPECT_TRUE(car.skills && car.skills->empty());
}

TEST(GameManagerCarData, NumbersMissingKeysAndIgnoredTexts) {
  // Wraps one skill object in one bot with one car, so a row spells out only the keys it tests.
  // The fractional bot id serves the truncation row.
  const auto skillText = [](const std::string& skill) {
    return R"([{"botId":7.9,"carInfo":[{"carId":1,"profile":{},"skills":[)" + skill + "]}]}]";
  };
  struct Case {
    const char* name;
    std::vector<std::string> players, bots;
    std::size_t users, botRecords;
    std::string check;  // what to read from the first record
    double want;
  };
  // Whole-number fields drop the fraction toward zero: 1999.9 gives 1999 and -3.5 gives -3, not
  // -4. The loader reads the key "heath_increase", so the correctly spelt one leaves the value at
  // 0. Blank or non-array texts add nothing, and a stray 7 between two users keeps "a" but loses
  // "b".
  const std::vector<Case> cases = {
      {"hp 1999.9", {R"([{"uId":"a","carInfo":[{"profile":{"hp":1999.9}}]}])"}, {}, 1, 0, "hp", 1999},
      {"hp -3.5", {R"([{"uId":"a","carInfo":[{"profile":{"hp":-3.5}}]}])"}, {}, 1, 0, "hp", -3},
      {"no profile", {R"([{"uId":"a","carInfo":[{"carId":2}]}])"}, {}, 1, 0, "hp", 0},
      {"misspelt key", {}, {skillText(R"({"skillId":4,"health_increase":9})")}, 0, 1, "health", 0},
      {"its own key", {}, {skillText(R"({"skillId":4,"heath_increase":9,"duration_time":2.5})")}, 0, 1, "health", 9},
      {"last skill key", {}, {skillText(R"({"duration_time":2.5})")}, 0, 1, "duration", 2.5},
      {"bot id truncated", {}, {skillText("{}")}, 0, 1, "botId", 7},
      {"blank player text", {"   \n\t"}, {}, 0, 0, "", 0},
      {"empty texts", {""}, {""}, 0, 0, "", 0},
      {"not an array", {R"({"uId":"a"})", "{{"}, {"42"}, 0, 0, "", 0},
      {"a stray element stops the loader", {R"([{"uId":"a"},7,{"uId":"b"}])"}, {}, 1, 0, "", 0},
      {"two answers for one user", {kUser, kUser}, {}, 2, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Loaded l = Load(c.players, c.bots);
    // Stops the test on a wrong count, since the checks below index the first record. Rows with an
    // empty check end here.
    ASSERT_EQ(l.users.size(), c.users);
    ASSERT_EQ(l.bots.size(), c.botRecords);
    if (c.check == "hp") {
      // For the row without a profile this also shows that the car still gets one, with hp 0.
      EXPECT_EQ(l.users[0].listCar->front().profile->hp, c.want);
    } else if (c.check == "botId") {
      EXPECT_EQ(l.bots[0].botID, c.want);
    } else if (c.check == "health" || c.check == "duration") {
      const GenericCarSkills& skill = l.bots[0].listCar->front().skills->front();
      EXPECT_FLOAT_EQ(c.check == "health" ? skill.health_increase : skill.duration_time, c.want);
    }
  }
}

// The player answer that arrives after the own car exists tells the car's
// damage manager; the car's profile stops waiting at once instead of after
// its 1.5 s limit.
TEST(GameManagerCarData, ThePlayerAnswerLetsTheOwnCarStopWaitingForItsRecords) {
  RegisterCarCombatView();
  // The unanswered pass is the control: it shows that the flag does not come on by itself within
  // the same time.
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "answered" : "no answer");
    gmtest::Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("5"));
    room.On(0, [](eng::World& w, gmtest::RoomClient&) {
      gmtest::SignIn(w, 0);
      gmtest::BuildMatch(w, {ModeType::IO});
    });
    // The own car appears some steps after the match is built, and the next block dereferences it.
    ASSERT_TRUE(room.room.StepUntil(
        [&] { return room.Get<bool>(0, [](eng::World&, GameManager& gm) { return bool(gm.pPlayer); }); }, 20));
    room.On(0, [&](eng::World&, gmtest::RoomClient&) {
      GameManager* gm = gmtest::Manager();
      // Must be on the car before the text is loaded, as it is the component the loader notifies.
      gm->pPlayer->AddComponent<PlayerAttackedManager>();
      if (answered) gm->LoadingGenericCarsProfiles(R"([{"uId":"user-0","carInfo":[{"carId":3}]}])");
    });
    // Far below the 1.5 s limit, so a flag set by now can only come from the answer and not from
    // the wait running out.
    room.room.Step(4);  // 0.2 s
    EXPECT_EQ(
        room.Get<bool>(
            0, [](eng::World&, GameManager& gm) { return gm.pPlayer->GetComponent<ProfilePlayer>()->isCarInfoplayer; }),
        answered);
  }
}

}  // namespace

}  // namespace game_manager_car_data_test
