#pragma once
// The rows of the leaderboards and of the rank ladder: a ranked user, a row of
// the season reward table, a medal of the ladder and one of its rank-box lines.
#include <string>
#include <vector>

#include "data/records/progression_records.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/toggle.hpp"
#include "social/ranks/rank_boards.hpp"

// One ranked user of a leaderboard. While it lives it follows language changes.
class RankedUserItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtIndex, txtUserName, txtRank, txtUserpoint, txtNumberCar;
  eng::Ref<eng::ui::Image> imgAvatar, imgIndex, bg;
  std::vector<eng::ui::Sprite> spriteIndexs;  // places 1, 2, 3
  int rank = 1;                               // the level whose name the row shows

  void InitItemInfor(const RankRow& userInfor);
  void OnChangeLanguage(int ilanguageID);
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

// One gift of a reward row: type 1 coins, 2 gems, 4 combo (others not shown).
struct RankRewardGift {
  int type = 0;
  int value = 0;
};

// One row of the season reward table: the free-fight column, the team-match
// column and the position range.
class RankRewardItem : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panelFree, panelTeam;
  eng::Ref<eng::GameObject> panelCoin, panelGem, panelCombo, panelCoin2, panelGem2, panelCombo2;
  eng::Ref<eng::ui::Text> txtCoin, txtGem, txtCombo, txtCoin2, txtGem2, txtCombo2;
  eng::Ref<eng::ui::Text> txtIndex;
  eng::Ref<eng::ui::Image> imgIndex, imgBg;
  std::vector<eng::ui::Sprite> spriteIndexs;
  eng::Ref<eng::ui::Toggle> left, right;
  eng::ui::Sprite spLeftActive, spRightActive, spUnactive;

  void Start() override;
  void InitInfor(int index, int minPos, int maxPos, const std::vector<RankRewardGift>& listGift, bool isTeamReward,
                 eng::ui::ToggleGroup* toggleGroup);
  void SetIndex(bool index1, bool index2, int value1, int value2);
  void ResetFreeGift();
  void SetFreeGift(bool panel1, bool panel2, bool panel3, int value);
  void ResetTeamGift();
  void SetTeamGift(bool panel1, bool panel2, bool panel3, int value);
};

// One medal of the rank ladder, with its highlight effects.
class GameRankItem : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> listEffects;
  int levelType = 0;

  void EnableEffects(bool isEnable);
  void EnableChildren(bool) {}
};

// One rank-box line of the ladder: the box's coin range and combo value.
class UserGameRankItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtCoins, txtCombo;

  void Initial(const RovarkGenericInfor::RankBox& rankBox);
  void Clear();
};
