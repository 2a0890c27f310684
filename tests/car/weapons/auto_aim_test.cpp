// Automatic target choice: candidates from the scoreboard in its order, the
// radius, hide areas and teams by match mode, the Panther car's plain
// choice, and the turret's hold of the last aim.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "weapon_world.hpp"

namespace auto_aim_test {

namespace {

using weapontest::WeaponWorld;

// One car besides the chooser. The defaults describe a visible enemy player outside the hide
// areas, on team 1 against the chooser's 0, so a case spells out only what it varies.
struct Other {
  std::string name;
  eng::Vector3 at;
  int team = 1;
  bool bot = false;
  const char* layer = "Player";
  bool bodyShown = true;
};

TEST(AutoAim, ChoosesTheNearestEnemyThatTheModeAllows) {
  struct Case {
    const char* what;
    std::optional<ModeType> mode;  // nullopt: no match manager
    std::vector<Other> others;     // in scoreboard order
    // Layer of the choosing car; "ChildHiden1" puts it in the same hide area as the others on that
    // layer.
    const char* ownLayer;
    std::string expected;  // "" for none
  };
  // Distances are from the chooser at the origin, and the radius is 5. In the first row A and B
  // are both 4 away and A, listed first, wins; swapping them gives B, so a later car has to be
  // strictly nearer.
  const std::vector<Case> cases = {
      {"a tie goes to the first scoreboard entry", ModeType::IO, {{"A", {4, 0, 0}}, {"B", {0, 0, 4}}}, "Player", "A"},
      {"a tie goes to the first entry, the other way",
       ModeType::IO,
       {{"B", {0, 0, 4}}, {"A", {4, 0, 0}}},
       "Player",
       "B"},
      {"a strictly nearer later car wins", ModeType::IO, {{"A", {4, 0, 0}}, {"B", {0, 0, 2}}}, "Player", "B"},
      {"exactly at the radius is in range", ModeType::IO, {{"A", {5, 0, 0}}}, "Player", "A"},
      {"a hair beyond the radius is not", ModeType::IO, {{"A", {5.001f, 0, 0}}}, "Player", ""},
      {"free-for-all: a car in a hide area is chosen",
       ModeType::IO,
       {{"A", {3, 0, 0}, 1, false, "ChildHiden1"}},
       "Player",
       "A"},
      {"free-for-all: teams do not count", ModeType::IO, {{"Mate", {2, 0, 0}, 0}}, "Player", "Mate"},
      {"team match: an enemy hidden alone is not chosen",
       ModeType::TEAM,
       {{"A", {3, 0, 0}, 1, false, "ChildHiden1"}},
       "Player",
       ""},
      {"team match: chosen when this car is in the same area",
       ModeType::TEAM,
       {{"A", {3, 0, 0}, 1, false, "ChildHiden1"}},
       "ChildHiden1",
       "A"},
      {"team match: chosen when a teammate shares the area",
       ModeType::TEAM,
       {{"Mate", {40, 0, 0}, 0, false, "ChildHiden1"}, {"A", {3, 0, 0}, 1, false, "ChildHiden1"}},
       "Player",
       "A"},
      {"team match: teammates and own-team bots are never chosen",
       ModeType::TEAM,
       {{"Mate", {1, 0, 0}, 0}, {"Bot", {2, 0, 0}, 0, true}, {"Enemy", {4, 0, 0}, 1}},
       "Player",
       "Enemy"},
      {"team match: an enemy bot is chosen", ModeType::TEAM, {{"Bot", {2, 0, 0}, 1, true}}, "Player", "Bot"},
      {"no match manager: hide areas count", std::nullopt, {{"A", {3, 0, 0}, 1, false, "ChildHiden2"}}, "Player", ""},
      {"a car whose body is hidden is skipped",
       ModeType::IO,
       {{"Dead", {1, 0, 0}, 1, false, "Player", false}, {"B", {3, 0, 0}}},
       "Player",
       "B"},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so that no car or scoreboard entry carries over into the next.
    weapontest::WeaponScene scene;
    if (c.mode) scene.SetMode(*c.mode);
    PlayerShooterManager* own = scene.Shooter(0);
    own->gameObject().SetLayer(scene.Layer(c.ownLayer));
    // Cars are created in list order, which gives the scoreboard order that settles ties.
    for (const Other& o : c.others) {
      eng::GameObject* car =
          o.bot ? scene.BotCar(o.name, o.at, o.team) : &scene.PlayerCar(o.name, o.at, o.team)->gameObject();
      car->SetLayer(scene.Layer(o.layer));
      // Child 0 is the body. Switching it off is what makes "Dead", 1 away, lose to B, 3 away.
      car->transform().GetChild(0)->gameObject().SetActive(o.bodyShown);
    }
    eng::Ref<eng::GameObject> target;
    own->HdleShooting(true, nullptr, false, target, 5);
    EXPECT_EQ(target ? target->name() : "", c.expected) << c.what;
  }
}

TEST_F(WeaponWorld, APantherChoiceLeavesTheTurretAndTheHoldAlone) {
  PlayerShooterManager* own = Shooter(0);
  eng::Transform& turret = w.CreateObject("Turret", &own->transform())->transform();
  PlayerCar("Enemy", {3, 0, 0}, 1);

  eng::Ref<eng::GameObject> target;
  // The third argument, true, selects the Panther choice: the target is still found, but timer
  // stays at 1 and the turret is not turned.
  own->HdleShooting(true, &turret, true, target, 5);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->name(), "Enemy");
  EXPECT_FLOAT_EQ(own->timer, 1);
  EXPECT_TRUE(turret.rotation() == eng::Quaternion::identity());

  // Cleared so that the earlier choice cannot pass for a new one.
  target = {};
  own->HdleShooting(true, &turret, false, target, 0);  // 0: the default radius (0 before loading)
  EXPECT_FALSE(target) << "the field radius is used when the argument is 0";
  // The enemy stands 3 away, outside a radius of 0 and inside 5, so the same call now succeeds
  // through the field alone.
  own->radiusShoot = 5;
  own->HdleShooting(true, &turret, false, target, 0);
  ASSERT_TRUE(target);
  EXPECT_FLOAT_EQ(own->timer, 0.5f);
  // The enemy lies along +x, so the turret has to turn 90 degrees from its identity rotation.
  EXPECT_LT(eng::Quaternion::Angle(turret.rotation(), eng::Quaternion::LookRotation({1, 0, 0})), 0.5f);
}

// Turns the turret from no joystick input every physics step, as a car does.
class TurretStep : public eng::Component {
 public:
  // Both pointers must be set before the next physics step, because FixedUpdate calls through
  // shooter.
  PlayerShooterManager* shooter = nullptr;
  eng::Transform* turret = nullptr;
  void FixedUpdate() override { shooter->RotateTurret(turret, nullptr); }
};

TEST_F(WeaponWorld, AnAutoAimIsHeldHalfASecondThenTheTurretTurnsBackStraight) {
  PlayerShooterManager* own = Shooter(0);
  eng::Transform& turret = w.CreateObject("Turret", &own->transform())->transform();
  PlayerCar("Enemy", {3, 0, 0}, 1);
  Steps(1);
  eng::Ref<eng::GameObject> target;
  // Aims the turret once, before TurretStep is added; from then on RotateTurret runs every physics
  // step and must respect the hold.
  own->HdleShooting(true, &turret, false, target, 5);
  const eng::Quaternion aim = eng::Quaternion::LookRotation({1, 0, 0});
  auto* step = own->gameObject().AddComponent<TurretStep>();
  step->shooter = own;
  step->turret = &turret;

  RunFor(0.4f);
  EXPECT_LT(eng::Quaternion::Angle(turret.rotation(), aim), 0.5f) << "held";
  // 0.4 + 0.3 = 0.7 s: about 0.2 s past the hold, enough for the turret to have left the aim by
  // more than 1 degree.
  RunFor(0.3f);
  const float turned = eng::Quaternion::Angle(turret.rotation(), aim);
  EXPECT_GT(turned, 1) << "turning back after the hold";
  // By 2.2 s in all the turn back is complete. Straight ahead is measured in local rotation,
  // relative to the car and not to the world.
  RunFor(1.5f);
  EXPECT_LT(eng::Quaternion::Angle(turret.localRotation(), eng::Quaternion::identity()), 0.5f) << "straight ahead";
}

}  // namespace

}  // namespace auto_aim_test
