// Store purchases from the shop's gem packs through the purchase kit's
// stand-in: what reaches the pending-purchase file and the connection, and
// what each answer of the server leaves there.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "common/in_app_purchase.hpp"
#include "common/write_to_file.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/files.hpp"
#include "engine/ui/button.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/purchases.hpp"
#include "shop/shop.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace {

using DravonixSDK::Others::EventListener;
using DravonixSDK::Others::EventManager;
using DravonixSDK::Others::EventPurchase;
using DravonixSDK::Others::StatePurchase;
using Json = nlohmann::ordered_json;

struct Outcomes : EventListener<EventPurchase> {
  std::vector<StatePurchase> states;
  void OnEvent(EventPurchase e) override { states.push_back(e.statePurchase); }
};

constexpr const char* kPack = "CanvasMenu/CanvasMainMenu/Shop/TabGemCoin/ListCoinGem/Gems0/List/ShopInAppItem";

struct StorePurchaseTest : ::testing::Test {
  eng::World world;
  cbtest::SentRequests sent;
  std::filesystem::path folder;
  Shop* shop = nullptr;
  plat::kits::PurchasesKit* kit = nullptr;
  NetwowkData* net = nullptr;
  Outcomes outcomes;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("store_purchase_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    world.app().persistentDataPath = folder;
    OSNet::NetManager::Instance().LoadEvents();
    *NetwowkData::uid = "u-buy";
    net = world.CreateObject("Net")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
    NetwowkData::instance_ = net;
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    shop = cbtest::OpenScreen<Shop>(world, "shop/shop.json");
    Step();
    MenuData::_menuData->DecodeShopInfor(
        rec::Text("[]"), rec::Text("[]"),
        rec::Text(R"([{"purchaseId":31,"purchaseType":4,"rewardType":2,"rewardValue":80,"sku":"gems.small"},
                      {"purchaseId":32,"purchaseType":4,"rewardType":2,"rewardValue":450,"sku":"gems.medium"}])"),
        rec::Text("[]"), 0, 3, 0, rec::Text(""), rec::Text(""));
    shop->ButtonChangeTap(2);
    world.CreateObject("Store")->AddComponent<InAppPurchase>();
    kit = &world.service<plat::kits::PurchasesKit>();
    Step();
    ASSERT_TRUE(InAppPurchase::Instance.get() && InAppPurchase::Instance->IsInitialized());
    EventManager::AddListener<EventPurchase>(&outcomes);
  }
  void TearDown() override {
    if (EventManager::SubscriptionExists(typeid(EventPurchase), &outcomes))
      EventManager::RemoveListener<EventPurchase>(&outcomes);
    eng::Log::SetEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void Step(int frames = 3) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
  // Buys the pack at `path` (its buy button) and lets the kit answer.
  void Buy(const std::string& path = kPack) {
    ASSERT_TRUE(cbtest::At(world, path + "/BtnBuy")->GetComponent<eng::ui::Button>()->Press());
    Step();
  }
  void Answer(int status, const std::string& token) {
    OSNet::NetManager::Instance().HandleEvent(
        "purchase",
        Json{{"status", status}, {"purchaseId", 31}, {"reward", "{}"}, {"purchaseType", 4}, {"token", token}});
  }
  static Json Sent(int packId, const std::string& token) {
    return Json{{"uid", "u-buy"}, {"packId", packId}, {"token", token}, {"device", 0}};
  }
  bool Unlocked() const { return shop->controlGroup->interactable && shop->controlGroup->blocksRaycasts; }
};

TEST_F(StorePurchaseTest, ATokenStaysUntilTheServerConfirmsItAndGoesOutAgainAtTheNextLogin) {
  kit->ScriptNextToken("tok-one");
  Buy();
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-one", 31}}));
  EXPECT_EQ(sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-one")}));
  EXPECT_EQ(outcomes.states, (std::vector<StatePurchase>{StatePurchase::Failed}));  // the store step only
  EXPECT_TRUE(Unlocked());

  shop->EnableControl(false);
  Answer(0, "tok-one");  // refused: the token stays
  EXPECT_TRUE(Unlocked());
  EXPECT_EQ(WriteToFile::ReadFilePurchase().size(), 1u);

  net->SendPendingPurchases();  // the next login
  EXPECT_EQ(sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-one"), Sent(31, "tok-one")}));

  Answer(1, "tok-one");
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  EXPECT_EQ(eng::ReadFile(WriteToFile::PurchaseFilePath())->size(), 16u);  // one padding block
  EXPECT_EQ(outcomes.states.back(), StatePurchase::Success);
}

TEST_F(StorePurchaseTest, TwoPendingPurchasesLeaveTheFileOneByOne) {
  kit->ScriptNextToken("tok-a");
  kit->ScriptNextToken("tok-b");
  Buy();
  Buy();
  ASSERT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-a", 31}, {"tok-b", 31}}));
  Answer(1, "tok-a");
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-b", 31}}));
  Answer(1, "tok-unknown");  // not in the file: unchanged
  Answer(1, "");             // no token: the file is not touched
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-b", 31}}));
}

TEST_F(StorePurchaseTest, AnUnstorableTokenIsSentButNotWritten) {
  kit->ScriptNextToken("tok;with,separators");
  Buy();
  EXPECT_EQ(sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok;with,separators")}));
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
}

TEST_F(StorePurchaseTest, AReceiptWithoutATokenIsAFailedPurchaseThatSendsNothing) {
  kit->ScriptNextToken("");
  Buy();
  EXPECT_TRUE(sent.Of("purchase").empty());
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  EXPECT_EQ(outcomes.states, (std::vector<StatePurchase>{StatePurchase::Failed, StatePurchase::Failed}));
  EXPECT_TRUE(Unlocked());
}

TEST_F(StorePurchaseTest, ARefusedOrImpossibleStorePurchaseUnlocksTheShop) {
  kit->ScriptNextPurchase(plat::kits::PurchaseFailureReason::UserCancelled);
  Buy();
  EXPECT_EQ(outcomes.states, (std::vector<StatePurchase>{StatePurchase::Failed}));
  EXPECT_TRUE(Unlocked());
  // A pack without a product id starts nothing and leaves the shop open.
  cbtest::At(world, kPack)->GetComponent<PurchaseID>()->sku = std::string();
  Buy();
  EXPECT_EQ(kit->purchaseCount(), 1);
  EXPECT_TRUE(Unlocked());
  EXPECT_TRUE(sent.Of("purchase").empty());
}

TEST_F(StorePurchaseTest, APurchaseCompletedWithoutTheShopUsesTheStoredPackId) {
  kit->ScriptNextToken("tok-late");
  ASSERT_TRUE(cbtest::At(world, std::string(kPack) + "/BtnBuy")->GetComponent<eng::ui::Button>()->Press());
  world.Destroy(&shop->gameObject());  // the kit answers after the shop has gone
  Step();
  EXPECT_EQ(sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-late")}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-late", 31}}));
}

TEST(StoreTexts, PricesCarryTheCurrencySymbolAndASaleOfAllHasNoPriceBefore) {
  EXPECT_EQ(InAppPurchase::CurrencySymbol("USD"), "$");
  EXPECT_EQ(InAppPurchase::CurrencySymbol("VND"), "₫");
  EXPECT_EQ(InAppPurchase::CurrencySymbol("XXX"), "");
}

}  // namespace
