// The purchase replies and the pending-purchase file: a token leaves the file
// only on the server's success reply; the file is one AES-128-CBC encrypted
// UTF-16LE text under the settings' key and IV.
#include <fstream>
#include <functional>
#include <iterator>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "common/write_to_file.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/text/utf.hpp"
#include "menu/ui_control.hpp"
#include "shop/shop.hpp"
#include "tests/net/sc_fixture.hpp"

namespace sc_shop_test {

namespace {

using sctest::Json;

struct PurchaseReplies : sctest::ReplyFixture {
  // Sends one purchase reply. The token decides which pending entry goes; the id defaults to 12
  // whatever id that entry was stored with.
  void Purchase(int status, const std::string& token, int purchaseId = 12) {
    Reply(
        "purchase",
        Json{{"purchaseId", purchaseId}, {"reward", "{}"}, {"purchaseType", 1}, {"token", token}, {"status", status}});
  }
  // Reads the file anew on each call, so the checks see what is on disk.
  std::vector<IAPTransaction> Pending() { return WriteToFile::ReadFilePurchase(); }
};

TEST_F(PurchaseReplies, TokenLeavesTheFileOnlyOnSuccessFirstMatchOnly) {
  // t1 is stored twice with different ids, so the entry that goes first can be told from the one
  // that stays.
  ASSERT_TRUE(WriteToFile::WriteFilePurchase({{"t1", 12}, {"t2", 13}, {"t1", 14}}));

  Purchase(0, "t1");  // refused: kept for the next attempt
  EXPECT_EQ(Pending(), (std::vector<IAPTransaction>{{"t1", 12}, {"t2", 13}, {"t1", 14}}));
  Purchase(1, "");    // no token: untouched
  Purchase(1, "zz");  // unknown token: untouched
  EXPECT_EQ(Pending().size(), 3u);

  Purchase(1, "t1");
  // The entry with id 12 is gone and the later t1 with id 14 keeps its place behind t2.
  EXPECT_EQ(Pending(), (std::vector<IAPTransaction>{{"t2", 13}, {"t1", 14}}));
  Purchase(1, "t2");
  // The reply says id 12 but removes the entry with id 14: entries are matched by token alone.
  Purchase(1, "t1");
  EXPECT_TRUE(Pending().empty());
  // Block padding always adds at least one byte, so even no text takes a full 16-byte block.
  EXPECT_EQ(std::filesystem::file_size(WriteToFile::PurchaseFilePath()), 16u) << "the empty text is one block";
}

TEST_F(PurchaseReplies, FileIsEncryptedUtf16WithTheSettingsKey) {
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"tok", 7}));
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"bad;tok", 8}));  // cannot be stored: left out
  // The semicolon and the comma are the file's own separators, so a token holding either is left
  // out, though the call still reports success.
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"x,y", 9}));
  // Decrypted here by hand instead of through the reader, so the format on disk is checked and not
  // just that writing and reading agree.
  std::ifstream in(WriteToFile::PurchaseFilePath(), std::ios::binary);
  std::vector<std::uint8_t> cipher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto plain = eng::crypto::Aes128CbcDecrypt(cipher, eng::text::EncodeUtf16Le(PrefsKeys::Password()),
                                             eng::text::EncodeUtf16Le(PrefsKeys::InitVectorKey()));
  // Checked first because the value is read right below.
  ASSERT_TRUE(plain.ok()) << plain.error();
  // Each entry is a semicolon, the token, a comma and the id.
  EXPECT_EQ(eng::text::DecodeUtf16Le(plain.value()), ";tok,7");
  EXPECT_EQ(Pending(), (std::vector<IAPTransaction>{{"tok", 7}}));
}

TEST_F(PurchaseReplies, MissingOrDamagedFileReadsEmpty) {
  EXPECT_TRUE(Pending().empty());
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read. Its 17 bytes are not a multiple of the 16-byte block, so it cannot be decrypted.
  std::ofstream(WriteToFile::PurchaseFilePath(), std::ios::binary) << "not a cipher text";
  EXPECT_TRUE(Pending().empty());
  Purchase(1, "t1");  // nothing to remove, nothing written
  // Still the 17 bytes written above: a reply that removes nothing does not rewrite the file.
  EXPECT_EQ(std::filesystem::file_size(WriteToFile::PurchaseFilePath()), 17u);
}

TEST_F(PurchaseReplies, SuccessCountsThePackStoresTheWalletAndUnlocksTheShop) {
  Open<UIcontrol>("menu/ui_control.json");
  auto* shop = Open<Shop>("shop/shop.json");
  // Each reply, whatever its status, gives the locked shop its input back.
  auto unlocks = [&](const Json& reply) {
    // Locked before each reply, so an interactable shop afterwards is due to the reply.
    shop->EnableControl(false);
    Reply("purchase", reply);
    return cbtest::At(world, "CanvasMenu/CanvasMainMenu/Shop")->GetComponent<eng::ui::CanvasGroup>()->interactable;
  };
  EXPECT_TRUE(unlocks(Json{{"purchaseId", 12}, {"gameData", {{"coin", 4294967297LL}, {"gem", 3}}}}));
  // Without gameData the pack is still counted, making 2, and the wallet keeps the coins of the
  // first reply. Those are 2^32 + 1, which would show as 1 if cut to 32 bits.
  EXPECT_TRUE(unlocks(Json{{"purchaseId", 12}}));
  EXPECT_EQ(PlayerPrefsManager::GetNumberIapPakage("12"), 2);
  ASSERT_TRUE(*NetwowkData::userGameData);
  EXPECT_EQ((*NetwowkData::userGameData)->coin, 4294967297LL);
  EXPECT_EQ(TextOf("CanvasMenu/CanvasMainMenu/TopBar/TxtUserCoins"), "4294967297");

  // A refused purchase unlocks the shop but adds nothing to the count.
  EXPECT_TRUE(unlocks(Json{{"status", 0}}));
  EXPECT_EQ(PlayerPrefsManager::GetNumberIapPakage("12"), 2);
}

// The purchase event comes after the shell shows the new wallet and before the
// shop takes input again; once the shop is destroyed the others still run.
TEST_F(PurchaseReplies, TheEventSeesTheNewWalletAndTheShopStillLocked) {
  using namespace DravonixSDK::Others;
  Open<UIcontrol>("menu/ui_control.json");
  auto* shop = Open<Shop>("shop/shop.json");
  constexpr const char* kShop = "CanvasMenu/CanvasMainMenu/Shop";
  struct Seen : EventListener<EventPurchase> {
    std::function<void()> seen;
    void OnEvent(EventPurchase) override { seen(); }
  } listener;
  std::vector<std::string> seen;
  listener.seen = [&] {
    // Looked up at each event instead of captured, because the shop is destroyed between the two
    // purchases.
    const Shop* live = Shop::shop.get();
    const char* input = !live                                                      ? "no shop"
                        : live->GetComponent<eng::ui::CanvasGroup>()->interactable ? "open"
                                                                                   : "locked";
    seen.push_back(TextOf("CanvasMenu/CanvasMainMenu/TopBar/TxtUserCoins") + " " + input);
  };
  EventManager::AddListener(&listener);
  const auto buy = [&](int coins) {
    Reply("purchase", Json{{"purchaseId", 12}, {"reward", "{}"}, {"gameData", {{"coin", coins}, {"gem", 3}}}});
  };
  shop->EnableControl(false);
  buy(40);
  // The listener saw the shop locked during the event, so the unlocking came after it.
  EXPECT_TRUE(cbtest::At(world, kShop)->GetComponent<eng::ui::CanvasGroup>()->interactable);
  world.Destroy(&shop->gameObject());
  world.Step(0.02f);
  buy(41);
  // The first event already shows 40 coins with the shop locked. The second shows 41, so the
  // wallet and the event do not depend on a shop.
  EXPECT_EQ(seen, (std::vector<std::string>{"40 locked", "41 no shop"}));
}

TEST_F(PurchaseReplies, ChestAndRefreshRepliesReachOnlyAnExistingShop) {
  auto* ui = Open<UIcontrol>("menu/ui_control.json");
  // A successful reply with the shop not yet opened must not touch the bonus display either.
  Reply("openchest", Json{{"gifts", "{}"}, {"chestId", 2}});
  EXPECT_EQ(ui->iShowBonus, 0) << "no shop: nothing at all";
  auto* shop = Open<Shop>("shop/shop.json");
  auto* input = cbtest::At(world, "CanvasMenu/CanvasMainMenu/Shop")->GetComponent<eng::ui::CanvasGroup>();
  shop->EnableControl(false);
  Reply("openchest", Json{{"gifts", "{\"gem\":1}"}, {"chestId", 2}});
  EXPECT_EQ(ui->iShowBonus, 1);
  EXPECT_TRUE(Shown("CanvasMenu/CanvasMainMenu/Shop/TapBonuses"));
  // One kind of gift in the reply gives one item in the panel.
  EXPECT_EQ(cbtest::ChildCountAt(world, "CanvasMenu/CanvasMainMenu/Shop/TapBonuses/ItemsUp"), 1) << "the gem";
  EXPECT_TRUE(input->interactable);
  for (const char* event : {"openchest", "refreshshop"}) {  // refused replies unlock the shop too
    SCOPED_TRACE(event);
    shop->EnableControl(false);
    Reply(event, Json{{"status", 0}});
    EXPECT_TRUE(input->interactable);
  }
}

}  // namespace

}  // namespace sc_shop_test
