// The car's match profile on one client: entry 0 from the match records in
// thousandths (integer division for the int fields) with the respawn cost,
// the catalogue fall-back with star growth, skill ranges and areas, the look
// of each star tier, the wait for the records, and the owner's data arriving
// from the attribute record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "car/level_controller.hpp"
#include "car/profile_player.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "match/game_manager.hpp"

namespace profile_player_test {

namespace {

using Item = ProfilePlayer::LevelItem;

// The match record of user "u1"'s car 4.
struct ServerCar {
  // Raw values in thousandths. A field that a case leaves out stays 0 and is expected as 0 in the
  // filled entry.
  int hp = 0, dame = 0, size = 0, armorBreak = 0, critical = 0;
  float def = 0, speed = 0, range = 0;
  std::vector<GenericCarSkills> skills;
};

// All four arguments are in thousandths, times as well as distances: a delay of 1500 is expected
// to come out as 1.5 seconds.
GenericCarSkills Skill(float delay, float range, float area, float duration) {
  GenericCarSkills s;
  s.delay = delay;
  s.range = range;
  s.active_area = area;
  s.duration_time = duration;
  return s;
}

// Adds a GameManager whose only record is user "u1" with car 4. Its presence makes SetInfor try
// the match records before the catalogue, so call this before SetInfor.
void GiveRecords(eng::World& w, const ServerCar& c) {
  auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
  auto profile = std::make_shared<GenericCar>();
  profile->hp = c.hp;
  profile->dame = c.dame;
  profile->size = c.size;
  profile->armorBreak = c.armorBreak;
  profile->critical = c.critical;
  profile->def = c.def;
  profile->speed = c.speed;
  profile->range = c.range;
  GenericCarInfor car;
  car.car_id = 4;
  car.profile = profile;
  car.skills = c.skills;
  GenericUserInfor user;
  user.userID = "u1";
  user.listCar = std::vector<GenericCarInfor>{car};
  gm->listGenericUsers = {user};
}

// The defaults match the record from GiveRecords; another car id or user id makes the lookup miss.
// The profile is returned unfilled: a test calls SetInfor itself or steps the world and lets the
// wait run out.
ProfilePlayer* MakeProfile(eng::World& w, int carID = 4, int respawns = 0) {
  auto* profile = w.CreateObject("Car")->AddComponent<ProfilePlayer>();
  profile->userID = "u1";
  profile->carID = carID;
  profile->numberRespawn = respawns;
  return profile;
}

TEST(ProfileFromMatchRecords, ThousandthsDivideAsTheFieldsTypesSay) {
  struct Case {
    const char* name;
    ServerCar car;
    int respawns;
    int damage, HP;
    // These are compared as floats, yet size, armorBreak and critical lose their fraction because
    // the record holds them as ints: 2500 gives 2, while a speed of 7500 gives 7.5. The rank is
    // the record's range divided by 1000.
    float def, speed, size, armorBreak, critical, rank;
  };
  // Each respawn costs 15 % of the HP, cut to an int before it is multiplied by the number of
  // respawns. For 52 HP that is 7.8, cut to 7, so two respawns leave 38; for 5 HP the 0.75 becomes
  // 0 and respawning is free.
  const std::vector<Case> cases = {
      {"hp 5200, two respawns: 5 - int(0.75) * 2", {.hp = 5200}, 2, 0, 5, 0, 0, 0, 0, 0, 0},
      {"hp 52000, two respawns: 52 - 7 * 2", {.hp = 52000}, 2, 0, 38, 0, 0, 0, 0, 0, 0},
      {"critical 150 truncates to 0", {.hp = 1000, .critical = 150}, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {"ints truncate, floats keep their fraction",
       {.hp = 9999,
        .dame = 12345,
        .size = 2500,
        .armorBreak = 3999,
        .critical = 1200,
        .def = 300,
        .speed = 7500,
        .range = 6250},
       0,
       12,
       9,
       0.3f,
       7.5f,
       2,
       3,
       1,
       6.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    GiveRecords(w, c.car);
    ProfilePlayer* p = MakeProfile(w, 4, c.respawns);
    p->SetInfor(99);  // the profile's own car id chooses the record
    ASSERT_TRUE(p->isReady);
    const Item& e = p->listLevels.at(0);
    EXPECT_EQ(e.damage, c.damage);
    EXPECT_EQ(e.HP, c.HP);
    EXPECT_FLOAT_EQ(e.def, c.def);
    EXPECT_FLOAT_EQ(e.speed, c.speed);
    EXPECT_FLOAT_EQ(e.size, c.size);
    EXPECT_FLOAT_EQ(e.armorBreak, c.armorBreak);
    EXPECT_FLOAT_EQ(e.critical, c.critical);
    EXPECT_FLOAT_EQ(e.rank, c.rank);
  }
}

TEST(ProfileFromMatchRecords, SkillsFillByPositionInSeconds) {
  eng::World w;
  // The position in the list alone decides which skill's fields are filled, so swapping two
  // entries would swap the skills.
  GiveRecords(w, {.hp = 1000,
                  .skills = {Skill(1500, 4000, 0, 0), Skill(6000, 5000, 2500, 3000), Skill(8000, 7000, 1000, 500),
                             Skill(12000, 9000, 3000, 4500)}});
  ProfilePlayer* p = MakeProfile(w);
  p->SetInfor(4);
  // Starts from a default entry and compares the whole of it, so a field that the record should
  // leave alone is checked as well. The first skill has no area or duration to expect.
  Item want;
  want.HP = 1;
  want.delaySkill1 = 1.5f, want.rankSkill1 = 4;
  want.delaySkill2 = 6, want.rankSkill2 = 5, want.active_areaSkill2 = 2.5f, want.active_duration2 = 3;
  want.delaySkill3 = 8, want.rankSkill3 = 7, want.active_areaSkill3 = 1, want.active_duration3 = 0.5f;
  want.delaySkill4 = 12, want.rankSkill4 = 9, want.active_areaSkill4 = 3, want.active_duration4 = 4.5f;
  EXPECT_EQ(p->listLevels.at(0), want);
}

// The menu's catalogue entry of car 4 (hp 1000, damage 200, defence 0.5)
// and, when given, the local user's owned car 4 with that star.
void GiveCatalogue(std::optional<int> ownedStar) {
  // Catalogue values are whole units, not thousandths: hp 1000 means 1000 HP, where a match record
  // of 1000 means 1.
  auto detail = RovarkGenericInfor::GenericCarInforDetail{};
  detail.car_id = 4;
  auto profile = std::make_shared<RovarkGenericInfor::GenericCarProfile>();
  profile->hp = 1000;
  profile->dame = 200;
  profile->def = 0.5f;
  profile->speed = 12;
  profile->range = 6;
  detail.profile = profile;
  MenuData::_menuData->listGenericCarsDetails = {detail};
  // The menu data is reached through a static member, so a car owned in an earlier case could
  // still be listed. Clearing it makes nullopt really mean "not owned".
  MenuData::_menuData->listUserCarsDetails.clear();
  if (ownedStar) {
    RovarkGenericInfor::CarUserDetail owned;
    owned.car_id = 4;
    owned.star = *ownedStar;
    MenuData::_menuData->listUserCarsDetails = {owned};
  }
}

TEST(ProfileFromCatalogue, StarGrowthCompoundsAndRespawnsCostOnlyForAnOwnedCar) {
  struct Case {
    const char* name;
    std::optional<int> ownedStar;
    int respawns;
    int star, HP, damage;
    float def;
  };
  // Each star above the first multiplies HP, damage and defence by 1.1, so star 3 takes damage
  // from 200 to 242 and defence from 0.5 to 0.605. The respawn cost is 15 % of the grown HP: 165
  // of 1100 for star 2.
  const std::vector<Case> cases = {
      {"star 3: 1000 -> 1100 -> 1210", 3, 0, 3, 1210, 242, 0.605f},
      {"star 1: no growth", 1, 0, 1, 1000, 200, 0.5f},
      {"star 0 counts as 1", 0, 0, 1, 1000, 200, 0.5f},
      {"star 2, one respawn: 1100 - 165", 2, 1, 2, 935, 220, 0.55f},
      {"not owned: star 1, no respawn cost", std::nullopt, 3, 1, 1000, 200, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    GiveCatalogue(c.ownedStar);
    ProfilePlayer* p = MakeProfile(w, 4, c.respawns);
    p->SetInfor(4);  // no match manager: the catalogue
    ASSERT_TRUE(p->isReady);
    EXPECT_EQ(p->star, c.star);
    EXPECT_EQ(p->listLevels.at(0).HP, c.HP);
    EXPECT_EQ(p->listLevels.at(0).damage, c.damage);
    EXPECT_FLOAT_EQ(p->listLevels.at(0).def, c.def);
    // The speed is 12 in every case, whatever the star: growth leaves it alone.
    EXPECT_FLOAT_EQ(p->listLevels.at(0).speed, 12);
  }
}

TEST(ProfileFromCatalogue, RecordsOfAnotherCarOrUserFallBackAndAnUnknownCarStaysNotReady) {
  eng::World w;
  GiveCatalogue(std::nullopt);
  // The two sources give different HP, 52 from the record and 1000 from the catalogue, so the
  // value below tells which one filled the table.
  GiveRecords(w, {.hp = 52000});
  ProfilePlayer* other = MakeProfile(w, 4);
  other->userID = "u2";  // no record for this user
  other->SetInfor(4);
  EXPECT_TRUE(other->isReady);
  EXPECT_EQ(other->listLevels.at(0).HP, 1000);

  ProfilePlayer* unknown = MakeProfile(w, 7);
  unknown->SetInfor(7);  // no record for car 7, nor a catalogue entry
  EXPECT_FALSE(unknown->isReady);
}

// The spawn code hands the own car the garage's star, 0 for a car the garage
// does not hold; the car drives at star 1 then, also once the match records
// (which carry no star) have filled its table.
TEST(ProfileOwnCar, AStarOfZeroFromTheSpawnCodeDrivesAtStarOne) {
  struct Case {
    const char* name;
    std::optional<int> ownedStar;
    int spawnStar;  // what the spawn code read from the garage
    int star;
  };
  const std::vector<Case> cases = {
      {"not in the garage", std::nullopt, 0, 1},
      {"in the garage with star 0", 0, 0, 1},
      {"in the garage with star 7", 7, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    GiveCatalogue(c.ownedStar);
    GiveRecords(w, {.hp = 52000});
    ProfilePlayer* p = MakeProfile(w, 4);
    p->star = c.spawnStar;
    // SetPlayer is what turns a star of 0 into 1. The check right after it pins that down before
    // SetInfor runs, and the one at the end shows that filling the table does not change the star
    // again.
    p->SetPlayer(UserCar{4, c.spawnStar});
    EXPECT_EQ(p->star, c.star);
    p->SetInfor(4);
    ASSERT_TRUE(p->isReady);
    // This holds for star 7 too: star growth applies to catalogue values, not to values from a
    // match record.
    EXPECT_EQ(p->listLevels.at(0).HP, 52) << "the match record filled the table";
    EXPECT_EQ(p->star, c.star);
  }
}

TEST(ProfileSkills, RangesAndAreasBySkillIndex) {
  Item e;
  e.rankSkill1 = 1, e.rankSkill2 = 2, e.rankSkill3 = 3, e.rankSkill4 = 4;
  e.active_areaSkill2 = 20, e.active_areaSkill3 = 30, e.active_areaSkill4 = 40;
  struct Case {
    int carID;
    bool table;
    int index;
    float range, area;
  };
  // The index counts from 0, so index 0 reads rankSkill1. The first skill has no area of its own
  // and gets 2. An index outside 0 to 3, or an empty table, gives range 5 and area 2. Car 11 is
  // special at index 2: it takes the second skill's range but keeps the third skill's area.
  const std::vector<Case> cases = {
      {4, true, 0, 1, 2}, {4, true, 1, 2, 20}, {4, true, 2, 3, 30}, {11, true, 2, 2, 30}, {4, true, 3, 4, 40},
      {4, true, 4, 5, 2}, {4, true, -1, 5, 2}, {4, false, 0, 5, 2}, {4, false, 2, 5, 2},
  };
  eng::World w;
  for (const Case& c : cases) {
    SCOPED_TRACE("car " + std::to_string(c.carID) + " index " + std::to_string(c.index) +
                 (c.table ? "" : " without a table"));
    ProfilePlayer* p = MakeProfile(w, c.carID);
    if (c.table) p->listLevels = {e};
    EXPECT_FLOAT_EQ(p->GetRangeSkill(c.index), c.range);
    EXPECT_FLOAT_EQ(p->GetActiveArea(c.index), c.area);
  }
}

// A car model with one part per tier, a body with a skinned child mesh, and
// `materials` body materials.
struct Model {
  ProfilePlayer* profile;
  LevelController* look;
  eng::GameObject *tier0, *tier1, *tier2;
  eng::SkinnedMeshRenderer *body, *child;
};

// The order matters: the profile is added last, when the look component it searches for is already
// on the car.
Model BuildModel(eng::World& w, int materials) {
  eng::GameObject* car = w.CreateObject("Car");
  Model m{};
  m.look = car->AddComponent<LevelController>();
  m.tier0 = w.CreateObject("Tier0", &car->transform());
  m.tier1 = w.CreateObject("Tier1", &car->transform());
  m.tier2 = w.CreateObject("Tier2", &car->transform());
  m.look->listLevel1Objects = {m.tier0};
  m.look->listLevel2Objects = {m.tier1};
  m.look->listLevel3Objects = {m.tier2};
  for (int k = 0; k < materials; ++k)
    m.look->listMats.push_back(std::make_shared<eng::Material>("mat" + std::to_string(k)));
  eng::GameObject* body = w.CreateObject("Body", &car->transform());
  m.body = body->AddComponent<eng::SkinnedMeshRenderer>();
  // This mesh sits on a child of the body, so the test can see that a new material reaches the
  // meshes below the body and not just the body itself.
  m.child = w.CreateObject("Wheel", &body->transform())->AddComponent<eng::SkinnedMeshRenderer>();
  m.look->bodyMesh = body;
  m.profile = car->AddComponent<ProfilePlayer>();  // finds the look on its object
  return m;
}

// Gives the name when the mesh has exactly one usable material, otherwise the count in brackets. A
// mesh that was never given a material therefore reads "(0)".
std::string Material(eng::SkinnedMeshRenderer* mesh) {
  const auto& mats = mesh->sharedMaterials();
  return mats.size() == 1 && mats[0] ? mats[0]->name() : "(" + std::to_string(mats.size()) + ")";
}

TEST(ProfileLook, EachStarTierShowsItsPartsAndMaterial) {
  struct Case {
    int star, materials;
    const char* parts;  // tiers 0, 1, 2 shown
    const char* material;
  };
  // The tiers change at stars 5, 10 and 15. The first three show only their own parts; from 15 on
  // all parts show together, with the fourth material. When the list is too short for the tier, as
  // with star 12 and two materials, the parts still switch but the meshes keep what they had.
  const std::vector<Case> cases = {
      {0, 4, "100", "mat0"},  {4, 4, "100", "mat0"},  {5, 4, "010", "mat1"},
      {9, 4, "010", "mat1"},  {10, 4, "001", "mat2"}, {14, 4, "001", "mat2"},
      {15, 4, "111", "mat3"}, {15, 3, "111", "(0)"},  {12, 2, "001", "(0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star) + " with " + std::to_string(c.materials) + " materials");
    eng::World w;
    Model m = BuildModel(w, c.materials);
    m.profile->SetLeveCar(c.star);
    const std::string parts = std::string(m.tier0->activeSelf() ? "1" : "0") + (m.tier1->activeSelf() ? "1" : "0") +
                              (m.tier2->activeSelf() ? "1" : "0");
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(Material(m.body), c.material);
    EXPECT_EQ(Material(m.child), c.material);
  }
}

TEST(ProfileWait, WithoutRecordsTheCatalogueFillsAfterTheTimeoutAndTheCarInfoFlagFollows) {
  eng::World w;
  GiveCatalogue(2);
  ProfilePlayer* p = MakeProfile(w, 4);
  int frames = 0;
  // The limit of 100 frames ends the loop if the flag never comes. With steps of 0.1 s, the table
  // must stay unfilled through frame 13, about 1.3 s, and the flag must be up by frame 17.
  while (!p->isCarInfoplayer && frames < 100) {
    w.Step(0.1f);
    ++frames;
    if (frames < 14) {
      EXPECT_FALSE(p->isReady) << "frame " << frames;
    }
  }
  EXPECT_TRUE(p->isCarInfoplayer);
  EXPECT_TRUE(p->isReady);
  // 1100 is the catalogue's 1000 grown once for the owned car's star 2.
  EXPECT_EQ(p->listLevels.at(0).HP, 1100);
  EXPECT_LE(frames, 17);
}

TEST(ProfileReceive, UnusableOwnerDataIsIgnoredAndUsableDataTakenOnce) {
  struct Case {
    const char* name;
    std::int16_t carID, star;
    std::string user;
    bool taken;
  };
  // Data is usable with a non-empty user id, a car id of 0 or more and a star of 1 or more. One
  // bad value rejects the whole record, so no field is taken from it.
  const std::vector<Case> cases = {
      {"usable", 4, 6, "u9", true},       {"car id 0 is usable", 0, 1, "u9", true},
      {"empty user id", 4, 6, "", false}, {"negative car id", -1, 6, "u9", false},
      {"star 0", 4, 0, "u9", false},      {"negative star", 4, -2, "u9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    // The full model is needed here, not a bare profile, because accepted data also changes the
    // look.
    Model m = BuildModel(w, 4);
    m.profile->userID = "before";
    bool once = false;
    m.profile->DecodeReceiveData(c.carID, c.star, {c.user.begin(), c.user.end()}, once);
    EXPECT_EQ(once, c.taken);
    EXPECT_EQ(m.profile->userID, c.taken ? c.user : "before");
    // A rejected record leaves the car id at its initial 0. In the row with car id 0 this check
    // cannot tell the outcomes apart; the flag and the user id do.
    EXPECT_EQ(m.profile->carID, c.taken ? c.carID : 0);
    if (c.taken) {
      EXPECT_EQ(m.tier1->activeSelf(), c.star >= 5);  // the look follows the star
    }
  }
}

}  // namespace

}  // namespace profile_player_test
