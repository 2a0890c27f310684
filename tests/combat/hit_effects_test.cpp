// What a hit on a player car shows on every client: the red damage number
// over the car and the impact effect its projectile names ("RPCShowEffect"),
// the crane's attached to the car body; and every effect the combat code
// takes from the pool is there in the shipped match scenes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "combat/bullet.hpp"
#include "combat/bullet_effect_name.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/game_manager.hpp"
#include "match/health_player.hpp"
#include "tests/combat/shipped_car_room.hpp"

namespace hit_effects_test {

namespace {

using combattest::ShippedCarRoom;
using plat::room::RoomClient;

// A shown effect: whether it hangs on the car body, its place (on the body:
// its local place), and a number's text and colour.
struct Shown {
  bool found = false, onBody = false;
  eng::Vector3 at;
  std::string text;  // a number's text
  eng::Color color;
};

Shown Find(eng::World& w, std::string_view tag) {
  for (const auto& ref : ObjectPooler::sharedInstance->pooledObjects) {
    eng::GameObject* o = ref.get();
    if (!o || o->tag() != tag || !o->activeSelf()) continue;
    Shown s{true, false, o->transform().position()};
    const eng::Transform* parent = o->transform().parent();
    const PlayerAttackedManager* car = ShippedCarRoom::Car(w, 0);
    s.onBody = parent && car && !car->allObj_Off.empty() && parent == &car->allObj_Off[0]->transform();
    if (s.onBody) s.at = o->transform().localPosition();
    if (o->transform().childCount() > 0 && o->transform().GetChild(0)->childCount() > 0)
      if (const auto* text = o->transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<eng::ui::Text>()) {
        s.text = text->text();
        s.color = text->color;
      }
    return s;
  }
  return {};
}

TEST(HitEffects, AHitShowsItsNumberAndItsImpactOnEveryClient) {
  struct Row {
    const char* tagEffect;
    bool isCrane;
    const char* shown;  // the impact effect, or none
    bool onBody;
  };
  const Row rows[] = {
      {"BulletImpactFireCar1", false, "BulletImpactFireCar1", false},
      {"BulletImpactRocketCar", false, "BulletImpactRocketCar", false},
      {"BulletImpactAcherCar", true, "BulletImpactCraneCar02", true},  // a crane hit, whatever its own effect
      {"", false, nullptr, false},
      {"NoSuchEffect", false, nullptr, false},
  };
  std::vector<std::string> pooled{"HealthShow", "BulletImpactCraneCar02"};
  for (const Row& row : rows)
    if (row.shown) pooled.emplace_back(row.shown);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tagEffect);
    ShippedCarRoom s(pooled);
    ASSERT_TRUE(s.Ready());
    s.room.On(0, [&](eng::World& w, RoomClient&) {
      auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
      bullet->damageSkill = 300;
      bullet->owner = &ShippedCarRoom::Car(w, 1)->gameObject();
      ShippedCarRoom::Car(w, 0)->GetComponent<HealthPlayer>()->TakeDamage(bullet, row.tagEffect, row.isCrane, false,
                                                                          false, true);
    });
    // The car's defence of 0.15 leaves 255 of the 300.
    for (int client : {0, 1}) {
      ASSERT_TRUE(s.room.StepUntil(
          [&] {
            return s.room.Get<bool>(client, [](eng::World& w, RoomClient&) { return Find(w, "HealthShow").found; });
          },
          10))
          << "client " << client << " shows no number";
      const Shown number = s.room.Get<Shown>(client, [](eng::World& w, RoomClient&) { return Find(w, "HealthShow"); });
      EXPECT_EQ(number.text, "-255") << "client " << client;
      EXPECT_EQ(number.color, eng::Color::red()) << "client " << client;
      EXPECT_NEAR(number.at.y, 2.5f, 1e-4f) << "client " << client;
      const Shown impact = s.room.Get<Shown>(
          client, [&](eng::World& w, RoomClient&) { return row.shown ? Find(w, row.shown) : Shown{}; });
      EXPECT_EQ(impact.found, row.shown != nullptr) << "client " << client;
      if (!row.shown) continue;
      EXPECT_EQ(impact.onBody, row.onBody) << "client " << client;
      const eng::Vector3 expected = row.onBody ? eng::Vector3{0, 0, 0} : eng::Vector3{0, 1, 0};
      EXPECT_LT(eng::Vector3::Distance(impact.at, expected), 1e-3f) << "client " << client;
    }
    if (row.shown) continue;
    for (int client : {0, 1}) {
      const int impacts = s.room.Get<int>(client, [](eng::World&, RoomClient&) {
        int active = 0;
        for (const auto& ref : ObjectPooler::sharedInstance->pooledObjects)
          active += ref && ref->activeSelf() && ref->tag() != "HealthShow";
        return active;
      });
      EXPECT_EQ(impacts, 0) << "client " << client << ": no impact";
    }
  }
}

TEST(HitEffects, TheShippedMatchScenesPoolEveryEffectTheCombatCodeShows) {
  std::vector<std::string_view> names(BulletEffectName::ImpactEffects.begin(), BulletEffectName::ImpactEffects.end());
  for (std::string_view name :
       {BulletEffectName::Stun_Effect, BulletEffectName::Slow_Effect, BulletEffectName::Silent_Effect,
        BulletEffectName::Healer_Effect, BulletEffectName::HealhShow_Effect, BulletEffectName::DeadCar_Effect,
        BulletEffectName::SpeedBuff_Effect, BulletEffectName::DameBuff_Effect, BulletEffectName::ShieldBuff_Effect,
        BulletEffectName::CreBuff_Effect})
    names.push_back(name);
  for (const char* scene : {"GamePlayIO", "GamePlayTeamMatch"}) {
    SCOPED_TRACE(scene);
    eng::World world{[] {
      eng::WorldConfig config;
      config.contentFolder = CB_CONTENT_DIR;
      return config;
    }()};
    cbtest::RegisterShippedScenes();
    world.LoadScene(scene);
    world.Step(1.0f / 60.0f);
    // The arena alone: a match manager with no room behind it would go back to the menu.
    for (GameManager* manager : world.FindObjectsOfType<GameManager>(true)) manager->SetEnabled(false);
    world.Step(1.0f / 60.0f);  // the scene's objects start
    ObjectPooler* pool = ObjectPooler::sharedInstance.get();
    ASSERT_NE(pool, nullptr);
    ASSERT_TRUE(pool->isReady);
    for (std::string_view name : names) EXPECT_NE(pool->GetPooledObject(name, nullptr), nullptr) << name;
  }
}

}  // namespace

}  // namespace hit_effects_test
