// The purchase replies and the pending-purchase file: a token leaves the file
// only on the server's success reply; the file is one AES-128-CBC encrypted
// UTF-16LE text under the settings' key and IV.
#include <fstream>
#include <iterator>

#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "engine/crypto/aes.hpp"
#include "engine/text/utf.hpp"
#include "menu/ui_control.hpp"
#include "shop/shop.hpp"
#include "common/write_to_file.hpp"
#include "tests/net/sc_fixture.hpp"

namespace {

using sctest::Json;

struct PurchaseReplies : sctest::ReplyFixture {
  void Purchase(int status, const std::string& token, int purchaseId = 12) {
    Reply("purchase", Json{{"purchaseId", purchaseId}, {"reward", "{}"}, {"purchaseType", 1}, {"token", token},
                           {"status", status}});
  }
  std::vector<IAPTransaction> Pending() { return WriteToFile::ReadFilePurchase(); }
};

TEST_F(PurchaseReplies, TokenLeavesTheFileOnlyOnSuccessFirstMatchOnly) {
  ASSERT_TRUE(WriteToFile::WriteFilePurchase({{"t1", 12}, {"t2", 13}, {"t1", 14}}));

  Purchase(0, "t1");  // refused: kept for the next attempt
  EXPECT_EQ(Pending(), (std::vector<IAPTransaction>{{"t1", 12}, {"t2", 13}, {"t1", 14}}));
  Purchase(1, "");    // no token: untouched
  Purchase(1, "zz");  // unknown token: untouched
  EXPECT_EQ(Pending().size(), 3u);

  Purchase(1, "t1");
  EXPECT_EQ(Pending(), (std::vector<IAPTransaction>{{"t2", 13}, {"t1", 14}}));
  Purchase(1, "t2");
  Purchase(1, "t1");
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(std::filesystem::file_size(WriteToFile::PurchaseFilePath()), 16u) << "the empty text is one block";
}

TEST_F(PurchaseReplies, FileIsEncryptedUtf16WithTheSettingsKey) {
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"tok", 7}));
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"bad;tok", 8}));  // cannot be stored: left out
  ASSERT_TRUE(WriteToFile::AddFilePurchase({"x,y", 9}));
  std::ifstream in(WriteToFile::PurchaseFilePath(), std::ios::binary);
  std::vector<std::uint8_t> cipher((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto plain = eng::crypto::Aes128CbcDecrypt(cipher, eng::text::EncodeUtf16Le(PrefsKeys::Password()),
                                             eng::text::EncodeUtf16Le(PrefsKeys::InitVectorKey()));
  ASSERT_TRUE(plain.ok()) << plain.error();
  EXPECT_EQ(eng::text::DecodeUtf16Le(plain.value()), ";tok,7");
  EXPECT_EQ(Pending(), (std::vector<IAPTransaction>{{"tok", 7}}));
}

TEST_F(PurchaseReplies, MissingOrDamagedFileReadsEmpty) {
  EXPECT_TRUE(Pending().empty());
  std::ofstream(WriteToFile::PurchaseFilePath(), std::ios::binary) << "not a cipher text";
  EXPECT_TRUE(Pending().empty());
  Purchase(1, "t1");  // nothing to remove, nothing written
  EXPECT_EQ(std::filesystem::file_size(WriteToFile::PurchaseFilePath()), 17u);
}

TEST_F(PurchaseReplies, SuccessCountsThePackStoresTheWalletAndUnlocksTheShop) {
  auto* ui = Add<UIcontrol>("UIcontrol");
  auto* shop = Add<Shop>("Shop");
  Reply("purchase", Json{{"purchaseId", 12}, {"gameData", {{"coin", 4294967297LL}, {"gem", 3}}}});
  Reply("purchase", Json{{"purchaseId", 12}});
  EXPECT_EQ(PlayerPrefsManager::GetNumberIapPakage("12"), 2);
  ASSERT_TRUE(*NetwowkData::userGameData);
  EXPECT_EQ((*NetwowkData::userGameData)->coin, 4294967297LL);
  EXPECT_EQ(ui->txtUserCoins, "4294967297");
  EXPECT_EQ(shop->enableControlCalls, 2);

  Reply("purchase", Json{{"status", 0}});
  EXPECT_EQ(PlayerPrefsManager::GetNumberIapPakage("12"), 2);
  EXPECT_EQ(shop->enableControlCalls, 3);
}

TEST_F(PurchaseReplies, ChestAndRefreshRepliesReachOnlyAnExistingShop) {
  auto* ui = Add<UIcontrol>("UIcontrol");
  Reply("openchest", Json{{"gifts", "{}"}, {"chestId", 2}});
  EXPECT_EQ(ui->iShowBonus, 0) << "no shop: nothing at all";
  auto* shop = Add<Shop>("Shop");
  Reply("openchest", Json{{"gifts", "{\"gem\":1}"}, {"chestId", 2}});
  EXPECT_EQ(ui->iShowBonus, 1);
  EXPECT_EQ(shop->chestId, 2);
  Reply("openchest", Json{{"status", 0}});
  Reply("refreshshop", Json{{"status", 0}});
  EXPECT_EQ(shop->enableControlCalls, 3);
}

}  // namespace
