// Users meet on the stand-in game server: whole signed-in clients search one
// another, send friend requests, accept one and deny another, each reading
// its friends screen by path.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/localization_manager.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "social/friends/friends.hpp"
#include "social/rank_language.hpp"
#include "tests/support/match_kit.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_accounts.hpp"

namespace friends_road_test {

namespace {

using cbtest::MatchKit;

// The limit of a wait, not a pause: each wait goes on as soon as its condition holds.
constexpr double kSeconds = 30;
// The paths below are built from one another when the program starts, in the order they stand
// here, so a path must come after the one it extends.
const std::string kMenu = "CanvasMenu/CanvasMainMenu";
const std::string kFriends = kMenu + "/Friends";
const std::string kRows = kFriends + "/FriendPanel/ScrollView/ItemListParent";
const std::string kSearch = kFriends + "/AddFriendPanel";
const std::string kResults = kSearch + "/ScrollView/ItemListParent";

std::string StandInName(MatchKit& kit, int i) { return cbtest::StandInNameOf(kit.Uid(i)); }
// Search results and friend rows show names in capitals, request rows as received, so a lookup in
// the first two passes its name through here. The unsigned char matters: toupper is undefined for
// negative values.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// A failed ASSERT leaves only this helper, and the caller carries on with its next step. A button
// that is found but refuses the press fails too.
void Press(eng::World& world, const std::string& path) {
  eng::GameObject* object = cbtest::At(world, path);
  ASSERT_TRUE(object && object->GetComponent<eng::ui::Button>()) << path;
  ASSERT_TRUE(object->GetComponent<eng::ui::Button>()->Press()) << path;
}

// Presses the button at `path` under `row` (rows of a list share their name).
void PressIn(eng::Transform* row, const std::string& path) {
  ASSERT_TRUE(row);
  eng::Transform* found = row->Find(path);
  ASSERT_TRUE(found && found->gameObject().GetComponent<eng::ui::Button>()) << path;
  ASSERT_TRUE(found->gameObject().GetComponent<eng::ui::Button>()->Press()) << path;
}

// The row of `list` whose name is `name`, or null.
eng::Transform* RowNamed(eng::World& world, const std::string& list, const std::string& name) {
  // Looks at direct children only, skips those without a name text and returns the first match.
  // The comparison is exact, so the caller must pass the name in the case that the list shows.
  eng::GameObject* parent = cbtest::At(world, list);
  if (!parent) return nullptr;
  for (eng::Transform* row : parent->transform().children())
    if (eng::Transform* text = row->Find("TxtName"))
      if (text->gameObject().GetComponent<eng::ui::Text>()->text() == name) return row;
  return nullptr;
}

// Which of a search row's state children shows.
std::string StateOf(eng::Transform* row) {
  // A missing row gives a text that equals no state, so a wait can keep polling while the list is
  // rebuilt. A row that is passed in must be a search row, because its state children are used
  // without a null check.
  if (!row) return "no row";
  for (const char* state : {"StateFriend", "StateSent", "StateAdd"})
    if (row->Find(state)->gameObject().activeSelf()) return state;
  return "none";
}

int Requests(eng::World&) {
  const auto& requests = MenuData::_menuData->listRequestedAddFriends;
  // -1 tells a list that has not arrived from an empty one, which gives 0.
  return requests ? static_cast<int>(requests->size()) : -1;
}

// Clients 0, 1 and 2 are the A, B and C of the test's comments. GoogleTest builds the fixture anew
// for each test, so no friendship or request carries over to another one.
struct FriendsRoad : ::testing::Test {
  MatchKit kit{{{"friends-road-a", 1}, {"friends-road-b", 2}, {"friends-road-c", 3}}};

  void OpenFriends(int i) {
    kit.On(i, [](eng::World& w) { Press(w, kMenu + "/PanelButtonDown/BottomBar/BtnTabFriend"); });
    // Lets some frames pass before the next press on the screen that was just opened.
    kit.RunFor(0.15);
  }
  // Client i searches client `other`'s name and asks to be friends.
  void SendRequest(int i, int other) {
    // Needs the friends screen of client i open and its search button unlocked. It returns only
    // when the row shows the request as sent, so the caller may check the sent messages straight
    // away.
    const std::string name = StandInName(kit, other);
    kit.On(i, [&](eng::World& w) {
      Press(w, kFriends + "/Tabs/BtnAddFriend");
      cbtest::At(w, kSearch + "/NameInput")->GetComponent<eng::ui::InputField>()->SetText(name);
      Press(w, kSearch + "/BtnSearch");
    });
    ASSERT_TRUE(kit.RunUntil(
        [&] { return kit.Get<bool>(i, [&](eng::World& w) { return RowNamed(w, kResults, Upper(name)) != nullptr; }); },
        kSeconds));
    kit.On(i, [&](eng::World& w) {
      eng::Transform* row = RowNamed(w, kResults, Upper(name));
      EXPECT_EQ(StateOf(row), "StateAdd");
      PressIn(row, "StateAdd/BtnAdd");
      // No frame runs between the press and this check, so a row that changed on the press alone
      // would fail here.
      EXPECT_EQ(StateOf(row), "StateAdd") << "until the server confirms";
    });
    ASSERT_TRUE(kit.RunUntil(
        [&] {
          // The row is looked up again on every poll instead of being kept, so the wait also holds
          // if the list replaces its rows.
          return kit.Get<std::string>(i, [&](eng::World& w) { return StateOf(RowNamed(w, kResults, Upper(name))); }) ==
                 "StateSent";
        },
        kSeconds));
  }
};

TEST_F(FriendsRoad, TwoUsersBecomeFriendsThroughSearchRequestAndAccept) {
  ASSERT_TRUE(kit.SignInAll());
  const std::string nameA = StandInName(kit, 0);
  // B starts with the standing request and has its friends screen open.
  ASSERT_TRUE(kit.RunUntil([&] { return kit.Get<int>(1, Requests) == 1; }, kSeconds));
  // B's screen opens before A and C send anything, so the later checks see it follow new requests
  // without being reopened.
  OpenFriends(1);
  EXPECT_TRUE(kit.Get<bool>(
      1, [](eng::World& w) { return cbtest::ActiveAt(w, kFriends + "/Tabs/BtnAddFriend/ImgHadRequestedStatus"); }));

  // A's search for every player leaves A out.
  OpenFriends(0);
  kit.On(0, [](eng::World& w) {
    Press(w, kFriends + "/Tabs/BtnAddFriend");
    cbtest::At(w, kSearch + "/NameInput")->GetComponent<eng::ui::InputField>()->SetText("player");
    Press(w, kSearch + "/BtnSearch");
  });
  // Three clients are signed in and the searcher is left out, which gives 2 rows. The count alone
  // would also fit a list with A in it and C missing, hence the checks by name below.
  ASSERT_TRUE(kit.RunUntil(
      [&] { return kit.Get<int>(0, [](eng::World& w) { return cbtest::ChildCountAt(w, kResults); }) == 2; }, kSeconds));
  kit.On(0, [&](eng::World& w) {
    EXPECT_EQ(RowNamed(w, kResults, Upper(nameA)), nullptr);
    EXPECT_TRUE(RowNamed(w, kResults, Upper(StandInName(kit, 1))));
    EXPECT_TRUE(RowNamed(w, kResults, Upper(StandInName(kit, 2))));
  });
  kit.RunFor(2.5);  // the search button unlocks after 2 s

  SendRequest(0, 1);
  // C has not searched yet, so unlike A it needs no pause before its first search.
  OpenFriends(2);
  SendRequest(2, 1);
  EXPECT_EQ(kit.SentBy(0, "addfriend"),
            (std::vector<nlohmann::ordered_json>{{{"uid", kit.Uid(0)}, {"friendUId", kit.Uid(1)}}}));
  // B hears both requests: three wait.
  ASSERT_TRUE(kit.RunUntil([&] { return kit.Get<int>(1, Requests) == 3; }, kSeconds));
  kit.On(1, [&](eng::World& w) {
    EXPECT_TRUE(cbtest::ActiveAt(w, kFriends + "/Tabs/BtnAddFriend/ImgHadRequestedStatus"));
    EXPECT_EQ(
        cbtest::TextAt(w, kMenu + "/PanelButtonDown/BottomBar/BtnTabFriend/NotiFriendRequest/ImgNotice/TxtNumber"),
        "3");
    Press(w, kFriends + "/Tabs/BtnAddFriend");
    // Waiting requests fill the same parent as search results, so the add tab must be pressed
    // first for the rows to be requests.
    EXPECT_EQ(cbtest::ChildCountAt(w, kResults), 3);
    // Request rows show names as received.
    eng::Transform* rowA = RowNamed(w, kResults, nameA);
    ASSERT_TRUE(rowA);
    PressIn(rowA, "Actions/BtnAccept");
    // Still inside the same call, before any answer can be handled: the data, the rows and the
    // notice all have to go from 3 to 2 on the press itself.
    EXPECT_EQ(Requests(w), 2) << "the request leaves at once";
    EXPECT_EQ(cbtest::ChildCountAt(w, kResults), 2);
    EXPECT_EQ(cbtest::TextAt(w, "CanvasMenu/NewFriendRequest/ImgRequestNotice/TxtRequest"), "2");
  });
  // B's list shows A last in its online group, at rank level 1; A's pushed list shows B.
  const auto friendNames = [&](int i) {
    // Copies the names out of the client. While its friends object does not exist the list is
    // empty, which keeps the wait below polling.
    return kit.Get<std::vector<std::string>>(i, [](eng::World&) {
      std::vector<std::string> names;
      if (Friends* friends = Friends::_friends.get())
        for (const auto& f : friends->listFriend) names.emplace_back(rec::TextView(f.name));
      return names;
    });
  };
  // Each side starts with two friends and gains one. Both are awaited, since B's list grows by its
  // own accept and A's only by what the server pushes.
  const bool listed = kit.RunUntil([&] { return friendNames(1).size() == 3 && friendNames(0).size() == 3; }, kSeconds);
  ASSERT_TRUE(listed);
  EXPECT_EQ(friendNames(1), (std::vector<std::string>{"Rhino Rider", nameA, "Ice Queen"}));
  EXPECT_EQ(friendNames(0)[1], StandInName(kit, 1));
  kit.On(1, [&](eng::World& w) {
    Press(w, kFriends + "/Tabs/BtnFriend");
    eng::Transform* rowA = RowNamed(w, kRows, Upper(nameA));
    ASSERT_TRUE(rowA);
    // The same place as in the data above, index 1 of three, so the rows follow the order of the
    // list.
    EXPECT_EQ(rowA->GetSiblingIndex(), 1);
    const auto language = RankLanguageId();
    ASSERT_TRUE(language);
    // The expected text comes from the client's own language data, so the check does not depend on
    // which language is active.
    const auto* level1 = LocalizationManager::instance->GetLocalizedRankDescription(*language, 1);
    ASSERT_TRUE(level1);
    EXPECT_EQ(rowA->Find("TxtRank")->gameObject().GetComponent<eng::ui::Text>()->text(), level1->rank_name);
  });

  // B denies C: the request leaves both sides, and C may ask again.
  kit.On(1, [&](eng::World& w) {
    // The friend tab was opened last, so the requests have to be brought back before C's row can
    // be found.
    Press(w, kFriends + "/Tabs/BtnAddFriend");
    eng::Transform* rowC = RowNamed(w, kResults, StandInName(kit, 2));
    ASSERT_TRUE(rowC);
    PressIn(rowC, "Actions/BtnDeny");
    // Of the three requests A's was accepted and C's is denied, which leaves the standing one.
    EXPECT_EQ(Requests(w), 1);
  });
  const auto invited = [&](int i, int other) {
    return kit.Get<bool>(i, [&](eng::World&) { return MenuData::_menuData->CheckInvitedFriend(kit.Uid(other)); });
  };
  // Checked before any frame runs after the denial. It proves that C did hold the invitation,
  // without which the wait below would pass at once and show nothing.
  EXPECT_TRUE(invited(2, 1));
  ASSERT_TRUE(kit.RunUntil([&] { return !invited(2, 1); }, kSeconds));
  // Both answers use the same message, in the order of the presses: type 1 for the accept, type 2
  // for the denial.
  EXPECT_EQ(kit.SentBy(1, "acceptfriend"),
            (std::vector<nlohmann::ordered_json>{{{"uid", kit.Uid(1)}, {"inviteUID", kit.Uid(0)}, {"type", 1}},
                                                 {{"uid", kit.Uid(1)}, {"inviteUID", kit.Uid(2)}, {"type", 2}}}));
  // C has searched once by now, so its button may still be locked for the 2 s.
  kit.RunFor(2.5);
  // Repeating the request is itself the proof: it expects the row to offer adding again, which
  // fails if C still counts B as invited.
  SendRequest(2, 1);
}

}  // namespace

}  // namespace friends_road_test
