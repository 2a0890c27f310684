// The player car's team colours on two clients: the owner colours the
// flag's ring, cages and particles for the team that holds it (and again a
// moment after the bar runs low), a neutral flag changes nothing; each copy's
// health bar takes the team mate's or the enemy's look, the own car its own.
#include <gtest/gtest.h>

#include <string>

#include "car/profile_player.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/health_bar_manager.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/slider.hpp"
#include "match/flag.hpp"
#include "match/game_manager.hpp"
#include "match/health_player.hpp"
#include "match/match_constants.hpp"
#include "match/sync_transform.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/combat/combat_test_car.hpp"

namespace team_colours_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

constexpr const char* kCar = "ColourTestCar";

// Builds the scene that one client needs: a template for the car, the match mode, the bar and
// marker looks, and a flag with all its coloured parts. Both clients get the same mode and holder,
// so any difference between them comes from who owns a car.
void SetUpClient(ModeType mode, int flagOfTeam, eng::World& w) {
  w.registry().AddTemplate(kCar, [](eng::World& world) {
    eng::GameObject* car = CreateCombatTestCar(world, kCar);
    auto* manager = car->GetComponent<PlayerAttackedManager>();
    auto* bar = world.CreateObject("HealthBar", &car->transform())->AddComponent<eng::ui::Slider>();
    eng::GameObject* fill = world.CreateObject("Fill", &bar->transform());
    // The bar knows its fill only by this rect, and the last test goes back from the rect to its
    // game object to read the image's sprite.
    bar->fillRect = &fill->AddComponent<eng::ui::Image>()->rectTransform();
    manager->healthbar = bar;
    manager->BGNormal = world.CreateObject("BGNormal", &bar->transform());
    manager->BGEnemy = world.CreateObject("BGEnemy", &bar->transform());
    // Off at the start, so the enemy case passes only if something has switched it on.
    manager->BGEnemy->SetActive(false);
    manager->miniMapRender = world.CreateObject("Marker", &car->transform())->AddComponent<eng::SpriteRenderer>();
    // Activated last, so whatever runs on activation finds the bar, both backgrounds and the
    // marker already assigned.
    car->SetActive(true);
    return car;
  });
  GameManager* match = w.CreateObject("GameManager")->AddComponent<GameManager>();
  match->modeGame = mode;
  match->SetEnabled(false);  // only its mode is read
  auto* looks = w.CreateObject("Looks")->AddComponent<HealthBarManager>();
  looks->spriteBars = eng::ui::SpritesNamed({"bar_own", "bar_team", "bar_enemy"});
  looks->spriteTargetMinimaps = eng::ui::SpritesNamed({"mm_own", "mm_team", "mm_enemy"});
  Flag* flag = w.CreateObject("Flag")->AddComponent<Flag>();
  flag->flagOfTeam = flagOfTeam;
  auto* slider = w.CreateObject("Bar")->AddComponent<eng::ui::Slider>();
  slider->SetMinValue(0);
  slider->SetMaxValue(Flag::kCaptureSeconds);
  // The bar starts full, which keeps the first colouring apart from the low-bar case that the
  // first test sets up later with 0.2.
  slider->SetValue(Flag::kCaptureSeconds);
  flag->slFlag = slider;
  flag->roundTeam = w.CreateObject("Ring")->AddComponent<eng::ui::Image>();
  flag->imgFinishActive = w.CreateObject("Finish")->AddComponent<eng::ui::Image>();
  // Starts inactive, so finding it active later shows that the holder's colouring switched it on.
  flag->imgFinishActive->gameObject().SetActive(false);
  // The ring image itself gets no sprite here. Reading flag_ring from it later therefore proves
  // that the default was applied.
  flag->spriteFlagDefault = eng::ui::Sprite{"flag_ring", {}};
  // The order of this list matters: cage 0 is checked for its main and TW colours, cages 1 and 2
  // for the second and third shade as their tint.
  for (const char* name : {"Cage1", "Cage2", "Cage3"})
    flag->renCages.emplace_back(w.CreateObject(name)->AddComponent<eng::MeshRenderer>());
  for (const char* name : {"Par1", "Par2", "Par3"})
    flag->parFlags.emplace_back(w.CreateObject(name)->AddComponent<eng::ParticleSystem>());
  // Children of the flag, because the sides are checked as local positions, x = -1.95 and 1.95.
  flag->spawnColorA = w.CreateObject("SpawnA", &flag->transform());
  flag->spawnColorB = w.CreateObject("SpawnB", &flag->transform());
}

// Two clients in one room, with a car for each. This is a plain struct and not a fixture because
// mode and holder are constructor arguments, and the looping tests build a new room for each case.
struct Colours {
  RoomClients room;
  Colours(ModeType mode, int flagOfTeam)
      : room(2, {.setup = [mode, flagOfTeam](int, eng::World& w, RoomClient&) { SetUpClient(mode, flagOfTeam, w); }}) {
    // Must come before Start() instantiates the cars, which use this view.
    RegisterCarCombatView();
  }
  ::testing::AssertionResult Start() {
    if (!room.ConnectAll() || !room.JoinAll("team")) return ::testing::AssertionFailure() << "room";
    // Each client instantiates its own car, so every world ends up with one owned car and one
    // copy.
    for (int i : {0, 1})
      room.On(i, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    if (!room.StepUntil(
            [&] {
              // Both worlds must hold both cars, four managers in total. Waiting for the own car
              // alone would let a test look up a copy that has not arrived yet.
              for (int client : {0, 1})
                if (room.Get<int>(client, [](eng::World& w, RoomClient&) {
                      return static_cast<int>(w.FindObjectsOfType<PlayerAttackedManager>().size());
                    }) < 2)
                  return false;
              return true;
            },
            100))
      return ::testing::AssertionFailure() << "cars";
    room.Step(10);
    return ::testing::AssertionSuccess();
  }
  // Client indexes start at 0 and actor numbers at 1, so client 1's car is the one with ownerActor
  // 2. Returns null if no car matches; the bar test dereferences the result unchecked and relies
  // on Start() having succeeded.
  static PlayerAttackedManager* Car(eng::World& w, int owner) {
    for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>())
      if (m->GetComponent<plat::room::NetworkView>()->ownerActor() == owner + 1) return m;
    return nullptr;
  }
  // Flag::Instance is read inside the callback, so that it is the flag of the client asked about.
  eng::Color Ring(int client) {
    return room.Get<eng::Color>(client, [](eng::World&, RoomClient&) { return Flag::Instance->roundTeam->color; });
  }
  // Reads the tint only, and cage must be 0 to 2, as the index is not checked. Cage 0 is checked
  // through other colour properties.
  eng::Color CageTint(int client, int cage) {
    return room.Get<eng::Color>(client, [cage](eng::World&, RoomClient&) {
      return Flag::Instance->renCages[static_cast<std::size_t>(cage)]->material().GetColor(TextureColor::ColorTint);
    });
  }
};

TEST(TeamColours, TheFlagTakesTheHoldersColoursAndChangesAMomentAfterTheBarRunsLow) {
  Colours c(ModeType::TEAM, 0);  // the own team (0) holds it
  ASSERT_TRUE(c.Start());
  EXPECT_EQ(c.Ring(0), TextureColor::colorFlagTeam.ToColor());
  EXPECT_EQ(c.CageTint(0, 1), TextureColor::colorGreen2.ToColor());
  EXPECT_EQ(c.CageTint(0, 2), TextureColor::colorGreen3.ToColor());
  c.room.On(0, [](eng::World&, RoomClient&) {
    const Flag* flag = Flag::Instance.get();
    EXPECT_EQ(flag->renCages[0]->material().GetColor(TextureColor::ColorMain), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(flag->renCages[0]->material().GetColor(TextureColor::ColorTW), TextureColor::colorGreen1.ToColor());
    EXPECT_EQ(flag->parFlags[1]->main.startColor, (eng::Color32{44, 255, 4, 255}.ToColor()));
    EXPECT_TRUE(flag->imgFinishActive->gameObject().activeSelf());
    EXPECT_EQ(flag->roundTeam->sprite().name, "flag_ring");
    EXPECT_FLOAT_EQ(flag->spawnColorA->transform().localPosition().x, -1.95f) << "team 0's side";
    EXPECT_FLOAT_EQ(flag->spawnColorB->transform().localPosition().x, 1.95f);
  });
  // The other team takes it while the bar is low: red 0.2 s later, not before.
  c.room.On(0, [](eng::World&, RoomClient&) {
    // Bar and holder change in the same callback, so no frame sees the new holder with a full bar.
    Flag::Instance->slFlag->SetValue(0.2f);
    Flag::Instance->flagOfTeam = 1;
  });
  // One frame on, the ring must still show the old holder's colour; an immediate change would fail
  // here.
  c.room.Step(1);
  EXPECT_EQ(c.Ring(0), TextureColor::colorFlagTeam.ToColor());
  // The cast drops the fraction and the added frame makes up for it, so at least 0.25 s pass. With
  // frames of 0.02 s, 12.5 becomes 12 and then 13 frames, or 0.26 s, which is past the 0.2 s
  // delay.
  c.room.Step(static_cast<int>(0.25f / c.room.frameSeconds()) + 1);
  EXPECT_EQ(c.Ring(0), TextureColor::colorFlagEnemy.ToColor());
  EXPECT_EQ(c.CageTint(0, 2), TextureColor::colorRed3.ToColor());
}

TEST(TeamColours, ANeutralFlagKeepsItsColoursAndOutsideTeamBattlesNothingIsColoured) {
  // Holder 2 is neither team 0 nor team 1. The second case has a real holder but the wrong mode,
  // so each case has exactly one reason for leaving the flag alone.
  for (const auto& [mode, holder] : {std::pair{ModeType::TEAM, 2}, std::pair{ModeType::IO, 0}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Colours c(mode, holder);
    ASSERT_TRUE(c.Start());
    // Setup never sets the ring's colour, so white means that nothing has tinted it.
    for (int client : {0, 1}) EXPECT_EQ(c.Ring(client), eng::Color::white()) << client;
  }
}

TEST(TeamColours, ACopysBarShowsATeamMateInTeamBattlesAndAnEnemyElsewhere) {
  // The looks expected on the other player's car. The own car is expected to have bar_own and
  // mm_own in both modes.
  struct Case {
    ModeType mode;
    const char* bar;
    const char* marker;
    bool enemyBackground;
  };
  for (const Case& k :
       {Case{ModeType::TEAM, "bar_team", "mm_team", false}, Case{ModeType::IO, "bar_enemy", "mm_enemy", true}}) {
    SCOPED_TRACE(static_cast<int>(k.mode));
    Colours c(k.mode, 2);
    ASSERT_TRUE(c.Start());
    for (int client : {0, 1})
      c.room.On(client, [&](eng::World& w, RoomClient&) {
        // Covers the own car and the copy on each client. In the team case, client 0 looking at
        // owner 1 expects bar_team, mm_team and the normal background; in the IO case the same
        // pair expects bar_enemy, mm_enemy and the enemy background.
        for (int owner : {0, 1}) {
          PlayerAttackedManager* m = Colours::Car(w, owner);
          const bool own = owner == client;
          const auto* fill = m->healthbar->fillRect->gameObject().GetComponent<eng::ui::Image>();
          EXPECT_EQ(fill->sprite().name, own ? "bar_own" : k.bar) << client << "/" << owner;
          EXPECT_EQ(m->miniMapRender->sprite, own ? "mm_own" : k.marker) << client << "/" << owner;
          // This condition and the next are exact opposites, so one background must be on and the
          // other off for every car.
          EXPECT_EQ(m->BGEnemy->activeSelf(), !own && k.enemyBackground) << client << "/" << owner;
          EXPECT_EQ(m->BGNormal->activeSelf(), own || !k.enemyBackground) << client << "/" << owner;
        }
      });
  }
}

}  // namespace

}  // namespace team_colours_test
