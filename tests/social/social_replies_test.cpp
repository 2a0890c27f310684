// The friend search takes the add-friend reply in its own start-up, before
// the store keeps the invited uid; a destroyed search tab takes none.
#include <algorithm>

#include "net/messages/sc_social.hpp"
#include "social/friends.hpp"
#include "tests/net/sc_fixture.hpp"
#include "tests/shop/reply_order_probe.hpp"

namespace {

using sctest::Json;

struct SocialReplies : sctest::ReplyFixture {};

TEST_F(SocialReplies, AnAddedFriendReachesEveryLiveSearchTabBeforeTheStoreKeepsIt) {
  MenuDataStore& store = LiveStore();
  auto* first = Add<SearchFriends>("SearchA");
  eng::Ref<SearchFriends> second = Add<SearchFriends>("SearchB");
  const auto invited = [&](const std::string& uid) {
    return std::count(store.listInvitedFriends.begin(), store.listInvitedFriends.end(), uid);
  };
  // After the tabs, before the store.
  auto* probe = Add<cbtest::ReplyOrderProbe>("Probe");
  std::string firstBetween, secondBetween;
  long invitedBetween = -1;
  std::string uid;
  probe->Watch<OSNet::SCAddFriend>(OSNet::reaction_order::kFirst + 1, [&] {
    firstBetween = first->requestedUid;
    secondBetween = second ? second->requestedUid : "gone";
    invitedBetween = invited(uid);
  });

  uid = "u-1";
  Reply("addfriend", Json{{"friendUid", "  u-1\t"}});
  EXPECT_EQ(firstBetween, "u-1") << "the uid arrives trimmed";
  EXPECT_EQ(secondBetween, "u-1");
  EXPECT_EQ(invitedBetween, 0) << "the store keeps it after the tabs";
  EXPECT_EQ(invited("u-1"), 1);

  // The destroyed tab is not called at all (the memory check builds catch a
  // call on it).
  world.Destroy(&second->gameObject());
  world.Step(0.02f);
  uid = "u-2";
  Reply("addfriend", Json{{"friendUid", "u-2"}});
  EXPECT_EQ(firstBetween, "u-2");
  EXPECT_EQ(secondBetween, "gone");
  EXPECT_EQ(invitedBetween, 0);
  EXPECT_EQ(invited("u-2"), 1);
  EXPECT_EQ(probe->looks, 2);
}

}  // namespace
