// The shop takes the refreshed cars' reply in its own start-up, after the
// store has read the cars; a destroyed shop takes none.
#include "engine/ui/canvas.hpp"
#include "net/messages/sc_shop.hpp"
#include "shop/store/shop.hpp"
#include "tests/net/sc_fixture.hpp"
#include "tests/shop/reply_order_probe.hpp"

namespace shop_replies_test {

namespace {

using sctest::Json;

struct ShopReplies : sctest::ReplyFixture {
  // A shop whose input is the canvas group of an object of its own, so the
  // group outlives the shop.
  std::pair<Shop*, eng::ui::CanvasGroup*> LockedShop(const char* name) {
    auto* input = world.CreateObject(std::string(name) + "Input")->AddComponent<eng::ui::CanvasGroup>();
    Shop* shop = Add<Shop>(name);
    shop->controlGroup = input;
    shop->EnableControl(false);
    return {shop, input};
  }
};

TEST_F(ShopReplies, TheRefreshUnlocksEveryLiveShopOnceTheStoreHasTheCars) {
  MenuDataStore& store = LiveStore();
  auto [first, firstInput] = LockedShop("ShopA");
  auto [second, secondInput] = LockedShop("ShopB");
  // Between the store's step and the shops' (the store's key runs its own
  // step first).
  auto* probe = Add<cbtest::ReplyOrderProbe>("Probe");
  int refreshSeen = -1;
  bool lockedBetween = false;
  probe->Watch<OSNet::SCRefeshCarInShop>(OSNet::reaction_order::kStore,
                                         [&, firstInput = firstInput, secondInput = secondInput] {
                                           refreshSeen = store.curRefresh;
                                           lockedBetween = !firstInput->interactable && !secondInput->interactable;
                                         });

  Reply("refreshshop", Json{{"carList", "[]"}, {"refreshGem", 5}, {"maxRefresh", 3}, {"curRefresh", 1}});
  EXPECT_EQ(refreshSeen, 1) << "the store has read the reply";
  EXPECT_TRUE(lockedBetween) << "the shops are still locked then";
  EXPECT_TRUE(firstInput->interactable);
  EXPECT_TRUE(secondInput->interactable);

  world.Destroy(&second->gameObject());
  world.Step(0.02f);
  first->EnableControl(false);
  secondInput->interactable = false;
  Reply("refreshshop", Json{{"carList", "[]"}, {"refreshGem", 5}, {"maxRefresh", 3}, {"curRefresh", 2}});
  EXPECT_EQ(refreshSeen, 2);
  EXPECT_TRUE(lockedBetween);
  EXPECT_TRUE(firstInput->interactable);
  EXPECT_FALSE(secondInput->interactable) << "a destroyed shop takes no reply";
  EXPECT_EQ(probe->looks, 2);
}

}  // namespace

}  // namespace shop_replies_test
