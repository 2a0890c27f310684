// A whole client's store before and after a match: the menu made again after
// the match binds its store listener again, so the package prices still show
// and a purchase goes through to the game server.
#include <string>

#include <gtest/gtest.h>

#include "common/in_app_purchase.hpp"
#include "engine/ui/graphic.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace store_after_match_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using cbtest::SceneOf;
using Json = nlohmann::ordered_json;

constexpr const char* kGemsSku = "offer.gems";  // the stand-in's gem package

// The price the store shows for the gem package ("" while it cannot tell).
std::string Price(MatchKit& kit) {
  return kit.Get<std::string>(0, [](eng::World& w) {
    InAppPurchase* store = InAppPurchase::Instance.get();
    if (!store || !store->IsInitialized()) return std::string();
    auto* text = w.CreateObject("PriceProbe")->AddComponent<eng::ui::Text>();
    store->UpdateText(nullptr, nullptr, text, nullptr, kGemsSku, 0);
    std::string shown = text->text();
    w.Destroy(&text->gameObject());
    return shown;
  });
}

TEST(StoreAfterMatch, PricesShowAndAPurchaseGoesThroughAfterADemoMatch) {
  MatchKit kit({{"store-after-match-device", 1}});
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(kit.RunUntil([&] { return !Price(kit).empty(); }, kRoadSeconds));
  EXPECT_EQ(Price(kit), "0.99 $") << "before any match";

  kit.On(0, [](eng::World&) { Launcher::_launcher->StartDemoGame(); });
  ASSERT_TRUE(kit.RunUntil([&] { return SceneOf(kit, 0) == "GamePlayIO"; }, kRoadSeconds));
  kit.RunFor(2);
  kit.On(0, [](eng::World&) { GameManager::Instance->LeaveRoom(false); });
  ASSERT_TRUE(kit.RunUntil([&] { return SceneOf(kit, 0) == "Menu"; }, kRoadSeconds));
  ASSERT_TRUE(kit.RunUntil([&] { return !Price(kit).empty(); }, kRoadSeconds)) << "the new menu's store never binds";
  EXPECT_EQ(Price(kit), "0.99 $") << "after the match";

  kit.On(0, [](eng::World&) { InAppPurchase::Instance->BuyConsumable(kGemsSku); });
  ASSERT_TRUE(kit.RunUntil([&] { return !kit.SentBy(0, "purchase").empty(); }, kRoadSeconds))
      << "the purchase never reaches the server";
  const auto sent = kit.SentBy(0, "purchase");
  ASSERT_EQ(sent.size(), 1u);
  const std::string token = sent[0].value("token", "");
  EXPECT_TRUE(token.starts_with("tok")) << token;
  EXPECT_EQ(sent[0], (Json{{"uid", kit.Uid(0)}, {"packId", 1}, {"token", token}, {"device", 0}}));
}

}  // namespace

}  // namespace store_after_match_test
