// The social replies that reach a screen or, without it, the menu store.
#include "social/friends.hpp"
#include "tests/net/sc_fixture.hpp"

namespace sc_social_test {

namespace {

using sctest::Json;

struct SocialReplies : sctest::ReplyFixture {};

// An accepted friend joins the shown friends screen or, without one, the
// store: never both (each puts it in the store's list once). A destroyed
// screen drops out of the reply and the store's step still runs.
TEST_F(SocialReplies, AnAcceptedFriendGoesToTheShownScreenOrElseToTheStore) {
  MenuDataStore& store = LiveStore();
  auto* friends = Open<Friends>("social/friends.json");
  world.Step(0.02f);
  const auto accept = [&](const std::string& uid) {
    Reply("acceptfriend",
          Json{{"type", 1}, {"uId", "u-other"}, {"friend", Json{{"uId", uid}, {"name", uid}, {"state", 1}}.dump()}});
    std::vector<std::string> online;
    for (const auto& user : store.listFriendsOnline.value_or(std::vector<RovarkGenericInfor::UserInfor>{}))
      online.emplace_back(rec::TextView(user.uid));
    return online;
  };
  EXPECT_EQ(accept("f-1"), (std::vector<std::string>{"f-1"}));
  EXPECT_EQ(friends->listFriend.size(), 1u) << "the shown screen took it";
  friends->gameObject().SetActive(false);
  EXPECT_EQ(accept("f-2"), (std::vector<std::string>{"f-1", "f-2"})) << "hidden: the store";
  friends->gameObject().SetActive(true);
  world.Destroy(&friends->gameObject());
  world.Step(0.02f);
  EXPECT_EQ(accept("f-3"), (std::vector<std::string>{"f-1", "f-2", "f-3"})) << "destroyed: the store";
}

}  // namespace

}  // namespace sc_social_test
