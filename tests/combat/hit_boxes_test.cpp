// The Rhino, Sword and Poison cars' projectile variants: the shock zone's
// window and length, the basic-attack box that reloads without compounding,
// the pass-through shot, the once-per-attacker boxes and the poison impact.
#include <gtest/gtest.h>

#include <string>

#include "combat/attacked_manager.hpp"
#include "combat/bullets/bullet_rhino_car4.hpp"
#include "combat/bullets/hit_boxes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "match/destroy_pool.hpp"
#include "tests/combat/charge_world.hpp"

namespace hit_boxes_test {

namespace {

using shottest::ChargeWorld;
using shottest::RecordingCar;

// Skill records hold these values in thousandths, so plain test numbers are scaled up here:
// Skill(50, 4) stores 50000 damage, 4000 range and 1000 duration, and the boxes below load them
// back as 50, 4 and 1 second.
GenericCarSkills Skill(int dame, float range, float duration = 1) {
  GenericCarSkills s;
  s.dame = dame * 1000;
  s.range = range * 1000;
  s.duration_time = duration * 1000;
  return s;
}

// A car whose hit entry also records the tutorial's entry, with combat state for the guard.
class TutorialCar : public RecordingCar {
 public:
  // The override only counts, so a hit through the tutorial's entry leaves hits empty and a test
  // can tell which of the two entries a box used.
  int tutorialHits = 0;
  void TakeDameTut(Bullet&, const std::string&) override { ++tutorialHits; }
};

// Built by hand because ChargeWorld's Car gives a RecordingCar, while this test needs the subclass
// that counts tutorial hits. The body is kinematic, so the car stays where the test puts it.
TutorialCar* TutorialVictim(ChargeWorld& s, eng::Vector3 at) {
  eng::GameObject* car = s.w.CreateObject("Victim");
  car->SetTag("Player");
  car->transform().SetPosition(at);
  car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  car->AddComponent<eng::BoxCollider>(eng::Vector3{2, 1, 3});
  return car->AddComponent<TutorialCar>();
}

// AttackedManager is added on top of the recording car because the guarded-box test reads
// isPushFar from it and expects repeat hits by one attacker to be held back.
RecordingCar* GuardedCar(ChargeWorld& s, const std::string& name, eng::Vector3 at) {
  RecordingCar* car = s.Car(name, at);
  car->gameObject().AddComponent<AttackedManager>();
  return car;
}

// An inactive hit box of class T (car 4's record of "Shooter") with a trigger box.
template <class T>
T* Box(ChargeWorld& s, eng::Vector3 size, eng::GameObject* owner) {
  eng::GameObject* o = s.w.CreateObject("Box");
  // The object must be off before the component is added: the skill record and buffs are read when
  // the box is enabled, so the caller sets its fields first and then activates it. The record must
  // be filed under "Shooter" and 4 to match the ids set here.
  o->SetActive(false);
  auto* b = o->AddComponent<T>();
  b->carID = 4;
  b->userID = "Shooter";
  b->owner = owner;
  b->isSetParticle = true;
  b->dontDisable = true;
  o->AddComponent<eng::BoxCollider>(size)->SetTrigger(true);
  return b;
}

TEST(ShockZone, HitsTheCarsInsideInItsFirstFifthOfASecondAlongItsRange) {
  ChargeWorld s({"Bullet_Rhinor_car4"});
  s.Record("Shooter", 2, Skill(50, 4, 1));
  RecordingCar* shooter = s.Car("Rhino", {0, 0, -10});
  RecordingCar* near = s.Car("Near", {0, 0, 2});
  RecordingCar* far = s.Car("Far", {0, 0, 6});
  RecordingCar* late = s.Car("Late", {20, 0, 4});
  // Placed inactive so that offset is in place before the enable that computes the scale from it.
  auto* zone =
      static_cast<Bullet_RhinoCar4*>(s.Place("Bullet_Rhinor_car4", "Shooter", &shooter->gameObject(), {}, false, 2));
  zone->offset = 2.5f;
  zone->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(zone->scale, 3) << "4 range units less 2.5 / 2.5";
  auto* box = zone->GetComponent<eng::BoxCollider>();
  // Scale 3 at 2.5 units each gives 7.5, and a centre at half of that makes the box run from z 0
  // to 7.5. Near at 2 and Far at 6 are inside, the shooter at -10 is behind it, and Late starts 20
  // units to the side.
  EXPECT_FLOAT_EQ(box->size().z, 7.5f);
  EXPECT_FLOAT_EQ(box->center().z, 3.75f) << "from the zone's origin forward";
  s.RunFor(0.3f);
  // At 0.3 s the 0.2 s window has closed. Late is moved between the two cars that were hit, so its
  // empty list can only come from the timing, not from its place.
  late->gameObject().transform().SetPosition({0, 0, 4});
  s.RunFor(0.3f);
  EXPECT_EQ(near->hits.size(), 1u);
  EXPECT_EQ(far->hits.size(), 1u);
  EXPECT_TRUE(late->hits.empty()) << "entered after the window";
  EXPECT_TRUE(shooter->hits.empty());
  // This brings the total to 1.1 s, just past the recorded duration of 1 s.
  s.RunFor(0.5f);
  EXPECT_FALSE(zone->gameObject().activeSelf()) << "gone after its duration";
}

TEST(ShockZone, WithNoDurationIsGoneOnTheNextFrame) {
  ChargeWorld s({"Bullet_Rhinor_car4"});
  s.Record("Shooter", 2, Skill(50, 4, 0));
  Bullet* zone = s.Place("Bullet_Rhinor_car4", "Shooter", nullptr, {}, true, 2);
  s.Steps(2);
  EXPECT_FALSE(zone->gameObject().activeSelf());
}

TEST(RhinoBasicBox, ReloadsAtEveryEnableAndStretchesFromItsTemplateOnly) {
  ChargeWorld s({});
  s.Record("Shooter", 4, Skill(80, 3));
  // The victim waits at z 30, clear of the box, until the game mode has been switched to the
  // tutorial.
  TutorialCar* victim = TutorialVictim(s, {0, 0, 30});
  auto* box = Box<Bullet_RhinoCar1>(s, {2, 1, 1.5f}, nullptr);
  auto* coll = box->GetComponent<eng::BoxCollider>();
  // The buff has to be set before the enable, because damageSkill is worked out there: 80 x 1.5 =
  // 120.
  box->percentBuffDame = 0.5f;
  box->gameObject().SetActive(true);
  EXPECT_EQ(box->damageSkill, 120) << "80 + 50 %";
  // A level up between two attacks: the next enable loads it and stretches again.
  box->gameObject().SetActive(false);
  // The old record is removed first, so only the new level's damage of 100 is left to be found.
  s.gm->listGenericUsers.clear();
  s.Record("Shooter", 4, Skill(100, 3));
  box->percentBuffDame = 0;
  box->gameObject().SetActive(true);
  EXPECT_EQ(box->damageSkill, 100) << "the new level's damage";
  // Stretching the already stretched 4.5 by 3 again would give 13.5. The template's back face lies
  // at -0.75, and a length of 4.5 from there ends at 3.75, which puts the centre at 1.5.
  EXPECT_FLOAT_EQ(coll->size().z, 4.5f) << "1.5 x 3, not compounded";
  EXPECT_FLOAT_EQ(coll->center().z, 1.5f) << "its back face kept";
  // In the tutorial the box goes through the tutorial's entry.
  s.gm->modeGame = ModeType::TUTORIAL;
  victim->gameObject().transform().SetPosition({0, 0, 1});
  s.Steps(2);
  EXPECT_EQ(victim->tutorialHits, 1);
  EXPECT_TRUE(victim->hits.empty());
  EXPECT_TRUE(box->gameObject().activeSelf()) << "a box stays on";
}

TEST(RhinoPassThrough, HurtsEveryCarOnItsWayAndEndsAtItsRange) {
  // The zero speed covers a shot that would never travel its range and so needs another way to
  // end.
  for (float speed : {20.0f, 0.0f}) {
    ChargeWorld s({"BulletImpactRhinorCar2", "BulletImpactRedFireCar"});
    s.Record("Shooter", 4, Skill(60, 4));
    RecordingCar* a = s.Car("A", {0, 0, 3});
    RecordingCar* b = s.Car("B", {0, 0, 6});
    eng::GameObject* o = s.w.CreateObject("Shot");
    o->SetActive(false);
    auto* shot = o->AddComponent<Bullet_RhinoCar2>();
    shot->carID = 4;
    shot->userID = "Shooter";
    shot->speed = speed;
    o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    o->AddComponent<eng::SphereCollider>(0.5f)->SetTrigger(true);
    o->SetActive(true);
    // At 20 a second the shot has gone about 8 units: past the cars at 3 and 6 but short of its
    // end at 10. The next 0.2 s takes it beyond that end.
    s.RunFor(0.4f);
    if (speed == 0) {
      EXPECT_FALSE(o->activeSelf()) << "a shot that cannot move ends at once";
      continue;
    }
    EXPECT_EQ(s.Active("BulletImpactRedFireCar"), 2) << "a car impact at each car";
    s.RunFor(0.2f);
    EXPECT_EQ(a->hits.size(), 1u);
    EXPECT_EQ(b->hits.size(), 1u);
    EXPECT_FALSE(o->activeSelf()) << "10 units at 20 a second";
    EXPECT_EQ(s.Active("BulletImpactRhinorCar2"), 1) << "the end impact";
  }
}

// The charge box and the strike ring hit a car once per attacker in its 1.5 s guard.
TEST(GuardedBoxes, HitACarOncePerAttackerWithinTheGuardTime) {
  for (bool ring : {false, true}) {
    ChargeWorld s({});
    s.Record("Shooter", 4, Skill(70, 1));
    RecordingCar* shooter = s.Car("Shooter", {0, 0, -20});
    RecordingCar* victim = GuardedCar(s, "Victim", {0, 0, 30});
    // The casts give both branches the common type Bullet*, which the conditional needs because
    // the two box classes differ.
    Bullet* box = ring ? static_cast<Bullet*>(Box<Bullet_SwordCar3>(s, {1, 1, 1}, &shooter->gameObject()))
                       : static_cast<Bullet*>(Box<Bullet_RhinoCar3>(s, {2, 1, 2}, &shooter->gameObject()));
    box->gameObject().SetActive(true);
    const char* what = ring ? "strike ring" : "charge box";
    const auto move = [&](float z) { victim->gameObject().transform().SetPosition({0, 0, z}); };
    move(0);  // in at 0 s, out at 0.3 s, in again at 0.6 s
    // Two steps of 0.02 s and the 0.26 s below make up the 0.3 s of the first stay.
    s.Steps(2);
    if (!ring) {
      EXPECT_TRUE(victim->GetComponent<AttackedManager>()->isPushFar) << "pushed away";
    }
    s.RunFor(0.26f);
    move(30);
    s.RunFor(0.3f);
    move(0);
    s.RunFor(0.3f);
    // The second entry at 0.6 s lies inside the 1.5 s guard, so it adds nothing.
    EXPECT_EQ(victim->hits.size(), 1u) << what;
    move(30);
    s.RunFor(0.8f);
    move(0);  // 1.7 s after the first hit
    s.RunFor(0.1f);
    EXPECT_EQ(victim->hits.size(), 2u) << what << ": again after the guard";
  }
}

TEST(PoisonShot, LeavesAnImpactOfHalfASecondWhereItEnds) {
  ChargeWorld s({"Bullet_Poison_car3", "BulletImpactPoisonCar3"});
  s.Record("Shooter", 6, Skill(30, 2));  // 5 units at 20 a second
  Bullet* shot = s.Place("Bullet_Poison_car3", "Shooter", nullptr, {}, true, 6);
  // The 5 units take 0.25 s, so the shot has just ended and its impact is still showing. The later
  // 0.6 s reaches 0.9 s, past the impact's end near 0.75 s.
  s.RunFor(0.3f);
  EXPECT_FALSE(shot->gameObject().activeSelf());
  eng::GameObject* impact = s.First("BulletImpactPoisonCar3");
  ASSERT_NE(impact, nullptr);
  EXPECT_TRUE(impact->activeSelf());
  EXPECT_NEAR(impact->transform().position().z, 5, 0.5f);
  EXPECT_FLOAT_EQ(impact->GetComponent<DestroyPool>()->timerOff, Bullet_PoisonCar3::kImpactTime);
  s.RunFor(0.6f);
  EXPECT_FALSE(impact->activeSelf()) << "off 0.5 s later";
}

}  // namespace

}  // namespace hit_boxes_test
