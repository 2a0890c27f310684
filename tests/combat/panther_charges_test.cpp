// The Panther car's charges from their shipped templates: the mine's
// timeline and contacts, its look on the owner's and on another client, the
// delayed charge, the bomb's fall, and the explosion they hand their shooter to.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "combat/bullets/panther_charges.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "net/netwowk_data.hpp"
#include "tests/combat/charge_world.hpp"

namespace panther_charges_test {

namespace {

using shottest::ChargeWorld;

constexpr const char* kMine = "BulletPanther_car2";
constexpr const char* kDelayed = "BulletPanther_car3";
constexpr const char* kBomb = "BulletPanther_car4";
constexpr const char* kBlast = "BulletExplosePantherCar";
constexpr const char* kBlast4 = "BulletExplosePantherCar4";

GenericCarSkills Skill(int dame, float bombTime, float duration = 0) {
  GenericCarSkills s;
  s.dame = dame * 1000;
  s.active_area = 1000;
  s.bomb_time = bombTime * 1000;
  s.duration_time = duration * 1000;
  return s;
}

struct Arena : ChargeWorld {
  Arena() : ChargeWorld({kMine, kDelayed, kBomb, kBlast, kBlast4}) {
    NetwowkData::uid = "Shooter";
    Record("Shooter", 4, Skill(100, 3));
    Record("Second", 4, Skill(40, 3));
    shooter = Car("ShooterCar", {0, 0, -20});
  }
  shottest::RecordingCar* shooter;
};

// The seconds after the mine was laid at which its explosion goes off, with
// cars moved onto it at given times; nullopt when it never does within 4 s.
struct Touch {
  float at;
  bool byOwner;
};

TEST(PantherMine, GoesOffAtItsLifetimeOrHalfASecondAfterTheFirstEnemyContact) {
  struct Case {
    const char* what;
    std::vector<Touch> touches;
    float expected;
    bool warned;             // the friendly warning showed before the blast
    bool teamMatch = false;  // the touching cars are the shooter's team mates
  };
  const Case cases[] = {
      {"untouched", {}, 3.0f, true},
      {"an enemy on a fresh mine", {{0.1f, false}}, 0.6f, false},
      {"two enemies 0.2 s apart", {{0.1f, false}, {0.3f, false}}, 0.6f, false},
      {"an enemy on an armed mine", {{1.0f, false}}, 1.5f, true},
      {"the owner's own car", {{0.1f, true}}, 3.0f, true},
      {"a team mate in a team match", {{0.1f, false}}, 3.0f, true, true},
  };
  for (const Case& c : cases) {
    Arena s;
    std::vector<shottest::RecordingCar*> enemies;
    for (std::size_t i = 0; i < c.touches.size(); ++i)
      enemies.push_back(s.Car("Enemy" + std::to_string(i), {0, 0, 30.0f + 10 * static_cast<float>(i)}));
    if (c.teamMatch) s.gm->modeGame = ModeType::TEAM;  // every car of team 0, as the mine
    auto* mine = static_cast<Bullet_Panther_Car2*>(s.Place(kMine, "Shooter", &s.shooter->gameObject(), {}));
    ASSERT_NE(mine, nullptr);
    std::optional<float> wentOff;
    int blasts = 0;
    bool warned = false, wasActive = false;
    for (int step = 1; step <= 200; ++step) {
      const float t = step * ChargeWorld::kStep;
      for (std::size_t i = 0; i < c.touches.size(); ++i)
        if (std::abs(t - c.touches[i].at) < ChargeWorld::kStep / 2) {
          eng::GameObject& car = c.touches[i].byOwner ? s.shooter->gameObject() : enemies[i]->gameObject();
          car.transform().SetPosition({0, 0, 0});
        }
      s.Steps(1);
      warned = warned || (mine->growTeam && mine->growTeam->activeSelf() && t > Bullet_Panther_Car2::kUnarmed);
      const bool active = s.Active(kBlast) > 0;
      if (active && !wasActive) {
        ++blasts;
        if (!wentOff) wentOff = t;
      }
      wasActive = active;
    }
    ASSERT_TRUE(wentOff) << c.what;
    // Each wait resumes on the first frame past its end.
    EXPECT_NEAR(*wentOff, c.expected, ChargeWorld::kStep * 3.5f) << c.what;
    EXPECT_EQ(blasts, 1) << c.what << ": a mine goes off once";
    EXPECT_EQ(warned, c.warned) << c.what;
    EXPECT_FALSE(mine->gameObject().activeSelf()) << c.what;
  }
}

// Each client decides from its own player whether a mine is friendly: the
// same mine of "Shooter" laid in the world of its owner and of another player.
TEST(PantherMine, LooksFriendlyOnItsOwnersClientAndHostileElsewhere) {
  struct Look {
    bool enemy, team, ring;
  };
  for (const char* local : {"Shooter", "Other"}) {
    Arena s;
    s.w.MakeCurrent();
    NetwowkData::uid = local;
    auto* mine = static_cast<Bullet_Panther_Car2*>(s.Place(kMine, "Shooter", &s.shooter->gameObject(), {}));
    std::vector<Look> looks;
    float now = 0;
    for (float at : {0.2f, 1.0f, 2.7f}) {  // unarmed, armed, warning
      s.RunFor(at - now);
      now = at;
      looks.push_back({mine->particleEnemy->activeSelf(), mine->particleTeam->activeSelf(),
                       mine->ringTeam->gameObject().activeSelf()});
    }
    if (std::string(local) == "Shooter") {
      for (const Look& l : looks) EXPECT_TRUE(l.team && !l.enemy) << "owner: friendly throughout";
      EXPECT_FALSE(looks[1].ring) << "owner: no warning ring while armed";
      EXPECT_TRUE(looks[2].ring) << "owner: the warning ring";
    } else {
      EXPECT_TRUE(looks[0].enemy && !looks[0].team) << "other: hostile while unarmed";
      EXPECT_FALSE(looks[1].enemy) << "other: hidden while armed";
      EXPECT_TRUE(looks[2].enemy) << "other: shown during the warning";
    }
  }
}

TEST(PantherCharges, TheDelayedChargeAndTheBombGoOffAtTheirMarker) {
  struct Case {
    const char* what;
    const char* charge;
    const char* blast;
    float duration;  // the bomb's fall time as recorded
    float expected;
  };
  for (const Case& c :
       {Case{"delayed charge", kDelayed, kBlast, 0, 1.0f}, Case{"bomb with no fall time", kBomb, kBlast4, 0, 1.5f},
        Case{"bomb falling 0.6 s", kBomb, kBlast4, 0.6f, 0.6f}}) {
    Arena s;
    s.gm->listGenericUsers.clear();
    s.Record("Shooter", 4, Skill(100, 3, c.duration));
    const eng::Vector3 marker{5, 0, 7};
    Bullet* charge = s.Place(c.charge, "Shooter", &s.shooter->gameObject(), marker);
    if (auto* bomb = dynamic_cast<Bullet_Panther_car4*>(charge)) {
      const float fall = c.duration == 0 ? 1.5f : c.duration;
      EXPECT_FLOAT_EQ(bomb->bomb->transform().localPosition().y, fall * 15) << c.what << ": drop height";
    }
    s.RunFor(c.expected / 2);
    if (auto* bomb = dynamic_cast<Bullet_Panther_car4*>(charge)) {
      const float fall = c.duration == 0 ? 1.5f : c.duration;
      EXPECT_NEAR(bomb->bomb->transform().position().y, fall * 15 / 2, 0.6f) << c.what << ": halfway down";
    }
    s.RunFor(c.expected / 2 - 0.06f);
    EXPECT_EQ(s.Active(c.blast), 0) << c.what << ": not yet";
    s.RunFor(0.1f);
    ASSERT_EQ(s.Active(c.blast), 1) << c.what;
    EXPECT_FALSE(charge->gameObject().activeSelf()) << c.what;
    EXPECT_EQ(s.First(c.blast)->transform().position(), marker) << c.what << ": at the marker";
    s.RunFor(0.5f);
    EXPECT_EQ(s.Active(c.blast), 0) << c.what << ": a blast lasts 0.5 s";
  }
}

TEST(PantherCharges, APooledExplosionKeepsItsNumbersButIsCreditedToItsNewShooter) {
  Arena s;
  auto* second = s.Car("SecondCar", {0, 0, 40});
  // The first shooter's charge goes off on the second shooter's car.
  second->gameObject().transform().SetPosition({0, 0, 0});
  s.Place(kDelayed, "Shooter", &s.shooter->gameObject(), {});
  s.RunFor(1.6f);
  ASSERT_EQ(second->hits.size(), 1u);
  EXPECT_EQ(second->hits[0].damage, 100);
  // Now the second shooter's charge on the first shooter's car, from the same pooled explosion.
  second->gameObject().transform().SetPosition({0, 0, 40});
  s.shooter->gameObject().transform().SetPosition({0, 0, 0});
  s.Place(kDelayed, "Second", &second->gameObject(), {});
  s.RunFor(1.6f);
  ASSERT_EQ(s.shooter->hits.size(), 1u) << "the new shooter's enemy is hit";
  EXPECT_EQ(s.shooter->hits[0].damage, 100) << "with the numbers it loaded first";
  EXPECT_EQ(second->hits.size(), 1u) << "never its own shooter";
}

TEST(PantherCharges, WithNoExplosionToBeHadTheChargeStillEnds) {
  ChargeWorld s({kDelayed});  // no explosion template in the pool
  s.Record("Shooter", 4, Skill(100, 3));
  auto* car = s.Car("Enemy", {});
  Bullet* charge = s.Place(kDelayed, "Shooter", nullptr, {});
  s.RunFor(1.1f);
  EXPECT_FALSE(charge->gameObject().activeSelf());
  EXPECT_TRUE(car->hits.empty());
}

}  // namespace

}  // namespace panther_charges_test
