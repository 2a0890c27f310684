// The menu's car-model rack, the showroom model and the home car card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/download_asset.hpp"
#include "app/menu_sound_manager.hpp"
#include "common/car_template_names.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/renderer.hpp"
#include "menu/cars/rotate_car_controller.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "shop/car_infor.hpp"
#include "tests/support/screens.hpp"

namespace car_models_test {

namespace {

using RovarkGenericInfor::CarUserDetail;
using RovarkGenericInfor::GarageSlot;

// Builds an owned car with the fields these tests vary. The durability of 40 is deliberately below
// 100, so the home card shows it as a greyed "40" unless garage data overrides it.
CarUserDetail Car(int id, int star = 0, std::vector<int> skins = {}) {
  CarUserDetail car;
  car.car_id = id;
  car.star = star;
  car.skins = std::move(skins);
  car.durability = 40;
  return car;
}

struct CarModelsTest : ::testing::Test {
  eng::World world;
  UIcontrol* ui = nullptr;
  eng::GameObject* rack = nullptr;

  // The downloaded models: the twenty shipped ones, with one name the
  // bundle did not hold in between (nothing is made for it).
  void SetUp() override {
    eng::Log::SetEnabled(false);
    auto* start = world.CreateObject("DownLoadAsset");
    // The holder is inactive, and its list is filled before the menu screen is added, because the
    // rack's models are made from that list during setup.
    start->SetActive(false);
    auto* download = start->AddComponent<DownLoadAsset>();
    for (std::string_view name : car_templates::listnameCar) {
      download->listCarUI.push_back(eng::Template{"modelcar/" + std::string(name)});
      // Puts a name without a model in the middle of the list. That makes 21 templates for 20
      // models, so a rack that kept an empty place would shift all later cars by one.
      if (name == "Car_Saw") download->listCarUI.push_back(eng::Template{"modelcar/NotShipped"});
    }
    cbtest::AddScreen(world, "menu/ui_control.json");
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    ui->ActiveMainMenu();
    rack = ui->listPlayersObjects.get();
    ASSERT_TRUE(rack);
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    world.Step(0.02f);
  }
  // Logging is switched off for the whole test, so it has to be restored here or the tests that
  // follow would run silent.
  void TearDown() override { eng::Log::SetEnabled(true); }

  MenuDataStore& store() { return *MenuData::_menuData; }
  eng::GameObject* Child(int i) { return &rack->transform().GetChild(i)->gameObject(); }
  // Looks the model up through the menu's own id rule, so ids wrap here too: 1 and 21 give the
  // same model. Returns null when the id selects none.
  RotateCarController* Model(int carID) {
    eng::GameObject* model = ui->GetPlayerObject(carID);
    return model ? model->GetComponent<RotateCarController>() : nullptr;
  }
  // Dereferences the model, its body mesh and the renderer without checks, so call it only with an
  // id that has a model.
  eng::SkinnedMeshRenderer& Body(int carID) {
    return *Model(carID)->bodyMesh->GetComponent<eng::SkinnedMeshRenderer>();
  }
  std::string Text(const std::string& path) { return cbtest::TextAt(world, "CanvasMenu/" + path); }
};

TEST_F(CarModelsTest, RackHoldsOneModelPerCarAndPicksByIdWrappingRound) {
  ASSERT_EQ(rack->transform().childCount(), 20);
  EXPECT_EQ(Child(0)->name(), "Car_Fire");
  EXPECT_EQ(Child(7)->name(), "Car_Train");  // the missing template left no gap
  struct Row {
    int carID;
    int child;  // -1: no model
  } rows[] = {{1, 0}, {8, 7}, {20, 19}, {21, 0}, {45, 4}, {0, -1}, {-3, -1}};
  // Ids count from 1 and wrap after 20: 45 gives (45 - 1) % 20 = 4, and 20 gives the last child,
  // 19. Zero and negative ids do not wrap but give no model.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.carID);
    EXPECT_EQ(ui->GetPlayerObject(row.carID), row.child < 0 ? nullptr : Child(row.child));
  }

  ui->ShowPlayerObject(20);
  // Showing a model also hides the other nineteen, so exactly one child is active.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Child(i)->activeSelf(), i == 19) << i;
  EXPECT_EQ(Model(20)->carId, 20);
  ui->ShowPlayerObject(21);  // id 21 wraps to the first model, keeping the id it was shown for
  EXPECT_TRUE(Child(0)->activeSelf());
  EXPECT_FALSE(Child(19)->activeSelf());
  EXPECT_EQ(Model(1)->carId, 21);
  ui->ShowPlayerObject(0);  // selects no model: the shown one stays
  EXPECT_TRUE(Child(0)->activeSelf());
}

// With no children there is nothing to wrap round. Id 1 would normally pick the first model, so
// each of these calls has to cope with finding none.
TEST_F(CarModelsTest, EmptyRackChangesNothing) {
  rack->transform().DetachChildren();
  EXPECT_EQ(ui->GetPlayerObject(1), nullptr);
  ui->ShowPlayerObject(1);
  ui->SetPlayerObjectLevel(1, 1);
  ui->SetPlayerObjectSkin(1, 2, 1);
  ui->ShowCarInfor(1);
  EXPECT_EQ(rack->transform().childCount(), 0);
}

TEST_F(CarModelsTest, LevelShowsItsPartsAndMaterial) {
  // The rows share one model and run in order. The last two expect the parts and material that
  // level 0 left behind, so moving them changes what they should find.
  RotateCarController& model = *Model(3);
  struct Row {
    int level;
    bool part1, part2, part3;
    std::string material;
  } rows[] = {{1, false, true, false, "Car_Lighting_tier1"},
              {2, false, false, true, "Car_Lighting_tier2"},
              {0, true, false, false, "Car_Lighting_tier0"},
              // Past the part lists and the three materials: nothing changes.
              {3, true, false, false, "Car_Lighting_tier0"},
              {-1, true, false, false, "Car_Lighting_tier0"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    ui->SetPlayerObjectLevel(3, row.level);
    // Part lists are numbered one above the level: level 0 shows listLevel1Objects, level 1 shows
    // listLevel2Objects and level 2 shows listLevel3Objects.
    EXPECT_EQ(model.listLevel1Objects[0]->activeSelf(), row.part1);
    EXPECT_EQ(model.listLevel2Objects[0]->activeSelf(), row.part2);
    EXPECT_EQ(model.listLevel3Objects[0]->activeSelf(), row.part3);
    ASSERT_EQ(Body(3).sharedMaterials().size(), 1u);
    EXPECT_EQ(Body(3).sharedMaterial()->name(), row.material);
  }
  // A fourth material makes level 3 apply it, parts unchanged.
  model.listMats.push_back(eng::MakeMaterial("tier3"));
  // Material and parts are limited separately. Index 3 now exists among the materials and is
  // applied, but there is no part list for level 3, so the parts of level 0 stay on.
  ui->SetPlayerObjectLevel(3, 3);
  EXPECT_EQ(Body(3).sharedMaterial()->name(), "tier3");
  EXPECT_TRUE(model.listLevel1Objects[0]->activeSelf());
}

// Skins 0 and 1 read the first texture list and higher ids read the second. Within a list the
// level is the index, so skin 0 at level 2 gives "Car_Fire_skin1_tier2". A negative skin, a
// negative level or a level past the list leaves the texture alone.
TEST_F(CarModelsTest, SkinTakesTheTextureOfItsListAndLevel) {
  RotateCarController& model = *Model(1);
  struct Row {
    int skinID, level;
    std::string texture;  // empty: the texture stays as it was
  } rows[] = {{1, 1, "Car_Fire_skin1_tier1"},
              {0, 2, "Car_Fire_skin1_tier2"},
              {2, 1, "Car_Fire_skin2_tier1"},
              {5, 1, ""},  // skin 5 needs more than five entries in the second list
              {-1, 0, ""},
              {1, -1, ""},
              {1, 3, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.skinID << "," << row.level);
    // Put back before each row, so that an unchanged texture is told apart from one left over by
    // the row before.
    Body(1).material().SetMainTexture("before");
    ui->SetPlayerObjectSkin(1, row.skinID, row.level);
    EXPECT_EQ(Body(1).material().mainTexture(), row.texture.empty() ? "before" : row.texture);
  }
  // Six entries are enough for skin 5 to pass the length check. The texture is still picked by
  // level, so level 1 gives index 1, "b", and not the sixth entry.
  model.listSkins1 = {"a", "b", "c", "d", "e", "f"};
  ui->SetPlayerObjectSkin(1, 5, 1);
  EXPECT_EQ(Body(1).material().mainTexture(), "b");

  // A level set after a skin replaces it with the level's material; a skin set after stays.
  ui->SetPlayerObjectSkin(1, 2, 0);
  ui->SetPlayerObjectLevel(1, 0);
  // The level's own material carries no main texture, which is why the skin's texture is gone and
  // the name is empty.
  EXPECT_EQ(Body(1).material().mainTexture(), "");
  ui->SetPlayerObjectSkin(1, 2, 0);
  EXPECT_EQ(Body(1).material().mainTexture(), "a");

  // Skin 2 takes its texture from the second list, which is still full, yet it is refused too: an
  // empty first list switches off all skins.
  model.listSkins.clear();  // without the list of low skins no skin applies
  for (int skinID : {0, 2}) {
    Body(1).material().SetMainTexture("before");
    ui->SetPlayerObjectSkin(1, skinID, 0);
    EXPECT_EQ(Body(1).material().mainTexture(), "before") << skinID;
  }
}

TEST_F(CarModelsTest, ModelTurnsUnlessStillAndDisablingUndoesTheTurns) {
  ui->ShowPlayerObject(2);
  RotateCarController& model = *Model(2);
  const auto start = model.myRotate;  // saved when the model was made: no rotation
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_GT(eng::Quaternion::Angle(start, model.transform().localRotation()), 1.0f);
  // Turned about its own downward axis.
  const float turned = eng::Quaternion::Angle(start, model.transform().localRotation());
  // Rebuilds the expected rotation from the measured angle and the axis (0, -1, 0), then compares.
  // The angle alone would also accept a turn about another axis or the opposite way. Angle reports
  // the shorter way round, so the ten steps must turn the model by less than 180 degrees.
  EXPECT_LT(
      eng::Quaternion::Angle(start * eng::Quaternion::AngleAxis(turned, {0, -1, 0}), model.transform().localRotation()),
      1e-2f);

  // Child 1 is the model of car 2, the one shown above.
  Child(1)->SetActive(false);  // hidden: the turns are undone
  EXPECT_LT(eng::Quaternion::Angle(start, model.transform().localRotation()), 1e-3f);

  // Shown through the second camera: still, at no rotation, until dragged.
  ui->secondCamera = world.CreateObject("SecondCamera");
  // Starts from 40 degrees, so that ending at no rotation proves showing the model reset it. The
  // ten steps afterwards prove that it no longer turns by itself.
  model.transform().SetLocalEulerAngles({0, 40, 0});
  ui->ShowPlayerObject(2);
  EXPECT_TRUE(model.isIdle);
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_LT(eng::Quaternion::Angle(eng::Quaternion::identity(), model.transform().localRotation()), 1e-3f);
  auto& input = eng::Input::Of(world);
  // The mouse axis measures movement between frames. The pointer therefore needs a first position,
  // a step, a second position and another step before the axis reads anything but 0.
  input.SetPointerPosition({0, 0});
  world.Step(0.02f);
  input.SetPointerPosition({10, 0});
  world.Step(0.02f);
  // Read before the drag and checked to be non-zero, since with 0 the expected angle would be 0
  // and a drag that did nothing would pass.
  const float axis = input.GetAxis("Mouse X");
  ASSERT_NE(axis, 0.0f);
  eng::ui::PointerEventData drag;
  model.OnDrag(drag);
  // The drag turns by axis times rotationSpeed taken as radians, while Angle gives degrees, hence
  // the conversion. A product of 0.5 would be about 28.6 degrees. The absolute value is needed
  // because Angle has no sign.
  EXPECT_NEAR(eng::Quaternion::Angle(eng::Quaternion::identity(), model.transform().localRotation()),
              std::abs(axis * model.rotationSpeed) * eng::kRad2Deg, 1e-2f);
}

TEST_F(CarModelsTest, SoundSubscriptionEndsOnDisableAndDestroyWithOrWithoutTheManager) {
  // The event is static and is used here before any manager exists. One reference therefore serves
  // the whole test, across both managers, and leftover subscriptions stay visible in its count.
  auto& event = *MenuSoundManager::OnChangeSound;
  // Shown while there is no manager yet, so that the model of car 4 is disabled and its later
  // enabling happens with the manager present.
  ui->ShowPlayerObject(3);  // every other model is disabled
  auto* sounds = world.CreateObject("MenuSoundManager")->AddComponent<MenuSoundManager>();
  ui->ShowPlayerObject(4);  // the model of car 4 is enabled again: it subscribes
  RotateCarController& model = *Model(4);
  ASSERT_EQ(event.count(), 1);
  event.Invoke(true);
  EXPECT_TRUE(model.engineSound->mute);
  EXPECT_TRUE(model.idleSound->mute);
  event.Invoke(false);
  EXPECT_FALSE(model.engineSound->mute);

  // Car 4 is disabled and unsubscribes while car 5 subscribes, so the count stays at 1 instead of
  // growing with each model shown.
  ui->ShowPlayerObject(5);
  EXPECT_EQ(event.count(), 1);  // only the shown model listens
  world.Destroy(&sounds->gameObject());
  world.Step(0.02f);
  // Hiding car 5 must remove its subscription although the manager is gone, and car 6, enabled
  // without a manager, must not add one. Both are needed for the count to reach 0.
  ui->ShowPlayerObject(6);  // disabled after the manager went
  EXPECT_EQ(event.count(), 0);

  world.CreateObject("MenuSoundManager")->AddComponent<MenuSoundManager>();
  ui->ShowPlayerObject(7);
  ASSERT_EQ(event.count(), 1);
  // Destroys the shown model without hiding it first, so its subscription has to end with the
  // object itself. The step lets the destruction take effect before the count is read.
  world.Destroy(ui->GetPlayerObject(7));
  world.Step(0.02f);
  EXPECT_EQ(event.count(), 0);
}

TEST_F(CarModelsTest, CarInforShowsTheCatalogueLookThenTheOwnedCarsLevel) {
  // The true argument includes inactive objects in the search, as the details panel may not be
  // open yet.
  CarInfor* details = world.FindObjectOfType<CarInfor>(true);
  ASSERT_TRUE(details);
  details->gameObject().SetActive(true);
  // Car 2 has stars and a skin, car 5 has even more stars but no skins, and car 9 is not in the
  // list. These are the three ways the look is chosen below.
  store().listUserCarsDetails = {Car(2, 7, {3}), Car(5, 12, {})};

  ui->ShowCarInfor(9);  // not owned: skin 1 at level 0
  EXPECT_TRUE(ui->GetPlayerObject(9)->activeSelf());
  EXPECT_TRUE(Model(9)->listLevel1Objects[0]->activeSelf());
  EXPECT_EQ(Body(9).sharedMaterial()->name(), "Car_Ice_tier0");
  EXPECT_EQ(details->carID, 9);

  ui->ShowCarInfor(2);  // owned with 7 stars: level 1
  EXPECT_FALSE(ui->GetPlayerObject(9)->activeSelf());
  // Level 1 shows its parts from listLevel2Objects, matching the tier1 material on the next line.
  EXPECT_TRUE(Model(2)->listLevel2Objects[0]->activeSelf());
  EXPECT_EQ(Body(2).sharedMaterial()->name(), "Car_Rinho_tier1");
  EXPECT_FALSE(details->isNextPrev);

  // Twelve stars are more than the seven that gave car 2 level 1, yet the parts of level 0 show:
  // without a skin the stars are not applied.
  ui->ShowCarInfor(5);  // owned without skins: the catalogue look stays
  EXPECT_TRUE(Model(5)->listLevel1Objects[0]->activeSelf());
}

// The stored text is a position in the user's list, not a car id. The list holds cars 10 to 14, so
// "3" opens car 13. A position past the end ("7"), a negative one and text that is no number all
// open the first car, 10.
TEST_F(CarModelsTest, HomeCardTapOpensTheStoredCarOrTheFirst) {
  CarInfor* details = world.FindObjectOfType<CarInfor>(true);
  for (int i = 0; i < 5; ++i) store().listUserCarsDetails.push_back(Car(10 + i));
  struct Row {
    const char* stored;
    int carID;
  } rows[] = {{"7", 10}, {"3", 13}, {"-1", 10}, {"x", 10}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    // Closed again for each row, so that the details really open anew and do not keep the car of
    // the row before.
    details->gameObject().SetActive(false);
    eng::PlayerPrefs::SetString(PrefsKeys::activeCar, row.stored);
    ui->ButtonHomeShowCarInfor();
    EXPECT_EQ(ui->menuIndex, 6);
    // The chosen car has to survive a frame in which the details are still inactive, and reach
    // them once they come up.
    world.Step(0.02f);
    details->gameObject().SetActive(true);  // the details come up a frame later
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(details->carID, row.carID);
    EXPECT_TRUE(ui->GetPlayerObject(row.carID)->activeSelf());
    EXPECT_FALSE(details->isNextPrev);
  }
  store().listUserCarsDetails.clear();
  // Set to 0 first because the rows left it at 6. With no cars the tap must return before it
  // changes the menu page.
  ui->menuIndex = 0;
  ui->ButtonHomeShowCarInfor();
  EXPECT_EQ(ui->menuIndex, 0);
}

TEST_F(CarModelsTest, OwnedMeansInTheUsersListAndPlayable) {
  auto* net = world.CreateObject("Net")->AddComponent<NetwowkData>();
  // Only this component's list is needed, so it is disabled and then set by hand as the current
  // instance. The ownership check reads the playable ids from there.
  net->SetEnabled(false);
  net->listCarIDUsing = {1, 2, 3};
  NetwowkData::instance_ = net;
  store().listUserCarsDetails = {Car(2), Car(7)};
  EXPECT_TRUE(ui->CheckCarUserOwned(2));
  EXPECT_FALSE(ui->CheckCarUserOwned(7));  // owned, not playable
  EXPECT_FALSE(ui->CheckCarUserOwned(3));  // playable, not owned
}

// Adds garage data to the menu fixture for the small car card on the home page. The garage record
// and the slots are separate parts of the store, and the card needs both before a slot can change
// the durability.
struct HomeCarCardTest : CarModelsTest {
  void ShowWithGarage(CarUserDetail car, std::vector<GarageSlot> slots, int secondsPerPoint) {
    store().garageInfo = std::make_shared<RovarkGenericInfor::GarageInfo>();
    store().garageInfo->seconds = secondsPerPoint;
    store().garageSlots = std::move(slots);
    ui->ShowShortCarInfo(car);
  }
  // A slot of car `carId` read `ago` seconds before now with `timeLeft` seconds left then.
  GarageSlot Slot(int carId, int status, int timeLeft = 0, double ago = 0) {
    GarageSlot slot;
    slot.carId = carId;
    slot.status = status;
    slot.timeLeft = timeLeft;
    // Backdates the reading, so the time left now is timeLeft minus ago, without the test having
    // to wait.
    slot.timeFromGameStart = world.clock().realtimeSinceStartup - ago;
    return slot;
  }
};

TEST_F(HomeCarCardTest, PartsTextGreysCardsBelowTheUpgrade) {
  struct Row {
    int num, upgradeNum;
    // Equality is the boundary: 10 of 10 is enough and stays plain, 3 of 10 is grey. The colour
    // tag wraps the owned count alone, not the slash or the number needed.
    const char* text;
  } rows[] = {{12, 10, "12/10"}, {10, 10, "10/10"}, {3, 10, "<color=#D6D6D6>3</color>/10"}};
  for (const Row& row : rows) {
    CarUserDetail car = Car(1);
    car.num = row.num;
    car.upgradeNum = row.upgradeNum;
    ui->ShowShortCarInfo(car);
    EXPECT_EQ(Text("CanvasMainMenu/TapMainMenu/PanelShortCarInfo/TxtCarPart"), row.text);
  }
}

// While status is 1 the durability is worked out from the time left. 300 s read 50.4 s ago leaves
// 249.6 s, which at 50 s a point is about 5 points missing, so 95. 60 s read 90 s ago is below
// zero and counts as full. Status 2 is full as well, and in other states the car's stored 40
// shows.
TEST_F(HomeCarCardTest, DurabilityFollowsTheCarsFirstGarageSlot) {
  const std::string grey = "<color=#D6D6D6>";
  struct Row {
    const char* name;
    std::vector<GarageSlot> slots;
    // Zero gives no rate to turn seconds into points, so the card falls back to the stored 40 even
    // though the slot is repairing.
    int secondsPerPoint;
    std::string text;
  } rows[] = {
      {"repairing, 250 s left at 50 s a point", {Slot(1, 1, 300, 50.4)}, 50, grey + "95</color>/100"},
      {"timer ran out 30 s ago", {Slot(1, 1, 60, 90)}, 50, "100/100"},
      {"repaired", {Slot(1, 2)}, 50, "100/100"},
      {"slot in another state", {Slot(1, 0)}, 50, grey + "40</color>/100"},
      {"no slot of this car", {Slot(2, 2)}, 50, grey + "40</color>/100"},
      {"first of two slots counts", {Slot(3, 2), Slot(1, 0), Slot(1, 2)}, 50, grey + "40</color>/100"},
      {"no seconds per point", {Slot(1, 1, 250)}, 0, grey + "40</color>/100"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // In the two-slot row, car 3's slot is passed over and car 1's first slot, with status 0,
    // decides. Had the later one with status 2 been used, the text would be "100/100".
    ShowWithGarage(Car(1), row.slots, row.secondsPerPoint);
    EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo/GoCarDura"));
    EXPECT_EQ(Text("CanvasMainMenu/TapMainMenu/PanelShortCarInfo/GoCarDura/TxtDura"), row.text);
  }
}

TEST_F(HomeCarCardTest, WithoutGarageDataTheStoredDurabilityShowsAndTheRowIsLeftAlone) {
  // This slot alone would mean full durability. Since the text still shows the stored 40, slots
  // are ignored while the garage record is missing.
  store().garageSlots = std::vector<GarageSlot>{Slot(1, 2)};  // slots, but no garage record
  ui->ShowShortCarInfo(Car(1));
  // The text is written even though its row stays hidden, so the row's visibility and its text
  // have to be checked separately.
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TapMainMenu/PanelShortCarInfo/GoCarDura"));
  EXPECT_EQ(Text("CanvasMainMenu/TapMainMenu/PanelShortCarInfo/GoCarDura/TxtDura"), "<color=#D6D6D6>40</color>/100");
  CarUserDetail full = Car(1);
  // At 100 the number is no longer greyed, so the grey depends on the value shown and not on
  // whether garage data exists.
  full.durability = 100;
  ui->ShowShortCarInfo(full);
  EXPECT_EQ(Text("CanvasMainMenu/TapMainMenu/PanelShortCarInfo/GoCarDura/TxtDura"), "100/100");
}

}  // namespace

}  // namespace car_models_test
