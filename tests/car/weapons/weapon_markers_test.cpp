// The pooled area marker sized for a skill's active area, and the owner's
// markers hidden when the car is taken out.
#include <gtest/gtest.h>

#include "car/weapons/line_markers.hpp"
#include "engine/core/registry.hpp"
#include "weapon_world.hpp"

namespace weapon_markers_test {

namespace {

using weapontest::WeaponWorld;

void RegisterMarker(eng::World& world) {
  world.registry().AddTemplate("WeaponTestLineReg", [](eng::World& w) {
    eng::GameObject* marker = w.CreateObject("WeaponTestLineReg");
    eng::GameObject* centre = w.CreateObject("Centre", &marker->transform());
    eng::GameObject* sphere = w.CreateObject("Sphere", &centre->transform());
    // The sphere sits two levels below the marker, and the test reads the marker's size from its
    // scale, not from the root's.
    marker->AddComponent<LineReg>()->sphere = sphere;
    return marker;
  });
}

// Index 2 takes active_areaSkill3, so the sphere is scaled to 1.44 * 2.5 = 3.6; index 0 gives the
// bare 1.44.
TEST_F(WeaponWorld, TheAreaMarkerIsSizedForTheSkillAndFetchedOnlyWhenNotShown) {
  ProfilePlayer::LevelItem level;
  level.active_areaSkill3 = 2.5f;
  PlayerShooterManager* own = Shooter(0, level);
  Steps(2);
  own->InsLineReg(2);
  EXPECT_FALSE(own->lineReg) << "no pool: no marker";

  RegisterMarker(w);
  auto* pool = w.CreateObject("Pool")->AddComponent<ObjectPooler>();
  pool->itemsToPool.push_back({0, eng::Template{"WeaponTestLineReg"}, "LineReg", true});
  Steps(1);
  own->InsLineReg(2);
  ASSERT_TRUE(own->lineReg);
  eng::GameObject* marker = own->lineReg.get();
  EXPECT_TRUE(marker->activeSelf());
  const LineReg* reg = marker->GetComponent<LineReg>();
  EXPECT_EQ(reg->owner.get(), &own->gameObject());
  EXPECT_FLOAT_EQ(reg->sphere->transform().localScale().x, 1.44f * 2.5f);
  // The marker is still active, so this call must neither swap the object nor rescale it for index
  // 1.
  own->InsLineReg(1);
  EXPECT_EQ(own->lineReg.get(), marker);
  EXPECT_FLOAT_EQ(reg->sphere->transform().localScale().x, 1.44f * 2.5f) << "a shown marker is left as it is";
  // Hiding the marker makes the next call fetch again. The check still reads the first marker
  // through reg, so it depends on the pool handing that same object back.
  marker->SetActive(false);
  own->InsLineReg(0);
  EXPECT_FLOAT_EQ(reg->sphere->transform().localScale().x, 1.44f) << "other indexes: the plain size";
}

TEST_F(WeaponWorld, TakenOutTheOwnerHidesItsRingAndMarkers) {
  for (bool owner : {false, true}) {
    // A new scene for each pass, so objects hidden in one pass cannot affect the other.
    weapontest::WeaponScene scene;
    PlayerShooterManager* own = scene.Shooter(0);
    scene.Steps(1);
    // Ownership is set by hand, since no room is involved in this test.
    own->isMine = owner;
    eng::GameObject* ring = scene.w.CreateObject("Ring");
    eng::GameObject* line = scene.w.CreateObject("Line");
    own->regionSellect = ring;
    own->lineDir = line;  // lineReg and lineGun2 stay unset
    own->gameObject().SendMessage("OnDie");
    // Both objects start active, so on a car that is not the owner's they must simply stay shown.
    EXPECT_EQ(ring->activeSelf(), !owner);
    EXPECT_EQ(line->activeSelf(), !owner);
  }
}

}  // namespace

}  // namespace weapon_markers_test
