// The Crane car's hook on one client: thrown from the archery arm, it
// catches the first car it meets and no other car that runs into it while it
// waits for the pull; when it ends, the chain hides and the crane drives at
// its full speed again, whatever slowed it meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "car/player_controller.hpp"
#include "car/weapons/cars/player_shooter_crane_car.hpp"
#include "combat/bullets/bullet_crane_car4.hpp"
#include "combat/car_combat_view.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/line_renderer.hpp"
#include "match/hit_entry.hpp"
#include "weapon_world.hpp"

namespace crane_hook_test {

namespace {

using weapontest::WeaponWorld;

constexpr const char* kHook = "Bullet_Crane_car4";
constexpr float kHookSpeed = 10;

// A car that writes down the hits it takes.
class HitCar : public eng::Component, public HitEntry {
 public:
  int hits = 0;
  void TakeDamage(Bullet&, const std::string&, bool, bool, bool, bool) override { ++hits; }
  int GetTeamID() const override { return 1; }
};

struct CraneHook : WeaponWorld {
  PlayerShooter_Crane_car* crane = nullptr;
  PlayerController* drive = nullptr;

  CraneHook() {
    RegisterCarCombatView();
    w.registry().AddTemplate(kHook, [](eng::World& world) {
      eng::GameObject* o = world.CreateObject(kHook);
      o->SetTag(kHook);
      o->SetActive(false);
      auto* hook = o->AddComponent<Bullet_Crane_car4>();
      hook->carID = 4;
      hook->skillIndex = 3;
      hook->speed = kHookSpeed;
      o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
      hook->_shecolider = o->AddComponent<eng::SphereCollider>(0.5f);
      hook->_shecolider->SetTrigger(true);
      return o;
    });
    w.CreateObject("Pool")->AddComponent<ObjectPooler>()->itemsToPool.push_back({0, eng::Template{kHook}, kHook, true});
    // The hook loads the shooter's numbers from the match records: a range of 8.
    auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->modeGame = ModeType::IO;
    gm->SetEnabled(false);
    GenericCarSkills basic, hook;
    basic.dame = 100000;
    hook.dame = 100000;
    hook.range = 8000;
    GenericCarInfor car;
    car.car_id = 4;
    car.skills = {basic, basic, basic, hook};
    car.profile = std::make_shared<GenericCar>();
    GenericUserInfor user;
    user.userID = "Own";
    user.listCar = {car};
    gm->listGenericUsers.push_back(user);

    ProfilePlayer* profile = PlayerCar("Own", {0, 0, 0}, 0);
    profile->listLevels = {ProfilePlayer::LevelItem{}};
    eng::GameObject& body = profile->gameObject();
    drive = body.AddComponent<PlayerController>();
    crane = body.AddComponent<PlayerShooter_Crane_car>();
    crane->archery = w.CreateObject("Archery", &body.transform());
    eng::GameObject* muzzle = w.CreateObject("Muzzle3", &crane->archery->transform());
    muzzle->transform().SetLocalPosition({0, 1, 1.4f});
    crane->positionSpawnSkill3 = muzzle;
    crane->lstbulletName = {"", "", "", kHook};
    eng::GameObject* chain = w.CreateObject("Chain", &body.transform());
    chain->SetActive(false);
    crane->chain = chain->AddComponent<eng::LineRenderer>();
    Steps(3);
    crane->isMine = true;
    drive->maxSpeed = 12;
    drive->speed = 12;
  }

  HitCar* Target(const char* name, eng::Vector3 at) {
    eng::GameObject* car = w.CreateObject(name);
    car->SetTag("Player");
    car->transform().SetPosition(at);
    car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    car->AddComponent<eng::BoxCollider>(eng::Vector3{2, 1, 3});
    return car->AddComponent<HitCar>();
  }

  Bullet_Crane_car4* Hook() { return w.FindObjectOfType<Bullet_Crane_car4>(); }
};

TEST_F(CraneHook, CatchesOneCarAndWhenDoneGivesTheCraneItsFullSpeedBack) {
  ASSERT_TRUE(crane->isAllReadyRange);
  // Far enough that the catch comes after the throw's own 0.5 s stop.
  HitCar* first = Target("First", {0, 1, 10});
  HitCar* second = Target("Second", {8, 1, 10});
  crane->PlayAttackSkill(3, false, true);
  EXPECT_EQ(drive->speed, 0) << "the throw stops the crane";
  ASSERT_TRUE(crane->chain->gameObject().activeSelf());
  for (int i = 0; i < 60 && first->hits == 0; ++i) Steps(1);
  ASSERT_EQ(first->hits, 1);
  EXPECT_EQ(drive->speed, drive->maxSpeed) << "back after its 0.5 s";
  Bullet_Crane_car4* hook = Hook();
  ASSERT_NE(hook, nullptr);
  ASSERT_TRUE(hook->gameObject().activeSelf()) << "caught: waiting for the pull";

  // Meanwhile the crane is slowed, and a second car runs into the waiting hook.
  drive->speed = 3;
  second->transform().SetPosition(hook->transform().position());
  Steps(3);
  EXPECT_EQ(second->hits, 0) << "a hook holds one car";

  // No pull follows: the hook ends 0.3 s after its catch.
  RunFor(0.4f);
  EXPECT_FALSE(hook->gameObject().activeSelf());
  EXPECT_FALSE(crane->checkshootChain);
  EXPECT_FALSE(crane->chain->gameObject().activeSelf());
  EXPECT_EQ(drive->speed, drive->maxSpeed) << "the hook's end gives the crane its full speed";
  EXPECT_EQ(first->hits, 1);
  EXPECT_EQ(second->hits, 0);
}

}  // namespace

}  // namespace crane_hook_test
