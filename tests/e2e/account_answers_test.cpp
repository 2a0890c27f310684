// The stand-in game server's account answers as whole signed-in clients see
// them: the rename dialog, the gift-code panel, the leaderboards, the
// level-up popup and a team-room invitation reaching the invited friend.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "match/lobby/invited_rooms_list.hpp"
#include "menu/change_name_control.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_social.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "shop/giftcode_control.hpp"
#include "social/ranks/rank.hpp"
#include "tests/support/match_kit.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_accounts.hpp"

namespace account_answers_test {

namespace {

using cbtest::MatchKit;
using Json = nlohmann::json;

constexpr double kSeconds = 30;
constexpr const char* kTopBar = "CanvasMenu/CanvasMainMenu/TopBar/";

// The stand-in names a device's user "Player" and the first four digits of
// its user id.
std::string StandInName(MatchKit& kit, int i) { return cbtest::StandInNameOf(kit.Uid(i)); }

void Press(eng::World& world, const std::string& path) {
  eng::GameObject* object = cbtest::At(world, path);
  ASSERT_TRUE(object) << path;
  ASSERT_TRUE(object->GetComponent<eng::ui::Button>()->Press()) << path;
}

// Status and the decoded fields of the last reply of its kind on client i.
template <class Reply, class Out>
Out Last(MatchKit& kit, int i, const char* event, Out (*read)(const Reply&), Out none) {
  return kit.Get<Out>(i, [&](eng::World&) {
    auto* reply = dynamic_cast<Reply*>(OSNet::NetManager::Instance().Registered(event));
    return reply ? read(*reply) : none;
  });
}

struct RenameCase {
  const char* typed;
  bool taken;
  const char* failKey;  // "": accepted
};

// Client 0 takes a free name; client 1 is refused names that are held or not
// allowed, each with its failure text, then takes one; each new name shows in
// the header and in the other client's later friend list.
TEST(AccountAnswers, RenameTakesAFreeNameAndRefusesHeldOrBadOnes) {
  MatchKit kit({{"answers-rename-a", 1}, {"answers-rename-b", 2}});
  ASSERT_TRUE(kit.SignInAll());
  const auto rename = [&](int i, const std::string& typed) {
    kit.On(i, [](eng::World&) { UIcontrol::_uiControl->ButtonShowFormProfile(); });
    kit.RunFor(0.15);
    kit.On(i, [](eng::World& w) { Press(w, "CanvasMenu/CanvasMainMenu/TapProfile/BtnChangeName"); });
    kit.RunFor(0.1);
    kit.On(i, [&](eng::World& w) {
      ChangeNameControl* dialog = ChangeNameControl::changeNameControl_.get();
      ASSERT_TRUE(dialog);
      dialog->inputName->SetText(typed);
      Press(w, "CanvasMenu/ChangeName/ButtonContiue");
      EXPECT_FALSE(dialog->buttonClose->interactable()) << "sent, waiting";
    });
  };
  const auto answered = [&](int i) {
    return kit.Get<bool>(i, [](eng::World&) {
      const ChangeNameControl* dialog = ChangeNameControl::changeNameControl_.get();
      return dialog && dialog->buttonClose->interactable();
    });
  };
  const std::string failPanel = "CanvasMenu/CanvasMainMenu/TapProfile/PanelRenameFail";

  rename(0, "NewRacer");
  ASSERT_TRUE(kit.RunUntil([&] { return answered(0); }, kSeconds));
  kit.On(0, [](eng::World& w) { EXPECT_EQ(cbtest::TextAt(w, std::string(kTopBar) + "TxtUserName"), "NewRacer"); });

  const RenameCase cases[] = {
      {"newracer", true, "profile_changename_fail1"},            // client 0's, in any case
      {"NightRider", true, "profile_changename_fail1"},          // a ranked player's
      {"Racer<3>", false, "profile_changename_fail2"},           // a character names cannot hold
      {"TheAdmin", false, "profile_changename_fail2"},           // a reserved word
      {"SeventeenLetters1", false, "profile_changename_fail2"},  // too long: the same text
      {"Speedster", false, ""},
  };
  const auto header = [&] {
    return kit.Get<std::string>(1,
                                [](eng::World& w) { return cbtest::TextAt(w, std::string(kTopBar) + "TxtUserName"); });
  };
  const std::string before = header();
  std::string takenText, badText;
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    kit.On(1, [&](eng::World& w) { cbtest::At(w, failPanel)->SetActive(false); });
    rename(1, c.typed);
    ASSERT_TRUE(kit.RunUntil([&] { return answered(1); }, kSeconds));
    if (*c.failKey == '\0') {
      kit.On(1, [&](eng::World& w) {
        EXPECT_EQ(cbtest::TextAt(w, std::string(kTopBar) + "TxtUserName"), c.typed);
        EXPECT_EQ(*NetwowkData::userName, c.typed);
      });
      continue;
    }
    ASSERT_TRUE(kit.RunUntil(
        [&] { return kit.Get<bool>(1, [&](eng::World& w) { return cbtest::ActiveAt(w, failPanel); }); }, kSeconds));
    const std::string text =
        kit.Get<std::string>(1, [&](eng::World& w) { return cbtest::TextAt(w, failPanel + "/TxtRenameFail"); });
    EXPECT_FALSE(text.empty());
    std::string& same = c.taken ? takenText : badText;
    if (same.empty()) same = text;
    EXPECT_EQ(text, same) << "one text for each failure key";
    EXPECT_EQ(header(), before);
  }
  EXPECT_NE(takenText, badText);

  // A later reply names the users by their new names.
  kit.On(0, [&](eng::World&) { OSNet::CSTeamFriendList{*NetwowkData::uid, 0}.Send(); });
  const auto friendName = [&] {
    const std::string list = Last<OSNet::SCTeamFriendList, std::string>(
        kit, 0, "team_friendlist", [](const OSNet::SCTeamFriendList& m) { return rec::TextString(m.friendList); }, "");
    for (const Json& row : Json::parse(list.empty() ? "[]" : list))
      if (row.value("uid", "") == kit.Uid(1)) return row.value("name", "");
    return std::string();
  };
  ASSERT_TRUE(kit.RunUntil([&] { return !friendName().empty(); }, kSeconds));
  EXPECT_EQ(friendName(), "Speedster");
}

// Valid codes pay once (the header shows the wallet after each), a used, an
// expired and unknown codes are refused, and the fifth wrong code in a row
// blocks the account's codes.
TEST(AccountAnswers, GiftCodesPayOnceAndWrongOnesEndInABlock) {
  MatchKit kit({{"answers-gift", 1}});
  ASSERT_TRUE(kit.SignInAll());
  const std::string panel = "CanvasMenu/CanvasMainMenu/TapSetting/PanelGiftcode";
  kit.On(0, [](eng::World&) { UIcontrol::_uiControl->ButtonShowFormSetting(); });
  kit.RunFor(0.15);
  const auto wallet = [&] {
    return kit.Get<std::pair<std::int64_t, std::int64_t>>(0, [](eng::World&) {
      return std::pair{UIcontrol::_uiControl->UserCoins(), UIcontrol::_uiControl->UserGems()};
    });
  };
  const auto start = wallet();
  const auto result = [&] {
    return kit.Get<std::string>(0, [&](eng::World& w) {
      for (const char* shown : {"TxtResultOK", "TxtResultFailed", "TxtResultBlock"})
        if (cbtest::ActiveAt(w, panel + "/" + shown)) return std::string(shown);
      return std::string();
    });
  };
  const struct {
    const char* typed;
    const char* result;
    std::int64_t coins, gems;  // paid so far
  } cases[] = {
      {" welcome2024 ", "TxtResultOK", 1000, 50},    // blanks and case do not matter
      {"WELCOME2024", "TxtResultFailed", 1000, 50},  // used
      {"GEMDROP", "TxtResultOK", 1000, 170},
      {"SUMMER2023", "TxtResultFailed", 1000, 170},  // expired: the first wrong code
      {"NOSUCHCODE", "TxtResultFailed", 1000, 170},
      {"NOSUCHCODE", "TxtResultFailed", 1000, 170},
      {"NOSUCHCODE", "TxtResultFailed", 1000, 170},
      {"NOSUCHCODE", "TxtResultBlock", 1000, 170},  // the fifth
      {"SPEEDWEEK", "TxtResultBlock", 1000, 170},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    kit.On(0, [&](eng::World& w) {
      eng::GameObject* object = cbtest::At(w, panel);
      object->SetActive(false);
      object->SetActive(true);  // a fresh opening
      GiftcodeControl::giftcodeControl_->inputName->SetText(c.typed);
      Press(w, panel + "/BtnContinue");
    });
    ASSERT_TRUE(kit.RunUntil([&] { return !result().empty(); }, kSeconds));
    EXPECT_EQ(result(), c.result);
    const std::pair expected{start.first + c.coins, start.second + c.gems};
    EXPECT_TRUE(kit.RunUntil([&] { return wallet() == expected; }, kSeconds))
        << wallet().first << " coins, " << wallet().second << " gems";
  }
}

// Each board of the leaderboards reaches the screen with its rows and the
// player's own record; a board the server refuses leaves the last one.
TEST(AccountAnswers, LeaderboardsFillWithRowsAndTheOwnRecord) {
  MatchKit kit({{"answers-rank", 1}});
  ASSERT_TRUE(kit.SignInAll());
  kit.On(0, [](eng::World& w) { w.CreateObject("Rank")->AddComponent<Rank>(); });
  const std::string own = StandInName(kit, 0);
  const struct {
    int type, season, region;
    const char* rows;  // "currentRank" or "previousRank"
    std::size_t count;
    int position;  // 0: the own row's place in the board
    bool endDate;
  } boards[] = {
      {2, 1, 1, "currentRank", 30, 1342, true},  // global: the top 30, the player far below
      {2, 1, 2, "currentRank", 20, 0, true},     // local: the player among them
      {1, 1, 3, "currentRank", 4, 0, true},      // friends: three and the player
      {2, 2, 1, "previousRank", 25, 58, false},  // last season
  };
  // The cached board of a triple, empty while it has not arrived.
  const auto cached = [&](int type, int season, int region) {
    return kit.Get<Rank::Board>(0, [=](eng::World&) {
      const Rank* rank = Rank::_rank.get();
      return rank ? rank->boards[std::size_t(GetTypeRank(type, region, season))] : Rank::Board{};
    });
  };
  const auto span = [&](int type, int region) {
    return kit.Get<double>(0, [=](eng::World&) {
      Rank* rank = Rank::_rank.get();
      if (!rank) return 0.0;
      const eng::text::TimeSpan spans[2][2] = {{rank->freeGlobalCurrentDate, rank->freeFriendCurrentDate},
                                               {rank->teamGlobalCurrentDate, rank->teamLocalCurrentDate}};
      return spans[type == 2][region == 1 ? 0 : 1].TotalDays();
    });
  };
  for (const auto& b : boards) {
    SCOPED_TRACE(testing::Message() << b.type << b.season << b.region);
    kit.On(0, [&](eng::World&) { NetwowkData::instance_->RequestRanksInfor(b.type, b.season, b.region); });
    ASSERT_TRUE(kit.RunUntil([&] { return cached(b.type, b.season, b.region).rows.has_value(); }, kSeconds));
    const Rank::Board board = cached(b.type, b.season, b.region);
    const auto& rows = *board.rows;
    ASSERT_EQ(rows.size(), b.count);
    int ownRow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].position, int(i) + 1);
      if (i > 0) {
        EXPECT_LE(rows[i].score, rows[i - 1].score);
      }
      EXPECT_GE(rows[i].rank, 1);
      if (rows[i].username == own) ownRow = static_cast<int>(i) + 1;
    }
    ASSERT_TRUE(board.own);
    EXPECT_EQ(board.own->username, own);
    EXPECT_EQ(board.own->position, b.position ? b.position : ownRow);
    EXPECT_EQ(b.position == 0, ownRow > 0) << "the own row is listed only where the player ranks";
    if (b.endDate) {
      EXPECT_GT(span(b.type, b.region), 0) << "the season ends later";
    }
  }

  // No friends board of the last season: refused, the boards stay.
  kit.On(0, [](eng::World&) { NetwowkData::instance_->RequestRanksInfor(1, 2, 3); });
  const auto refused = [&] {
    return Last<OSNet::SCRank, bool>(
        kit, 0, "rank", [](const OSNet::SCRank& m) { return m.status == 0 && m.region == 3 && m.season == 2; }, false);
  };
  ASSERT_TRUE(kit.RunUntil(refused, kSeconds));
  EXPECT_EQ(cached(2, 2, 1).rows->size(), 25u);
  EXPECT_EQ(cached(1, 1, 3).rows->size(), 4u);

  // The season rewards: a row for each span of places in both modes.
  kit.On(0, [](eng::World&) { OSNet::CSRankReward{*NetwowkData::uid}.Send(); });
  const auto rewards = [&] {
    return kit.Get<std::string>(0, [](eng::World&) { return Rank::_rank->listRewards.value_or(""); });
  };
  ASSERT_TRUE(kit.RunUntil([&] { return !rewards().empty(); }, kSeconds));
  const Json table = Json::parse(rewards());
  ASSERT_EQ(table["ioMode"].size(), table["teamMode"].size());
  EXPECT_EQ(table["ioMode"].front()["minPosition"], 1);
  EXPECT_EQ(table["ioMode"].back()["maxPosition"], -1);
}

// The control channel's level rise shows the popup with the new level's
// gains; battle ends bring the next rise with the wallet the home asks for.
TEST(AccountAnswers, LevelUpPopupShowsTheGainsOfEachRise) {
  MatchKit kit({{"answers-level", 1}});
  ASSERT_TRUE(kit.SignInAll());
  const std::string popup = "CanvasMenu/PopupLevelUp";
  const auto shown = [&] { return kit.Get<bool>(0, [&](eng::World& w) { return cbtest::ActiveAt(w, popup); }); };
  const auto texts = [&] {
    return kit.Get<std::vector<std::string>>(0, [&](eng::World& w) {
      return std::vector<std::string>{cbtest::TextAt(w, popup + "/ScrollViewLevel/Viewport/Content/TxtPrevLevel"),
                                      cbtest::TextAt(w, popup + "/ScrollViewLevel/Viewport/Content/TxtCurLevel"),
                                      cbtest::TextAt(w, popup + "/PanelLevelUpInfor/TxtCoin"),
                                      cbtest::TextAt(w, std::string(kTopBar) + "TxtUserLevel")};
    });
  };
  ASSERT_FALSE(shown());

  EXPECT_EQ(kit.server().Post("scenario", {{"call", "levelup"}, {"levels", 1}})["sent"], 2);
  ASSERT_TRUE(kit.RunUntil(shown, kSeconds));
  EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "100<color=#1EF33C>(+20)</color>/3600s", "2"}));
  kit.On(0, [&](eng::World& w) { cbtest::At(w, popup)->SetActive(false); });

  // Level 2 needs 200 experience: five battles of 40.
  kit.On(0, [](eng::World&) {
    for (int battle = 0; battle < 5; ++battle)
      OSNet::CSEndBattle{*NetwowkData::uid, 1, 1, 120, 0, 0, 0, 0, 0, 2, 0, 90}.Send();
    OSNet::CSGameData{*NetwowkData::uid}.Send();
  });
  ASSERT_TRUE(kit.RunUntil(shown, kSeconds));
  EXPECT_EQ(texts(), (std::vector<std::string>{"2", "3", "120<color=#1EF33C>(+20)</color>/3600s", "3"}));

  EXPECT_EQ(kit.server().Post("scenario", {{"call", "levelup"}, {"sid", "no-such-connection"}})["sent"], 0);
}

// The owner of a team room invites a friend: an offline friend is refused,
// an online one gets the invitation on its own connection and its menu
// shows the invitation list.
TEST(AccountAnswers, AnInvitedFriendGetsTheInvitationList) {
  MatchKit kit({{"answers-invite-owner", 1}, {"answers-invite-friend", 2}});
  ASSERT_TRUE(kit.SignInAll());
  kit.On(0, [](eng::World&) { OSNet::CSTeamCreateRoom{*NetwowkData::uid, "asia"}.Send(); });
  const auto roomId = [&] {
    return Last<OSNet::SCTeamCreateRoom, int>(
        kit, 0, "team_createroom", [](const OSNet::SCTeamCreateRoom& m) { return m.status == 1 ? m.roomId : -1; }, -1);
  };
  ASSERT_TRUE(kit.RunUntil([&] { return roomId() >= 0; }, kSeconds));
  const int room = roomId();

  // The friend list offers the other client; of the standing friends only RoadRunner can be invited.
  kit.On(0, [&](eng::World&) { OSNet::CSTeamFriendList{*NetwowkData::uid, room}.Send(); });
  const auto friends = [&] {
    const std::string list = Last<OSNet::SCTeamFriendList, std::string>(
        kit, 0, "team_friendlist", [](const OSNet::SCTeamFriendList& m) { return rec::TextString(m.friendList); }, "");
    return Json::parse(list.empty() ? "[]" : list);
  };
  ASSERT_TRUE(kit.RunUntil([&] { return !friends().empty(); }, kSeconds));
  for (const Json& row : friends()) {
    SCOPED_TRACE(row.dump());
    const bool other = row["uid"] == kit.Uid(1);
    EXPECT_EQ(row["canInvite"], other || row["uid"] == "f-roadrunner") << "the one invitable standing friend";
    if (other) {
      EXPECT_EQ(row["state"], 1);
    }
  }

  const auto invited = [&](const std::string& friendUid) {
    kit.On(0, [&](eng::World&) { OSNet::CSInvitePlay{*NetwowkData::uid, friendUid, room}.Send(); });
    const auto answer = [&] {
      return Last<OSNet::SCInvitePlay, std::string>(
          kit, 0, "inviteplay",
          [](const OSNet::SCInvitePlay& m) { return std::to_string(m.status) + " " + rec::TextString(m.uId); }, "");
    };
    EXPECT_TRUE(kit.RunUntil([&] { return answer().ends_with(" " + friendUid); }, kSeconds));
    return answer().starts_with("1 ");
  };
  EXPECT_FALSE(invited("f-turbotom")) << "offline";
  EXPECT_TRUE(invited(kit.Uid(1)));

  using RovarkGenericInfor::InvitedRoomInfor;
  const auto invitations = [&] {
    return kit.Get<std::vector<InvitedRoomInfor>>(1, [](eng::World&) {
      const InvitedRoomsList* list = InvitedRoomsList::instance.get();
      return list ? list->listInvitedRooms : std::vector<InvitedRoomInfor>{};
    });
  };
  ASSERT_TRUE(kit.RunUntil([&] { return !invitations().empty(); }, kSeconds));
  const InvitedRoomInfor got = invitations().front();
  EXPECT_NE(got.uId, 0);
  EXPECT_EQ(got.roomId, room);
  EXPECT_EQ(rec::TextString(got.userName), StandInName(kit, 0));
  EXPECT_EQ(got.regionCode, "asia");
  EXPECT_EQ(got.avatarUrl, "");
  kit.On(1, [](eng::World& w) { EXPECT_TRUE(cbtest::ActiveAt(w, "CanvasMenu/CanvasMainMenu/PanelInvitedRooms")); });
}

}  // namespace

}  // namespace account_answers_test
