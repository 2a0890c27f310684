// The garage screen on the shipped menu: slot 1 selected on first showing,
// repair prices and an exact balance, the slot and tile countdowns and the
// refresh after a repair ran out, the take-off and cancel buttons, and the
// cooldown texts.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/menu/menu_data.hpp"
#include "engine/ui/button.hpp"
#include "net/netwowk_data.hpp"
#include "shop/car_selector.hpp"
#include "shop/gara_slot.hpp"
#include "shop/garage_controller.hpp"
#include "shop/garage_prices.hpp"
#include "shop/garage_texts.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/sent_requests.hpp"

namespace garage_test {

namespace {

constexpr const char* kGarage = "CanvasMenu/CanvasMainMenu/Garage";

std::string At(const std::string& rest) { return std::string(kGarage) + "/" + rest; }

struct GarageTest : cbtest::ShippedMenu {
  cbtest::SentRequests sent;

  void SetUp() override {
    *NetwowkData::uid = "u-garage";
    OpenMenu();
    if (NetwowkData* net = NetwowkData::instance_.get()) net->listCarIDUsing = {2, 4};
  }
  MenuDataStore& Store() { return *MenuData::_menuData; }
  // Prices for stars 1 and 2, a speed of `perPoint` s, and the slot list.
  void Deliver(int perPoint, const std::string& slots) {
    Store().DecodeGarageInfo(
        1, 1500, perPoint, rec::Text(R"([{"id":1,"star":1,"coin":45,"gem":10},{"id":2,"star":2,"coin":40,"gem":4}])"),
        600, 0, 1, 5, rec::Text(R"([{"id":1,"slot":1,"value":0,"typeValue":1},
                               {"id":2,"slot":2,"value":500,"typeValue":1},{"id":3,"slot":3,"value":50,"typeValue":2}])"),
        rec::Text(R"({"lastRewardVideo":"2024-05-02 08:30:00","currentTimeServer":"2024-05-02 09:00:00"})"), 20);
    Store().DecodeGarageSlot(rec::Text(slots), {});
  }
  void Car(int id, int star, int durability) {
    RovarkGenericInfor::CarUserDetail car;
    car.car_id = id;
    car.star = star;
    car.durability = durability;
    Store().listUserCarsDetails.push_back(car);
  }
  GarageController& Open() {
    ui->ButtonShowGarage();
    Run(0.1);
    return *GarageController::_garage;
  }
  std::string Text(const std::string& path) { return cbtest::TextAt(world, At(path)); }
  bool Press(const std::string& path) {
    eng::GameObject* object = cbtest::At(world, At(path));
    auto* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
    const bool pressed = button && button->Press();
    Run(0.05);
    return pressed;
  }
  // The car ids of the car-select tiles, in display order.
  std::vector<int> Tiles() {
    std::vector<int> ids;
    for (const auto& tile : GarageController::_garage->listSelectCars)
      if (tile.get()) ids.push_back(tile->GetComponent<CarSelector>()->carDetail.car_id);
    return ids;
  }
  CarSelector& Tile(int carId) {
    for (const auto& tile : GarageController::_garage->listSelectCars)
      if (tile.get() && tile->GetComponent<CarSelector>()->carDetail.car_id == carId)
        return *tile->GetComponent<CarSelector>();
    throw std::runtime_error("no tile of car " + std::to_string(carId));
  }
  void PlayerLevel(int level) {
    auto wallet = std::make_shared<GameData>();
    wallet->level = level;
    *NetwowkData::userGameData = wallet;
  }
  std::vector<std::string> Sent(const std::string& event) {
    std::vector<std::string> payloads;
    for (const auto& payload : sent.Of(event)) payloads.push_back(payload.dump());
    return payloads;
  }
};

TEST_F(GarageTest, PricesRoundAsTheyPayAndAnExactBalancePays) {
  EXPECT_EQ(garage::Round2Int((1 - 50 / 100.0f) * 45), 23);
  EXPECT_EQ(garage::Round2Int((1 - 99 / 100.0f) * 40), 1);
  EXPECT_EQ(garage::Round2Int(0), 0);
  EXPECT_EQ(garage::CooldownText(3909), "(1:05:09)");
  EXPECT_EQ(garage::CooldownText(59), "(00:59)");
  EXPECT_EQ(garage::DurabilityWhileRepairing(250.5, 100, 7), 97);
  EXPECT_EQ(garage::DurabilityWhileRepairing(250.5, 0, 7), 7) << "no speed: the stored durability";
}

TEST_F(GarageTest, FirstShowingSelectsSlotOneAndARepairAtTheExactPriceIsSent) {
  Car(2, 1, 50);
  Deliver(36, R"([{"slot":1,"status":0},{"slot":2,"status":0}])");
  GarageController& garage = Open();
  Run(0.6);
  EXPECT_EQ(garage.selectedSlotId, 1);
  EXPECT_TRUE(cbtest::ActiveAt(world, At("PanelGarageSlot/Slot1/GoToggle")));

  // The empty slot leads to the car list; the worn car costs 23 coins.
  ASSERT_TRUE(Press("PanelGarageSlot/Slot1/PnlEmpty/BtnEmptySelect"));
  Run(0.6);
  ASSERT_TRUE(Press("PanelGarageSelect/ItemsCarsList/GaraSelectParent/GarageCarItem"));
  ui->txtUserCoins->SetText("22");
  ASSERT_TRUE(Press("Buttons/BtnRepair"));
  EXPECT_FALSE(cbtest::ActiveAt(world, At("PnlConfirmPurchase/PnlPurchaseGara/BtnBuy"))) << "22 coins are short";
  EXPECT_TRUE(cbtest::ActiveAt(world, At("PnlConfirmPurchase/PnlPurchaseGara/BtnShop")));
  ui->txtUserCoins->SetText("23");
  ASSERT_TRUE(Press("Buttons/BtnRepair"));
  EXPECT_EQ(Text("PnlConfirmPurchase/PnlPurchaseGara/BtnBuy/TxtPrice"), "23");
  ASSERT_TRUE(cbtest::ActiveAt(world, At("PnlConfirmPurchase/PnlPurchaseGara/BtnBuy"))) << "23 coins pay 23";
  ASSERT_TRUE(Press("PnlConfirmPurchase/PnlPurchaseGara/BtnBuy"));
  EXPECT_EQ(Sent("garage_submit"), (std::vector<std::string>{R"({"carId":2,"slot":1})"}));
}

TEST_F(GarageTest, ARepairCountsDownAndAsksForTheSlotsOnceAfterItRanOut) {
  Car(4, 2, 10);
  Deliver(100, R"([{"slot":1,"status":1,"carId":4,"timeLeft":2}])");
  Open();
  Run(0.1);
  EXPECT_EQ(Text("PanelGarageSlot/Slot1/PnlSelected/TxtPercent"), "99%");
  Run(3.0);
  EXPECT_EQ(Text("PanelGarageSlot/Slot1/PnlSelected/TxtPercent"), "100%");
  EXPECT_EQ(Sent("garage_slot_get").size(), 1u) << "the view's request, 1.5 s after the end";
}

TEST_F(GarageTest, ARepairedCarIsTakenOffUnconfirmedAndCancelGoesForTheLastSlotOpened) {
  Car(2, 1, 100);
  Car(4, 2, 30);
  Deliver(36, R"([{"slot":1,"status":2,"carId":2,"timeLeft":0},{"slot":2,"status":1,"carId":4,"timeLeft":900}])");
  Open();
  Run(0.6);
  ASSERT_TRUE(Press("PanelGarageSlot/Slot1/PnlSelected/BtnSelect"));
  EXPECT_EQ(Text("Buttons/BtnCancel/TxtCancel"), garage::Text("garage_take_off"));
  ASSERT_TRUE(Press("Buttons/BtnCancel"));
  EXPECT_EQ(Sent("garage_finish"), (std::vector<std::string>{R"({"slot":1,"type":1})"}));
  EXPECT_FALSE(cbtest::ActiveAt(world, At("PnlConfirmPurchase")));

  ASSERT_TRUE(Press("PanelGarageSlot/Slot2/PnlSelected/BtnSelect"));
  ASSERT_TRUE(Press("Buttons/BtnCancel"));
  ASSERT_TRUE(Press("PnlConfirmPurchase/PnlPurchaseGara/BtnClose"));
  ASSERT_TRUE(Press("Buttons/BtnCancel"));
  ASSERT_TRUE(Press("PnlConfirmPurchase/PnlPurchaseGara/BtnOK"));
  EXPECT_EQ(Sent("garage_cancel"), (std::vector<std::string>{R"({"slot":2})"}));
}

// Usable cars only, the most worn first (equal ones in store order), then the
// cars standing in slots, in reverse store order.
TEST_F(GarageTest, TheCarListPutsTheMostWornFirstAndTheCarsInSlotsLast) {
  auto* net = world.CreateObject("Net")->AddComponent<NetwowkData>();
  net->SetEnabled(false);
  NetwowkData::instance_ = net;
  net->listCarIDUsing = {1, 2, 3, 4, 5, 6};  // car 7 is not playable
  for (const auto& [id, durability] :
       std::vector<std::pair<int, int>>{{1, 50}, {2, 30}, {3, 20}, {4, 90}, {5, 50}, {6, 100}, {7, 10}})
    Car(id, 1, durability);
  Deliver(36, R"([{"slot":1,"status":1,"carId":2,"timeLeft":900},{"slot":2,"status":1,"carId":4,"timeLeft":300}])");
  Open();
  Run(0.6);
  EXPECT_EQ(Tiles(), (std::vector<int>{3, 1, 5, 6, 4, 2}));
}

// The finish-now price: whole((100 - durability) / 100 x the star's gems), for
// a worn car at its stored durability and for a repairing one at the
// durability its remaining time gives.
TEST_F(GarageTest, TheFinishNowPriceFollowsTheMissingDurability) {
  Car(2, 1, 30);  // star 1: 10 gems for a full repair
  Car(4, 2, 10);  // star 2: 4 gems
  Deliver(36, R"([{"slot":1,"status":1,"carId":4,"timeLeft":1800},{"slot":2,"status":0}])");
  Open();
  Run(0.6);
  ASSERT_TRUE(Press("PanelGarageSlot/Slot2/PnlEmpty/BtnEmptySelect"));
  Run(0.6);
  Tile(2).Select();
  Run(0.05);
  EXPECT_EQ(Text("Buttons/ListTxtFinish/TxtFinishPrice"), "7") << "70% of 10 gems";
  Tile(4).Select();
  Run(1.0);
  EXPECT_EQ(Text("Buttons/ListTxtFinish/TxtFinishPrice"), "2") << "1800 s at 36 s a point: 50% missing of 4 gems";
}

// The level-up button takes input exactly while the garage's level is below
// the player's.
TEST_F(GarageTest, TheLevelUpButtonNeedsAGarageBelowThePlayersLevel) {
  Deliver(36, R"([{"slot":1,"status":0}])");  // garage level 1
  GarageController& garage = Open();
  for (const auto& [level, open] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {0, false}, {5, true}}) {
    PlayerLevel(level);
    garage.InitGaraInfor();
    EXPECT_EQ(garage.btnUpgradeGarage->interactable(), open) << "player level " << level;
  }
}

// A repairing car's tile counts its durability up from the slot's time left,
// whole points by whole-number division, to 100% at the end.
TEST_F(GarageTest, ARepairingTileCountsItsDurabilityUpByWholePoints) {
  Car(4, 2, 10);
  Deliver(100, R"([{"slot":1,"status":1,"carId":4,"timeLeft":250},{"slot":2,"status":0}])");
  Open();
  Run(0.6);
  ASSERT_TRUE(Press("PanelGarageSlot/Slot2/PnlEmpty/BtnEmptySelect"));
  Run(0.1);
  CarSelector& tile = Tile(4);
  EXPECT_EQ(tile.txtDura->text(), "98%") << "250 s at 100 s a point";
  Run(60);
  EXPECT_EQ(tile.txtDura->text(), "99%");
  Run(200);
  EXPECT_EQ(tile.txtDura->text(), "100%");
}

}  // namespace

}  // namespace garage_test
