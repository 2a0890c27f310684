// The friends screen of the shipped menu: the friend rows and their sorts,
// the search tab against the stand-in server, the request rows and badges,
// and the add-friend press handler.
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "social/friend_menu_item.hpp"
#include "social/friends.hpp"
#include "social/search_friends.hpp"
#include "tests/social/social_screen_fixture.hpp"

namespace friends_screen_test {

namespace {

using socialtest::Json;
using socialtest::kMenu;

// The test rows are addressed by full object paths, so renaming an object in the menu layout
// breaks lookups here even when the screen still works.
const std::string kFriends = kMenu + "/Friends";
const std::string kRows = kFriends + "/FriendPanel/ScrollView/ItemListParent";
const std::string kSearch = kFriends + "/AddFriendPanel";
// Search results and incoming requests are both drawn under this one parent, so a test must know
// which list it filled last.
const std::string kResults = kSearch + "/ScrollView/ItemListParent";

// Drives the real menu by pressing buttons and reading rows back. The ASSERT macros inside its
// void helpers return from the helper only, so after a failure in Open or Search the test body
// still runs on.
struct FriendsScreenTest : socialtest::SocialScreenFixture {
  void Open() {
    ASSERT_TRUE(Press(kMenu + "/PanelButtonDown/BottomBar/BtnTabFriend"));
    Step(0.1);
    ASSERT_TRUE(cbtest::ScreenShown(world, kFriends));
  }
  // Reads the rows in child order, so comparing the result with a list checks the number of rows
  // and their order together.
  std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    for (int i = 0; i < Rows(list); ++i) names.push_back(ChildText(list, i, "TxtName"));
    return names;
  }
  // The arrow is flipped by its vertical scale: -1 after a descending sort, 1 after an ascending
  // sort or a reset.
  float ArrowY(const std::string& button) {
    return cbtest::At(world, kFriends + "/FriendPanel/Header/" + button + "/Arrow")->transform().localScale().y;
  }
  // Falls back to a marker text when there is no description, so a missing rank shows up as a
  // failed comparison and not as a null dereference.
  std::string RankName(int level) {
    const auto* description = LocalizationManager::instance->GetLocalizedRankDescription(2, level);
    return description ? description->rank_name : "<none>";
  }
  // A scripted search reply of these users, asked for with `name`.
  void Search(const Json& users, const std::string& name = "driver") {
    // The user list travels as a string that itself holds JSON, hence dump() here and not a nested
    // array.
    server.Reply("search", "search", {{"status", 1}, {"userList", users.dump()}}, true);
    cbtest::At(world, kSearch + "/NameInput")->GetComponent<eng::ui::InputField>()->SetText(name);
    ASSERT_TRUE(Press(kSearch + "/BtnSearch"));
  }
  // Only the id, the name and the friend state vary between search users; the other fields are
  // filler that the tests do not compare.
  static Json User(const std::string& uid, const std::string& name, int isFriend = 0) {
    return {{"uId", uid},  {"name", name},         {"rank", 2},       {"score", 10}, {"combo", 5}, {"exp", 1},
            {"carNum", 3}, {"isFriend", isFriend}, {"avatarUrl", ""}, {"online", 1}};
  }
  // The lower edge of the list area relative to its anchor. It goes to -80 when seven rows are
  // listed and is 0 with six.
  float BottomOffset() { return cbtest::At(world, kResults)->GetComponent<eng::ui::RectTransform>()->offsetMin().y; }
};

TEST_F(FriendsScreenTest, TheFirstPressOfAColumnSortsDescendingAndTheSecondAscending) {
  // The list is decoded before the screen opens, so the rows are there on the first showing. The
  // values give each column its own order; no two sort buttons can pass by sharing one key.
  MenuData::_menuData->DecodeFriendsList(rec::Text(
      Json::array({
                      {{"uId", "a"}, {"name", "bravo"}, {"rank", 2}, {"score", 30}, {"combo", 7}, {"state", 1}},
                      {{"uId", "b"}, {"name", "Alpha"}, {"rank", 5}, {"score", 10}, {"combo", 9}, {"state", 0}},
                      {{"uId", "c"}, {"name", "charlie"}, {"rank", 1}, {"score", 20}, {"combo", 8}, {"state", 2}},
                  })
          .dump()));
  Open();
  // Online first (state 2 counts as online), each group in server order; names upper-cased.
  EXPECT_EQ(Names(kRows), (std::vector<std::string>{"BRAVO", "CHARLIE", "ALPHA"}));
  EXPECT_TRUE(ChildShown(kRows, 1, "ImgOffline")) << "state 2 shows the offline mark";
  EXPECT_FALSE(ChildShown(kRows, 1, "ImgOnline"));
  EXPECT_TRUE(ChildShown(kRows, 0, "ImgOnline"));
  // Looks at whether the image component is enabled, since the row object itself stays active.
  // Index 1 is the second row, which is why the message calls it even.
  const auto background = [&](int i) {
    return Child(kRows, i)->gameObject().GetComponent<eng::ui::Image>()->enabled();
  };
  EXPECT_TRUE(background(0));
  EXPECT_FALSE(background(1)) << "even rows have no background";

  struct Case {
    const char* button;
    std::vector<std::string> descending, ascending;
  };
  // Solo follows combo and Team follows score. Combo is 9 for ALPHA, 8 for CHARLIE and 7 for
  // BRAVO, the descending Solo order; score is 30 for BRAVO, 20 for CHARLIE and 10 for ALPHA, the
  // descending Team order.
  const Case cases[] = {
      {"BtnSortName", {"CHARLIE", "BRAVO", "ALPHA"}, {"ALPHA", "BRAVO", "CHARLIE"}},
      {"BtnSortSolo", {"ALPHA", "CHARLIE", "BRAVO"}, {"BRAVO", "CHARLIE", "ALPHA"}},
      {"BtnSortTeam", {"BRAVO", "CHARLIE", "ALPHA"}, {"ALPHA", "CHARLIE", "BRAVO"}},
      {"BtnSortRank", {"ALPHA", "BRAVO", "CHARLIE"}, {"CHARLIE", "BRAVO", "ALPHA"}},
  };
  // The cases share one open screen. Each column is therefore first pressed after another was left
  // ascending, and must still start descending.
  for (const Case& c : cases) {
    ASSERT_TRUE(Press(kFriends + "/FriendPanel/Header/" + c.button));
    EXPECT_EQ(Names(kRows), c.descending) << c.button;
    EXPECT_EQ(ArrowY(c.button), -1) << c.button;
    ASSERT_TRUE(Press(kFriends + "/FriendPanel/Header/" + c.button));
    EXPECT_EQ(Names(kRows), c.ascending) << c.button;
    EXPECT_EQ(ArrowY(c.button), 1) << c.button;
  }
  // The last sort put CHARLIE on top, though it came third from the server. It is numbered 1, so
  // the number follows the shown position.
  EXPECT_EQ(ChildText(kRows, 0, "TxtOrder"), "1");
  // Showing the friends tab again resets every direction and arrow.
  ASSERT_TRUE(Press(kFriends + "/FriendPanel/Header/BtnSortName"));
  // The press before left the name column descending with its arrow at -1, so the checks below see
  // a real reset.
  ASSERT_TRUE(Press(kFriends + "/Tabs/BtnFriend"));
  EXPECT_EQ(ArrowY("BtnSortName"), 1);
  EXPECT_EQ(Names(kRows), (std::vector<std::string>{"BRAVO", "CHARLIE", "ALPHA"}));
}

TEST_F(FriendsScreenTest, NamesCompareInOneEnglishCulture) {
  // A plain byte comparison would put "Banana" first, because capital letters have lower codes.
  // Case must only decide between names that are otherwise equal.
  EXPECT_LT(CompareNames("apple", "Banana"), 0);
  EXPECT_LT(CompareNames("ab", "AB"), 0) << "lower case first on a tie";
  EXPECT_GT(CompareNames("abc", "ab"), 0);
  EXPECT_EQ(CompareNames("Zed", "Zed"), 0);
}

TEST_F(FriendsScreenTest, SearchRowsLeaveTheOwnEntryOutKeepTheGapAndSizeTheArea) {
  Open();
  ASSERT_TRUE(Press(kFriends + "/Tabs/BtnAddFriend"));
  // The own entry sits second, between two others, so that leaving it out makes a visible gap in
  // the numbering. With the five users added below, the reply has eight entries and seven rows.
  Json users = Json::array({User("u-1", "Driver One", 1), User(uid, "Me"), User("u-2", "driver two", 2)});
  for (int i = 3; i <= 7; ++i) users.push_back(User("u-" + std::to_string(i), "Driver " + std::to_string(i)));
  Search(users, "  driver ");
  ASSERT_TRUE(RunUntil([&] { return Rows(kResults) == 7; }));
  // The spaces typed around the name are gone from the request.
  EXPECT_EQ(Sent("search"), (std::vector<Json>{{{"uid", uid}, {"name", "driver"}}}));
  EXPECT_EQ(Names(kResults).front(), "DRIVER ONE");
  EXPECT_EQ(ChildText(kResults, 0, "TxtOrder"), "1");
  EXPECT_EQ(ChildText(kResults, 1, "TxtOrder"), "3") << "the own entry keeps its number";
  // isFriend 1: already a friend; 2: on its way; else: can be added.
  const auto state = [&](int i) {
    for (const char* s : {"StateFriend", "StateSent", "StateAdd"})
      if (ChildShown(kResults, i, s)) return std::string(s);
    return std::string("none");
  };
  EXPECT_EQ(state(0), "StateFriend");
  EXPECT_EQ(state(1), "StateSent");
  EXPECT_EQ(state(2), "StateAdd");
  EXPECT_EQ(BottomOffset(), -80);
  EXPECT_TRUE(cbtest::At(world, kResults)->GetComponent<eng::ui::VerticalLayoutGroup>()->childForceExpandHeight);

  // A second press within 2 s is refused; after it, searching works again.
  EXPECT_FALSE(Press(kSearch + "/BtnSearch"));
  // Steps past the 2 s wait; without it the next press would be refused and Search would fail.
  Step(2.1);
  // Index 7 is u-7, counting the own entry. Seven entries remain, which makes six rows.
  users.erase(users.begin() + 7);
  Search(users);
  ASSERT_TRUE(RunUntil([&] { return Rows(kResults) == 6; }));
  EXPECT_EQ(BottomOffset(), 0);

  Step(2.1);
  // Seven, then an empty reply: the list empties and the area keeps its size.
  users.push_back(User("u-8", "Driver 8"));
  // Going back to seven rows puts the offset at -80 first. From six rows it would be 0, and the
  // last check could not tell a kept size from a reset one.
  Search(users);
  ASSERT_TRUE(RunUntil([&] { return Rows(kResults) == 7; }));
  Step(2.1);
  Search(Json::array());
  // Four requests: the first search and the three after it. The refused press added none. Waiting
  // on the request, then stepping a little, leaves time for the reply.
  ASSERT_TRUE(RunUntil([&] { return Sent("search").size() == 4; }));
  Step(0.2);
  EXPECT_EQ(Rows(kResults), 0);
  EXPECT_EQ(BottomOffset(), -80);
}

TEST_F(FriendsScreenTest, RequestRowsKeepTheirNamesAndLeaveAtOnceWhenAnswered) {
  cbtest::AddScreen(world, "social/new_friend_request.json");  // the menu's counter, beside the shell
  // Requests use the keys userName and uID, where friend and search entries use name and uId.
  MenuData::_menuData->DecodeRequestedAddFriendList(
      rec::Text(Json::array({
                                {{"userName", "Quiet kid"}, {"uID", "r-1"}, {"rank", 0}, {"combo", 4}},
                                {{"userName", "loud Guy"}, {"uID", "r-2"}, {"rank", 3}, {"combo", 1}},
                                {{"userName", "Third"}, {"uID", "r-3"}, {"rank", 2}, {"combo", 0}},
                            })
                    .dump()));
  Open();
  EXPECT_TRUE(Shown(kFriends + "/Tabs/BtnAddFriend/ImgHadRequestedStatus"));
  ASSERT_TRUE(Press(kFriends + "/Tabs/BtnAddFriend"));
  ASSERT_EQ(Rows(kResults), 3);
  // Unlike friend and search rows, request names keep the case they were sent in.
  EXPECT_EQ(Names(kResults), (std::vector<std::string>{"Quiet kid", "loud Guy", "Third"}));
  EXPECT_EQ(ChildText(kResults, 0, "TxtRank"), RankName(1)) << "rank 0 shows level 1";
  EXPECT_EQ(ChildText(kResults, 0, "TxtCombo"), "4");

  eng::Transform* row = Child(kResults, 1);
  ASSERT_TRUE(row->Find("Actions/BtnAccept")->gameObject().GetComponent<eng::ui::Button>()->Press());
  // The request leaves at once, before the server answers.
  EXPECT_EQ(Rows(kResults), 2);
  // The stored list, the separate notice and the tab badge must all drop to two together with the
  // rows.
  EXPECT_EQ(MenuData::_menuData->listRequestedAddFriends->size(), 2u);
  EXPECT_EQ(Text("CanvasMenu/NewFriendRequest/ImgRequestNotice/TxtRequest"), "2");
  EXPECT_EQ(Text(kMenu + "/PanelButtonDown/BottomBar/BtnTabFriend/NotiFriendRequest/ImgNotice/TxtNumber"), "2");
  EXPECT_TRUE(Shown(kMenu + "/PanelButtonDown/BottomBar/BtnTabFriend/NotiFriendRequest/ImgNotice"));
  // Row 1 is looked up afresh: with "loud Guy" gone, that index now belongs to "Third", so the
  // denial carries r-3. Type 1 accepts and type 2 denies.
  ASSERT_TRUE(Child(kResults, 1)->Find("Actions/BtnDeny")->gameObject().GetComponent<eng::ui::Button>()->Press());
  EXPECT_EQ((std::vector<Json>{{{"uid", uid}, {"inviteUID", "r-2"}, {"type", 1}},
                               {{"uid", uid}, {"inviteUID", "r-3"}, {"type", 2}}}),
            Sent("acceptfriend"));
  EXPECT_EQ(Text("CanvasMenu/NewFriendRequest/ImgRequestNotice/TxtRequest"), "1");
}

// The press handler sends from the signed-in user, whatever its first
// child's text says, to the user its second child names.
TEST_F(FriendsScreenTest, TheAddFriendPressHandlerSendsFromTheSignedInUser) {
  // Builds by hand the tree the handler walks: Sent is the fourth child of Row, Holder the fifth,
  // and the pressed object sits inside Holder. The order of creation sets the child positions.
  eng::GameObject* row = world.CreateObject("Row");
  for (const char* name : {"A", "B", "C", "Sent"}) world.CreateObject(name)->transform().SetParent(&row->transform());
  // Starts hidden, so that seeing it later is the handler's doing.
  cbtest::At(world, "Row/Sent")->SetActive(false);
  eng::GameObject* holder = world.CreateObject("Holder");
  holder->transform().SetParent(&row->transform());
  eng::GameObject* press = world.CreateObject("Press");
  press->transform().SetParent(&holder->transform());
  // Sender must be created first to be the first child; it carries a foreign id on purpose, to
  // show that it is not used.
  for (const auto& [name, value] : {std::pair{"Sender", "u-someone-else"}, std::pair{"Addressee", "u-friend"}}) {
    eng::GameObject* label = world.CreateObject(name);
    label->transform().SetParent(&press->transform());
    label->AddComponent<eng::ui::Text>()->SetText(value);
  }
  eng::ui::PointerEventData pointer;
  press->AddComponent<AddFrButton>()->OnPointerDown(pointer);
  EXPECT_EQ(Sent("addfriend"), (std::vector<Json>{{{"uid", uid}, {"friendUId", "u-friend"}}}));
  // The swap from button to sent mark is checked right after the press, with no step in between,
  // so it cannot wait for a reply.
  EXPECT_TRUE(Shown("Row/Sent"));
  EXPECT_FALSE(Shown("Row/Holder"));
}

}  // namespace

}  // namespace friends_screen_test
