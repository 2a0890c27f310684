// One player car on its own client: the stun, slow and silence a hit brings
// come once, on the projectile's first contact, and show their floating text
// over the car; a dead car takes no heal or shield and stays at 0 until it
// respawns; the free respawn resets the life's counters and the paid revival
// keeps them.
#include <gtest/gtest.h>

#include <string>

#include "car/player_controller.hpp"
#include "combat/bullet.hpp"
#include "common/localization_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/health_player.hpp"
#include "match/object_pooler.hpp"
#include "match/text_effect.hpp"
#include "match/ui_play_game_manager.hpp"
#include "tests/combat/combat_test_car.hpp"

namespace status_and_revival_test {

namespace {

constexpr float kFrame = 0.05f;
constexpr float kSpeed = 10;

struct OwnCar : ::testing::Test {
  eng::World w{[] {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    return config;
  }()};
  eng::GameObject* car = CreateCombatTestCar(w, "Car");
  eng::GameObject* body = w.CreateObject("Body", &car->transform());
  PlayerAttackedManager* health = nullptr;
  PlayerController* driver = nullptr;
  HealthPlayer* entry = car->GetComponent<HealthPlayer>();
  ObjectPooler* pool = nullptr;
  Bullet* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();

  OwnCar() {
    auto* profile = car->GetComponent<ProfilePlayer>();
    profile->listLevels[0].speed = kSpeed;
    profile->isReady = true;
    driver = car->AddComponent<PlayerController>();
    health = car->GetComponent<PlayerAttackedManager>();
    health->allObj_Off = {body};
    // The match screen's floating texts, from a pool, in the shipped language.
    w.registry().AddTemplate("TextEffect", [](eng::World& world) {
      eng::GameObject* text = world.CreateObject("TextEffect");
      text->AddComponent<TextEffect>()->txtEffect = text->AddComponent<eng::ui::Text>();
      return text;
    });
    pool = w.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    pool->itemsToPool.push_back({0, eng::Template{"TextEffect"}, "TextEffect", true});
    w.CreateObject("Hud")->AddComponent<UIPlayGameManager>();
    w.CreateObject("Texts")->AddComponent<LocalizationManager>()->LoadLocalizedText(LocalizationManager::kTextFile);
    car->SetActive(true);
    Run(0.2f);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) w.Step(kFrame);
  }
  void Hit(const char* tag, bool isFirst, int damage = 10) {
    bullet->gameObject().SetTag(tag);
    bullet->damageSkill = damage;
    bullet->stun_timeSkill = bullet->slow_timeSkill = bullet->silent_timeSkill = 1;
    entry->TakeDamage(bullet, {}, false, false, false, isFirst);
  }
  // The floating texts now shown, with their time and the object they stand over.
  std::vector<TextEffect*> Texts() {
    std::vector<TextEffect*> shown;
    for (const auto& ref : pool->pooledObjects)
      if (eng::GameObject* o = ref.get(); o && o->activeSelf()) shown.push_back(o->GetComponent<TextEffect>());
    return shown;
  }
};

TEST_F(OwnCar, AStatusComesOnTheFirstContactOnlyWithItsTextOverTheCar) {
  struct Row {
    const char* tag;
    const char* text;
    bool stun, silence;
    float speed;  // while it lasts
  };
  const Row rows[] = {
      {"Bullet_Fire_car4", "Stunned!", true, false, 0},
      {"Bullet_Fire_car2", "Slowed!", false, false, kSpeed * 0.3f},
      {"Bullet_Poison_car4", "Silenced!", false, true, kSpeed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    Hit(row.tag, true);
    EXPECT_EQ(health->isStun, row.stun);
    EXPECT_EQ(health->isSlient, row.silence);
    EXPECT_NEAR(driver->speed, row.speed, 1e-4f);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->txtEffect->text(), row.text);
    EXPECT_EQ(texts[0]->timerOff, 1);
    EXPECT_EQ(texts[0]->parent.get(), body);
    Run(1.1f);
    EXPECT_FALSE(health->isStun || health->isSlient);
    EXPECT_EQ(driver->speed, kSpeed);
    EXPECT_TRUE(Texts().empty());

    // The area's later ticks on the car bring no status again.
    for (int tick = 0; tick < 3; ++tick) {
      Hit(row.tag, false);
      Run(0.3f);
      EXPECT_FALSE(health->isStun || health->isSlient) << "tick " << tick;
      EXPECT_EQ(driver->speed, kSpeed) << "tick " << tick;
    }
    EXPECT_TRUE(Texts().empty());
    health->UpFullHealth();
  }
}

TEST_F(OwnCar, ADeadCarStaysAtZeroAndTakesNoHealOrShield) {
  Hit("Untagged", true, 3000);
  EXPECT_EQ(health->currentHealth, 0) << "health never below 0";
  EXPECT_TRUE(health->IsDead());
  EXPECT_TRUE(driver->isDead);
  health->AddHealth(200);
  entry->HealHealth(200);  // a team mate's healing shot
  health->DefBuff(0.2f, 20);
  health->PowerUpBuff();
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_EQ(health->extraHealth, 0);
  Hit("Untagged", true, 100);
  EXPECT_EQ(health->deathNm, 1) << "one death";
  EXPECT_EQ(health->currentHealth, 0);
}

TEST_F(OwnCar, TheFreeRespawnResetsTheLifesCountersAndThePaidRevivalKeepsThem) {
  struct Row {
    const char* button;
    float wait;
    int kept;  // 1: the counters stay, 0: they are reset
  };
  const Row rows[] = {{"", 5, 0}, {"revival", 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    health->kill = 3;
    health->score = 30;
    health->damageDeal = 900;
    health->bestDame = 400;
    health->doubleKill = health->tripleKill = health->quadraKill = health->pentaKill = health->megaKill = 1;
    health->timeSurvive = health->timePlay = 40;
    const int deaths = health->deathNm;
    Hit("Untagged", true, 3000);
    ASSERT_TRUE(health->IsDead());
    health->RevivalButton(row.button, 1);
    EXPECT_EQ(health->kill, 3 * row.kept);
    EXPECT_EQ(health->score, 30 * row.kept);
    EXPECT_EQ(health->damageDeal, 900 * row.kept);
    EXPECT_EQ(health->bestDame, 400 * row.kept);
    for (int counter :
         {health->doubleKill, health->tripleKill, health->quadraKill, health->pentaKill, health->megaKill})
      EXPECT_EQ(counter, row.kept);
    EXPECT_EQ(health->timeSurvive, 40 * row.kept);
    EXPECT_EQ(health->timePlay, 0);
    EXPECT_EQ(health->isRespawn, row.kept);

    // Dead until the respawn: the wait's hits and heals change nothing.
    if (row.wait > 0) {
      Run(row.wait - 0.5f);
      health->AddHealth(500);
      Hit("Untagged", true, 100);
      EXPECT_EQ(health->currentHealth, 0);
      EXPECT_TRUE(driver->isDead);
    }
    Run(0.6f);
    EXPECT_EQ(health->currentHealth, 1000);
    EXPECT_FALSE(driver->isDead);
    EXPECT_EQ(health->deathNm, deaths + 1);
  }
}

}  // namespace

}  // namespace status_and_revival_test
