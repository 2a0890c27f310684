// The garage screen on the shipped menu: slot 1 selected on first showing,
// repair prices and an exact balance, the slot and tile countdowns and the
// refresh after a repair ran out, the take-off and cancel buttons, and the
// cooldown texts.
#include <gtest/gtest.h>

#include <string>

#include "data/menu/menu_data.hpp"
#include "engine/ui/button.hpp"
#include "net/netwowk_data.hpp"
#include "shop/gara_slot.hpp"
#include "shop/garage_controller.hpp"
#include "shop/garage_prices.hpp"
#include "shop/garage_texts.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/sent_requests.hpp"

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

}  // namespace
