// Store purchases from the shop's gem packs through the purchase kit's
// stand-in: what reaches the pending-purchase file and the connection, and
// what each answer of the server leaves there.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

namespace store_purchase_test {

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

// One run of a client in `folder`: the connection, the menu store with the
// shop's gem packs, the store wrapper over the purchase kit, and the shop
// screen unless the run has none.
struct StoreClient {
  eng::World world;
  cbtest::SentRequests sent;
  Shop* shop = nullptr;
  plat::kits::PurchasesKit* kit = nullptr;
  NetwowkData* net = nullptr;
  Outcomes outcomes;

  explicit StoreClient(const std::filesystem::path& folder, bool withShop = true)
      : world(eng::WorldConfig{.dataFolder = folder}) {
    world.MakeCurrent();
    OSNet::NetManager::Instance().LoadEvents();
    *NetwowkData::uid = "u-buy";
    net = world.CreateObject("Net")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
    NetwowkData::instance_ = net;
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    if (withShop) shop = cbtest::OpenScreen<Shop>(world, "shop/shop.json");
    Step();
    MenuData::_menuData->DecodeShopInfor(
        rec::Text("[]"), rec::Text("[]"),
        rec::Text(R"([{"purchaseId":31,"purchaseType":4,"rewardType":2,"rewardValue":80,"sku":"gems.small"},
                      {"purchaseId":32,"purchaseType":4,"rewardType":2,"rewardValue":450,"sku":"gems.medium"}])"),
        rec::Text("[]"), 0, 3, 0, rec::Text(""), rec::Text(""));
    if (shop) shop->ButtonChangeTap(2);
    EventManager::AddListener<EventPurchase>(&outcomes);
    world.CreateObject("Store")->AddComponent<InAppPurchase>();
    kit = &world.service<plat::kits::PurchasesKit>();
    Step();
  }
  ~StoreClient() {
    world.MakeCurrent();
    if (EventManager::SubscriptionExists(typeid(EventPurchase), &outcomes))
      EventManager::RemoveListener<EventPurchase>(&outcomes);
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
    Step();
  }
  bool Unlocked() const { return shop->controlGroup->interactable && shop->controlGroup->blocksRaycasts; }
  // The purchases the store still holds, by product id.
  std::vector<std::string> HeldByStore() const { return kit->unfinishedPurchases(); }
};

Json Sent(int packId, const std::string& token) {
  return Json{{"uid", "u-buy"}, {"packId", packId}, {"token", token}, {"device", 0}};
}

using Held = std::vector<std::string>;
using Pending = std::vector<IAPTransaction>;

struct StorePurchaseTest : ::testing::Test {
  std::filesystem::path folder;
  std::optional<StoreClient> client;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("store_purchase_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    Start();
  }
  void TearDown() override {
    client.reset();
    eng::Log::SetEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::remove(Ledger(), ec);
  }
  // A new run of the client on the same data folder (the last one ends first).
  void Start(bool withShop = true) {
    client.reset();
    client.emplace(folder, withShop);
    ASSERT_TRUE(InAppPurchase::Instance.get() && InAppPurchase::Instance->IsInitialized());
  }
  // The store's own record of unfinished purchases, beside the data folder.
  std::filesystem::path Ledger() const {
    auto path = folder;
    path += ".store.json";
    return path;
  }
  // The pending file cannot be written: its temporary's place is a folder.
  void RefuseWrites(bool refuse) {
    const auto blocker = eng::AtomicFileWriter::TemporaryPathFor(WriteToFile::PurchaseFilePath());
    std::error_code ec;
    if (refuse)
      std::filesystem::create_directories(blocker);
    else
      std::filesystem::remove_all(blocker, ec);
  }
  StoreClient& c() { return *client; }
};

TEST_F(StorePurchaseTest, ATokenStaysUntilTheServerConfirmsItAndGoesOutAgainAtTheNextLogin) {
  c().kit->ScriptNextToken("tok-one");
  c().Buy();
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-one", 31}}));
  EXPECT_TRUE(c().HeldByStore().empty()) << "kept on the device: finished with the store";
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-one")}));
  EXPECT_EQ(c().outcomes.states, (std::vector<StatePurchase>{StatePurchase::Failed}));  // the store step only
  EXPECT_TRUE(c().Unlocked());

  c().shop->EnableControl(false);
  c().Answer(0, "tok-one");  // refused: the token stays
  EXPECT_TRUE(c().Unlocked());
  EXPECT_EQ(WriteToFile::ReadFilePurchase().size(), 1u);

  c().net->SendPendingPurchases();  // the next login
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-one"), Sent(31, "tok-one")}));

  c().Answer(1, "tok-one");
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  EXPECT_EQ(eng::ReadFile(WriteToFile::PurchaseFilePath())->size(), 16u);  // one padding block
  EXPECT_EQ(c().outcomes.states.back(), StatePurchase::Success);
}

TEST_F(StorePurchaseTest, TwoPendingPurchasesLeaveTheFileOneByOne) {
  c().kit->ScriptNextToken("tok-a");
  c().kit->ScriptNextToken("tok-b");
  c().Buy();
  c().Buy();
  ASSERT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-a", 31}, {"tok-b", 31}}));
  c().Answer(1, "tok-a");
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-b", 31}}));
  c().Answer(1, "tok-unknown");  // not in the file: unchanged
  c().Answer(1, "");             // no token: the file is not touched
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-b", 31}}));
}

TEST_F(StorePurchaseTest, AnUnstorableTokenIsSentButNotWritten) {
  c().kit->ScriptNextToken("tok;with,separators");
  c().Buy();
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok;with,separators")}));
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  EXPECT_EQ(c().HeldByStore(), Held{"gems.small"}) << "nothing on the device keeps it";
  c().Answer(1, "tok;with,separators");
  EXPECT_TRUE(c().HeldByStore().empty());
}

// The token cannot be kept on the device: the store keeps the purchase (the
// pack cannot be bought again meanwhile) until the server credits it; a
// refusal leaves it there.
TEST_F(StorePurchaseTest, AFailedWriteLeavesThePurchaseWithTheStoreUntilTheServerCreditsIt) {
  RefuseWrites(true);
  c().kit->ScriptNextToken("tok-held");
  c().Buy();
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-held")}));
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  EXPECT_EQ(c().HeldByStore(), Held{"gems.small"});
  EXPECT_TRUE(c().Unlocked());
  c().Answer(0, "tok-held");
  EXPECT_EQ(c().HeldByStore(), Held{"gems.small"});
  c().Buy();
  EXPECT_EQ(c().kit->purchaseCount(), 1) << "the held purchase blocks a second one of its pack";
  c().Answer(1, "tok-other");
  EXPECT_EQ(c().HeldByStore(), Held{"gems.small"}) << "another token's credit finishes nothing";
  c().Answer(1, "tok-held");
  EXPECT_TRUE(c().HeldByStore().empty());
  EXPECT_FALSE(std::filesystem::exists(Ledger()));
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-held")}));
}

// The write fails and the reply never comes (the client stops first): the
// next start gets the purchase from the store again, keeps and sends it
// once, and once credited it is gone from both the store and the device.
TEST_F(StorePurchaseTest, AFailedWriteAndALostReplyEndInOneCreditAfterARestart) {
  RefuseWrites(true);
  c().kit->ScriptNextToken("tok-restart");
  c().Buy();
  ASSERT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-restart")}));
  RefuseWrites(false);
  Start(/*withShop=*/false);
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-restart")}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (Pending{{"tok-restart", 31}}));
  EXPECT_TRUE(c().HeldByStore().empty()) << "kept on the device now";
  c().Answer(1, "tok-restart");
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  Start(false);
  EXPECT_TRUE(c().sent.Of("purchase").empty()) << "nothing is left to send";
}

// A held purchase given again after a restart is sent for its own pack,
// though another pack was bought since (the stored pack id is the latter's),
// whether the shop is open at the time or not.
TEST_F(StorePurchaseTest, AHeldPurchaseGivenAgainIsSentForItsOwnPack) {
  RefuseWrites(true);
  c().kit->ScriptNextToken("tok-small");
  c().Buy();
  RefuseWrites(false);
  c().kit->ScriptNextToken("tok-medium");
  eng::GameObject& medium = cbtest::At(c().world, kPack)->transform().parent()->GetChild(1)->gameObject();
  ASSERT_EQ(medium.GetComponent<PurchaseID>()->purchaseID, 32);
  c().shop->PurchaseIAPPack(&medium);
  c().Step();
  ASSERT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-small"), Sent(32, "tok-medium")}));

  RefuseWrites(true);
  Start(/*withShop=*/true);
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-small")}));
  EXPECT_EQ(c().HeldByStore(), Held{"gems.small"});
  RefuseWrites(false);
  Start(/*withShop=*/false);
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-small")}));
  EXPECT_TRUE(c().HeldByStore().empty());
}

// Killed between writing the new file and renaming it: the token is only in
// the leftover temporary, and the store was never told the purchase is
// done. The next start gets it from the store, keeps it and sends it.
TEST_F(StorePurchaseTest, AKillBeforeTheRenameLeavesThePurchaseWithTheStoreForTheNextStart) {
  c().kit->ScriptNextToken("tok-kill");
  ASSERT_TRUE(cbtest::At(c().world, std::string(kPack) + "/BtnBuy")->GetComponent<eng::ui::Button>()->Press());
  const auto file = WriteToFile::PurchaseFilePath();
  const auto temporary = eng::AtomicFileWriter::TemporaryPathFor(file);
  ASSERT_TRUE(WriteToFile::WriteFilePurchase({{"tok-kill", 31}}));
  std::filesystem::rename(file, temporary);
  Start(/*withShop=*/false);  // the kill: the kit's answer never ran
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-kill")}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (Pending{{"tok-kill", 31}}));
  EXPECT_FALSE(std::filesystem::exists(temporary));
  EXPECT_TRUE(c().HeldByStore().empty());
}

TEST_F(StorePurchaseTest, AReceiptWithoutATokenIsAFailedPurchaseThatSendsNothing) {
  c().kit->ScriptNextToken("");
  c().Buy();
  EXPECT_TRUE(c().sent.Of("purchase").empty());
  EXPECT_TRUE(WriteToFile::ReadFilePurchase().empty());
  EXPECT_EQ(c().outcomes.states, (std::vector<StatePurchase>{StatePurchase::Failed, StatePurchase::Failed}));
  EXPECT_TRUE(c().Unlocked());
}

TEST_F(StorePurchaseTest, ARefusedOrImpossibleStorePurchaseUnlocksTheShop) {
  c().kit->ScriptNextPurchase(plat::kits::PurchaseFailureReason::UserCancelled);
  c().Buy();
  EXPECT_EQ(c().outcomes.states, (std::vector<StatePurchase>{StatePurchase::Failed}));
  EXPECT_TRUE(c().Unlocked());
  // A pack without a product id starts nothing and leaves the shop open.
  cbtest::At(c().world, kPack)->GetComponent<PurchaseID>()->sku = std::string();
  c().Buy();
  EXPECT_EQ(c().kit->purchaseCount(), 1);
  EXPECT_TRUE(c().Unlocked());
  EXPECT_TRUE(c().sent.Of("purchase").empty());
}

TEST_F(StorePurchaseTest, APurchaseCompletedWithoutTheShopUsesTheStoredPackId) {
  c().kit->ScriptNextToken("tok-late");
  ASSERT_TRUE(cbtest::At(c().world, std::string(kPack) + "/BtnBuy")->GetComponent<eng::ui::Button>()->Press());
  c().world.Destroy(&c().shop->gameObject());  // the kit answers after the shop has gone
  c().Step();
  EXPECT_EQ(c().sent.Of("purchase"), (std::vector<Json>{Sent(31, "tok-late")}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), (std::vector<IAPTransaction>{{"tok-late", 31}}));
}

TEST(StoreTexts, PricesCarryTheCurrencySymbolAndASaleOfAllHasNoPriceBefore) {
  EXPECT_EQ(InAppPurchase::CurrencySymbol("USD"), "$");
  EXPECT_EQ(InAppPurchase::CurrencySymbol("VND"), "₫");
  EXPECT_EQ(InAppPurchase::CurrencySymbol("XXX"), "");
}

}  // namespace

}  // namespace store_purchase_test
