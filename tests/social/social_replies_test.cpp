// The friend search takes the add-friend reply in its own start-up, before
// the store keeps the invited uid; a destroyed search tab takes none.
#include <algorithm>

#include "net/messages/sc_social.hpp"
#include "social/friend_menu_item.hpp"
#include "social/search_friends.hpp"
#include "tests/net/sc_fixture.hpp"
#include "tests/shop/reply_order_probe.hpp"

namespace social_replies_test {

namespace {

using sctest::Json;

struct SocialReplies : sctest::ReplyFixture {
  // A result row of `tab` whose add control was pressed for `uid`: its three
  // state children, the last (can add) shown.
  void PressedRow(SearchFriends& tab, const std::string& name, const std::string& uid) {
    eng::GameObject* row = world.CreateObject(name);
    row->AddComponent<FriendMenuItem>()->uid = uid;
    for (const char* state : {"Friend", "Sent", "Add"}) {
      eng::GameObject* child = world.CreateObject(state);
      child->transform().SetParent(&row->transform(), false);
      child->SetActive(std::string(state) == "Add");
    }
    tab.listRequestsObjs.emplace_back(row);
  }
  // "sent" once the row shows the request on its way, "" before.
  static std::string SentState(const SearchFriends* tab) {
    if (!tab) return "gone";
    for (const auto& row : tab->listRequestsObjs)
      if (row) return "";
    return "sent";
  }
};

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
  PressedRow(*first, "RowA1", "u-1");
  PressedRow(*second, "RowB1", "u-1");
  PressedRow(*first, "RowA2", "u-2");
  probe->Watch<OSNet::SCAddFriend>(OSNet::reaction_order::kFirst + 1, [&] {
    firstBetween = first->listRequestsObjs.size() == 1 ? "u-1" : first->listRequestsObjs.empty() ? "u-2" : "";
    secondBetween = second ? SentState(second.get()) : "gone";
    invitedBetween = invited(uid);
  });

  uid = "u-1";
  Reply("addfriend", Json{{"friendUid", "  u-1\t"}});
  EXPECT_EQ(firstBetween, "u-1") << "the uid arrives trimmed";
  EXPECT_EQ(secondBetween, "sent");
  EXPECT_TRUE(cbtest::At(world, "RowA1/Sent")->activeSelf());
  EXPECT_FALSE(cbtest::At(world, "RowA1/Add")->activeSelf());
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

}  // namespace social_replies_test
