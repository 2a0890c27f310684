// A twelfth car made of one kind row and one template variant: the Ice car
// whose third skill is a direction stick in place of its ground area fires a
// straight shot from it, for the player's car and for the bot, each picked by
// its template's "kind"; the car's template controls are what it fires; a
// kind row names its base and changes only what differs; a template naming
// no kind row is refused when it loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/scenes/game_scenes.hpp"
#include "bots/cars/bot_car_frame.hpp"
#include "bots/cars/bot_car_kind.hpp"
#include "bots/cars/ice_bot_controller.hpp"
#include "car/weapons/cars/player_car_kind.hpp"
#include "car/weapons/cars/player_shooter_ice_car.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/description.hpp"
#include "weapon_world.hpp"

namespace car_kind_variant_test {

namespace {

using weapontest::WeaponWorld;

// The template variant: the Ice car with the third skill's control changed,
// its shot and the muzzle it leaves from.
constexpr const char* kVariant = R"({"template": "Car_IceFrost", "base": "Car_Ice", "object": {"name": "Car_IceFrost",
  "components": [{"type": "PlayerShooter_Ice_car", "fields": {"kind": "IceFrost", "lstskillType": [1, 2, 2, 2],
    "lstbulletName": ["Bullet_Ice_car1", "Bullet_Ice_car2", "Bullet_Ice_car3", "Bullet_Ice_car3"],
    "positionSpawnSkill3": "@Turret/Muzzle2"}}]}})";
// The bot's template variant: the Ice bot with the variant's kind row.
constexpr const char* kBotVariant =
    R"({"template": "Bot_IceFrost", "base": "Bot_Ice", "object": {"name": "Bot_IceFrost",
  "components": [{"type": "IceBotController", "fields": {"kind": "IceFrost"}}]}})";
// Variants whose kind no row gives, of the bot and of the player's car.
constexpr const char* kBotUnknownKind =
    R"({"template": "Bot_IceTypo", "base": "Bot_Ice", "object": {"name": "Bot_IceTypo",
  "components": [{"type": "IceBotController", "fields": {"kind": "IceFrots"}}]}})";
constexpr const char* kCarUnknownKind =
    R"({"template": "Car_IceTypo", "base": "Car_Ice", "object": {"name": "Car_IceTypo",
  "components": [{"type": "PlayerShooter_Ice_car", "fields": {"kind": "IceFrots"}}]}})";

struct KindVariant : WeaponWorld {
  KindVariant() {
    eng::Log::SetEnabled(false);
    for (const auto& e : RegisterGameScenes(CB_CONTENT_DIR)) ADD_FAILURE() << e;
    const auto folder = std::filesystem::temp_directory_path() / ("cb_kind_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "car_ice_frost.json") << kVariant;
    std::ofstream(folder / "bot_ice_frost.json") << kBotVariant;
    std::ofstream(folder / "bot_ice_typo.json") << kBotUnknownKind;
    std::ofstream(folder / "car_ice_typo.json") << kCarUnknownKind;
    // A base is looked up among the folders registered together.
    for (const auto& e :
         eng::scene::RegisterDescriptions({std::filesystem::path(CB_CONTENT_DIR) / "templates", folder}))
      (e.find("_ice_typo.json") != std::string::npos ? refusals : others).push_back(e);
    std::filesystem::remove_all(folder);
    eng::Log::SetEnabled(true);
    RegisterCarCombatView();
    auto* pool = w.CreateObject("Pool")->AddComponent<ObjectPooler>();
    for (const char* tag : {"Bullet_Ice_car3", "Bullet_Ice_Car4"})
      pool->itemsToPool.push_back({0, eng::Template{tag}, tag, true});
  }

  std::vector<std::string> refusals, others;  // the load's errors: of the misspelt kinds' files, and the rest

  // The bot of template `name` in team `team`, listed on the board.
  BotCarFrame* BotOf(const char* name, eng::Vector3 at, int team) {
    eng::GameObject* bot = w.Instantiate(eng::Template{name});
    if (!bot) return nullptr;
    bot->transform().SetPosition(at);
    bot->GetComponent<ProfileBotController>()->Bot.teamID = team;
    board->AddPlayer(bot, name);
    return bot->GetComponent<BotCarFrame>();
  }

  // The car of template `name`, its numbers known, far from any other car.
  PlayerShooter_Ice_car* CarOf(const char* name, eng::Vector3 at) {
    eng::GameObject* car = w.Instantiate(eng::Template{name});
    if (!car) return nullptr;
    car->transform().SetPosition(at);
    car->GetComponent<ProfilePlayer>()->timeout = 0;
    return car->GetComponent<PlayerShooter_Ice_car>();
  }

  // The shooter's live projectile tagged `tag`, or nullptr.
  Bullet* Flying(const PlayerShooter_Ice_car& car, const char* tag) {
    for (auto* bullet : w.FindObjectsOfType<Bullet>())
      if (bullet->gameObject().activeSelf() && bullet->owner.get() == &car.gameObject() &&
          bullet->gameObject().CompareTag(tag))
        return bullet;
    return nullptr;
  }
};

TEST_F(KindVariant, TheVariantsThirdSkillFiresAStraightShotWhereTheIceCarPlacesItsArea) {
  PlayerShooter_Ice_car* ice = CarOf("Car_Ice", {0, 0, 0});
  PlayerShooter_Ice_car* frost = CarOf("Car_IceFrost", {100, 0, 0});
  ASSERT_NE(ice, nullptr);
  ASSERT_NE(frost, nullptr);
  EXPECT_EQ(frost->kindName(), "IceFrost");
  EXPECT_EQ(frost->AreaSkill(), 0);
  EXPECT_EQ(ice->AreaSkill(), 3);
  RunFor(0.2f);
  ASSERT_TRUE(ice->isAllReadyRange && frost->isAllReadyRange);

  ice->blSpawnPos2 = {3, 0.05f, 7};
  ice->PlayAttackSkill(3, false, true);
  frost->PlayAttackSkill(3, false, true);
  const Bullet* area = Flying(*ice, "Bullet_Ice_Car4");
  ASSERT_NE(area, nullptr) << "the Ice car's third skill: its ground area";
  EXPECT_LT((area->transform().position() - eng::Vector3{3, 0.05f, 7}).magnitude(), 1e-3f);
  EXPECT_EQ(Flying(*ice, "Bullet_Ice_car3"), nullptr);

  const Bullet* shot = Flying(*frost, "Bullet_Ice_car3");
  ASSERT_NE(shot, nullptr) << "the variant's third skill: a straight shot";
  EXPECT_EQ(Flying(*frost, "Bullet_Ice_Car4"), nullptr);
  const eng::Vector3 muzzle = frost->positionSpawnSkill3->transform().position();
  EXPECT_LT((shot->transform().position() - muzzle).magnitude(), 1.5f) << "from its muzzle";
}

TEST_F(KindVariant, WithoutControlsOfItsOwnACarFiresAndShowsTheSticksItsKindSays) {
  // A weapon component whose object lists no controls: the HUD gets the kind's.
  auto* bare = w.CreateObject("Bare")->AddComponent<PlayerShooter_Ice_car>();
  EXPECT_EQ(bare->lstskillType, (std::vector<std::int32_t>{1, 2, 2, 3}));
  ASSERT_TRUE(bare->SetKind("IceFrost"));
  EXPECT_FALSE(bare->SetKind("NoSuchCar")) << "an unknown kind is refused";
  EXPECT_EQ(bare->kindName(), "IceFrost");
  bare->lstskillType.clear();
  EXPECT_EQ(bare->SkillTypeOf(3), PlayerCarKind::Direction) << "the kind's control";
  EXPECT_EQ(bare->AreaSkill(), 0);
}

TEST(KindRows, AVariantChangesOnlyWhatItNamesOnItsBase) {
  const PlayerCarKind* ice = player_kinds::Named("Ice");
  const PlayerCarKind* frost = player_kinds::Named("IceFrost");
  ASSERT_NE(ice, nullptr);
  ASSERT_NE(frost, nullptr);
  EXPECT_EQ(player_kinds::Named("Nothing"), nullptr);
  EXPECT_EQ(frost->skillTypes[3], PlayerCarKind::Direction);
  EXPECT_EQ(ice->skillTypes[3], PlayerCarKind::Area);
  EXPECT_EQ(frost->family, ice->family);
  EXPECT_EQ(frost->anims, ice->anims);
  EXPECT_EQ((std::array{frost->skillTypes[0], frost->skillTypes[1], frost->skillTypes[2]}),
            (std::array{ice->skillTypes[0], ice->skillTypes[1], ice->skillTypes[2]}));

  const BotCarKind* botIce = bot_kinds::Named("Ice");
  const BotCarKind* botFrost = bot_kinds::Named("IceFrost");
  ASSERT_NE(botIce, nullptr);
  ASSERT_NE(botFrost, nullptr);
  EXPECT_EQ(botFrost->types[3], BotController::TypeSkill::STRAIGHT);
  EXPECT_EQ(botIce->types[3], BotController::TypeSkill::FALL);
  EXPECT_EQ(botFrost->family, botIce->family);
  EXPECT_EQ(botFrost->combos.size(), botIce->combos.size());
  ASSERT_NE(botFrost->ShotOf(4), nullptr);
  EXPECT_TRUE(botFrost->ShotOf(4)->spawnRotation) << "the fourth shot leaves along its muzzle";
  EXPECT_FALSE(botIce->ShotOf(4)->spawnRotation);
}

TEST_F(KindVariant, TheVariantBotIsTheIceBotWithTheKindItsTemplateNames) {
  EXPECT_TRUE(others.empty()) << others.front();
  BotCarFrame* ice = BotOf("Bot_Ice", {0, 0, 0}, 1);
  BotCarFrame* frost = BotOf("Bot_IceFrost", {100, 0, 0}, 1);
  ASSERT_NE(ice, nullptr);
  ASSERT_NE(frost, nullptr);
  EXPECT_NE(dynamic_cast<IceBotController*>(frost), nullptr) << "the Ice bot's own controller, no other class";
  Steps(1);
  EXPECT_EQ(&frost->kind(), bot_kinds::Named("IceFrost"));
  EXPECT_EQ(&ice->kind(), &bot_kinds::Ice());
  EXPECT_EQ(frost->typeSkill[3], BotController::TypeSkill::STRAIGHT) << "the row's fourth attack";
  EXPECT_EQ(ice->typeSkill[3], BotController::TypeSkill::FALL);
  EXPECT_EQ(frost->typeSkill[1], BotController::TypeSkill::STRAIGHT);
}

TEST_F(KindVariant, ATemplateNamingNoKindRowIsRefusedWhenItLoads) {
  ASSERT_EQ(refusals.size(), 2u);
  std::sort(refusals.begin(), refusals.end());
  EXPECT_NE(refusals[0].find("no bot car kind \"IceFrots\""), std::string::npos) << refusals[0];
  EXPECT_NE(refusals[1].find("no car kind \"IceFrots\""), std::string::npos) << refusals[1];
  eng::Log::SetEnabled(false);
  EXPECT_EQ(w.Instantiate(eng::Template{"Bot_IceTypo"}), nullptr) << "no bot of a refused template";
  EXPECT_EQ(w.Instantiate(eng::Template{"Car_IceTypo"}), nullptr) << "no car of a refused template";
  eng::Log::SetEnabled(true);
}

TEST_F(WeaponWorld, ABotKeepsItsKindWhenAskedForOneNoRowGives) {
  auto* bot = BotCar("Ice", {0, 0, 0}, 1)->AddComponent<IceBotController>();
  EXPECT_FALSE(bot->SetKind("NoSuchCar"));
  EXPECT_EQ(&bot->kind(), &bot_kinds::Ice());
  EXPECT_TRUE(bot->SetKind("IceFrost"));
  Steps(1);
  EXPECT_EQ(bot->typeSkill[3], BotController::TypeSkill::STRAIGHT);
}

}  // namespace

}  // namespace car_kind_variant_test
