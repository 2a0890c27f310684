#pragma once
// The leaderboard screen (menu screen 2): the team-match and free-fight tabs,
// each with its global, local and friends boards of the current season and
// its global and local boards of the last season, and the season reward
// table. Every board that arrived stays cached until a reload, which happens
// when the rank tab is opened more than `timeReload` seconds after the last
// full fetch. Binds `_rank` when it starts; the board and reward replies come
// to it through its own subscriptions.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/toggle.hpp"
#include "social/ranks/rank_boards.hpp"

// The own-record header of one board: its texts, avatar, the medal objects
// (object r - 1 for rank level r) and the panel that holds them.
class RankHeader : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtRank, txtPoint, txtCar, txtBattle, txtWinRate, txtAverage, txtLevel, txtTime;
  eng::Ref<eng::ui::Image> imgAvatar;
  std::vector<eng::Ref<eng::GameObject>> listMedal;
  eng::Ref<eng::GameObject> medalPanel;
};

class Rank : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Rank>> _rank;

  // One cached board: null rows and own record while not fetched.
  struct Board {
    std::optional<std::vector<RankRow>> rows;
    std::optional<RankRow> own;
  };
  std::array<Board, kTypeRankCount> boards;
  // The previous season's leaders of the current global and local boards
  // (team global, team local, free global, free local); never drawn.
  std::array<std::optional<std::vector<RankRow>>, 4> listPrevious;
  // The season's time left per current-season board: team global, local,
  // friends, free global, local, friends.
  eng::text::TimeSpan teamGlobalCurrentDate, teamLocalCurrentDate, teamFriendCurrentDate, freeGlobalCurrentDate,
      freeLocalCurrentDate, freeFriendCurrentDate;
  std::optional<std::string> listRewards;
  bool isTeamGlobal = true, isFreeGlobal = true;
  double timeStart = 0;
  float timeReload = 180;
  eng::Color colorNormal{1, 1, 1, 127.0f / 255.0f};
  eng::Color colorPress{1, 1, 1, 1};

  // Scene-supplied.
  eng::Template rankItem, rankItemLastSeason, rewardItem;
  eng::Ref<eng::GameObject> listParentTeam, listParentTeamFriend, listParentTeamLastSeason, listParentFree,
      listParentFreeFriend, listParentFreeLastSeason;
  eng::Ref<RankHeader> headerTeam, headerTeamFriend, headerTeamLastSeason, headerFree, headerFreeFriend,
      headerFreeLastSeason;
  eng::Ref<eng::GameObject> panelTeam, panelFree, panelReward, btnTeamMatch, btnFreeFight, btnReward;
  eng::Ref<eng::GameObject> panelTeamGlobalAndLocal, panelFreeGlobalAndLocal, panelTeamLastSeason, panelFreeLastSeason,
      panelTeamGlobal, panelFreeGlobal, panelTeamFriend, panelFreeFriend;
  eng::Ref<eng::ui::Text> txtTeamGlobal, txtTeamLocal, txtTeamFriend, txtFreeGlobal, txtFreeLocal, txtFreeFriend;
  eng::Ref<eng::ui::ScrollRect> rectTeam, rectFree;
  // The buttons locked for a moment after a press.
  eng::Ref<eng::ui::Button> btnTeamGlobal, btnTeamLocal, btnTeamFriend, btnTeamLastSeason, btnTeamRefresh,
      btnTeamFriendRefresh, btnFreeGlobal, btnFreeLocal, btnFreeFriend, btnFreeLastSeason, btnFreeRefresh,
      btnFreeFriendRefresh;
  eng::Ref<eng::GameObject> posReward;
  eng::Ref<eng::ui::ToggleGroup> left, right;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void DecodeRankedUsersList(const std::string& rankInfor, int type, int season, int region,
                             const std::string& currentDate);
  void DecodeListReward(const std::optional<std::string>& listReward);
  void CheckReload();

  // Buttons.
  void ButtonTeamMatch();
  void ButtonFreeFight();
  void ButtonTeamGlobal();
  void ButtonFreeGlobal();
  void ButtonTeamLocal();
  void ButtonFreeLocal();
  void ButtonTeamFriend();
  void ButtonFreeFriend();
  void ButtonTeamLastSeason();
  void ButtonFreeLastSeason();
  void ButtonTeamBack();
  void ButtonFreeBack(bool isUI);
  void ButtonFreeBackClicked() { ButtonFreeBack(true); }
  void ButtonTeamRefresh();
  void ButtonFreeRefresh();
  void ButtonTeamFriendRefresh();
  void ButtonFreeFriendRefresh();
  void ButtonReward();

  void ShowTeamMatch();
  void ShowTeamGlobal();
  void ShowFreeGlobal();
  void DestroyAllChildren();
  void ButtonPress();

  // Draws a board's rows and own record from the cache (with the stored span
  // on current-season boards).
  void BindBoard(TypeRank kind);

 private:
  // The binder of the board's kind, with the season's time left on
  // current-season boards.
  void Bind(TypeRank kind, eng::text::TimeSpan span);
  eng::text::TimeSpan& SpanOf(TypeRank kind);
  void Request(int type, int season, int region);
  void Lock(const eng::Ref<eng::ui::Button>& button);
  void LockSubTabs(bool team);
  void ShowSubTab(bool team, int selected);
  bool started_ = false;
};
