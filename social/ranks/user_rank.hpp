#pragma once
// The rank ladder of the profile's user-rank tab: one medal per rank level in
// a horizontal scroll view that snaps to one level at a time and steps with
// the next and previous buttons. For the level in view it shows its name,
// description and rank boxes; on the player's own level also the player's
// progress (stars and division, or points out of the level's maximum) and the
// medal's effects. `_userRank` is the first ladder that was shown.
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"

// The player's progress inside a level of `minPoint`..`maxPoint`: the star
// slots shown, the lit stars and the division text. A level whose star count
// would be 0 (a span of 1 below minPoint 0) shows no stars and no division.
struct LadderStars {
  long long slots = 0;
  long long lit = 0;
  std::string division;
};
LadderStars StarsInLevel(int minPoint, int maxPoint, int pointUser);

// The level a normalized scroll position x snaps to, with `percentPerRank`
// the share of one level (0: no levels to snap to, the index stays).
int SnappedLevel(float x, float prevPosX, float percentPerRank, int levelIndex);

class UserRank : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UserRank>> _userRank;

  int rankUser = 0, pointUser = 0;
  int levelIndex = 0;
  float widthOfRank = 0;
  int rankCount = 0;
  float percentPerRank = 0;
  float prevPosX = 0;
  bool isInNextPrevProcess = false;

  // Scene-supplied.
  eng::Ref<eng::ui::Text> levelName, levelDescription, txtNumberStar;
  eng::Ref<eng::GameObject> tfUserStars, panelLevelStar;
  std::vector<eng::Ref<eng::GameObject>> listObjectGameRanks;
  eng::Ref<eng::GameObject> listLevelsItemsParent, listItemsOfLevel;
  eng::Ref<eng::GameObject> buttonNextLevel, buttonPreLevel;
  eng::Ref<eng::ui::ScrollRect> scrollRect;

  void OnEnable() override;
  void OnDisable() override;

  void InitRankUser();
  void ShowListMedals(bool isShow);
  void ButtonNextLevel();
  void ButtonPreLevel();
  void onScrollRectChangeValue(eng::Vector2 value);
  void OnMedalIndexChange();
  void InitInfor();
  void LoadUserRanksInfor();

 private:
  int LevelItems() const;
  void MoveToLevel();
  void RestartMoveWait();
  eng::Routine ShowWhenLoaded();
  eng::Routine EndNextPrevProcess();
  eng::Routine ListenToScroll();
  eng::RoutineHandle crLoadData, WaitEndNextPrevProcessCoroutine;
};
