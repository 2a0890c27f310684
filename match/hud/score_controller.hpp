#pragma once
// The match HUD's small scoreboard: one row per car in the room (players and
// bots) sorted by score, the own row in green and, in team matches, the own
// team's rows in cyan. It keeps the map from each car's key (a player's user
// id, a bot's name) to its car object, which the weapons and the kill
// notices read too, and refreshes the rows at most once per frame however
// often it is asked (a request made while a refresh is due is run in the
// frame after). Two HUD toggles: the scoreboard panel and the minimap.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

// One row's data; teamID -1 for a car without a team.
struct ScoreType {
  std::int32_t score = 0;
  std::string name;
  std::int32_t teamID = -1;
  ScoreType() = default;
  ScoreType(std::int32_t score_, std::string name_, std::int32_t teamID_)
      : score(score_), name(std::move(name_)), teamID(teamID_) {}
};

class ScoreController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ScoreController>> Instance;

  eng::Ref<eng::GameObject> panel_ScoreBoard;
  eng::Ref<eng::GameObject> imgMiniMap;               // carries an opacity group
  std::vector<eng::Ref<eng::GameObject>> scoresShow;  // rows, each with "TxtScore" and "TxtName"

  // Key to car object, in the order the keys were first added.
  std::vector<std::pair<std::string, eng::Ref<eng::GameObject>>> listPlayersObjs;
  std::vector<ScoreType> scoreStr;
  bool isRunRefresh = false;
  bool isWaitGetRefresh = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Ignored without an object or with an empty key; a known key gets the new object.
  void AddPlayer(eng::GameObject* obj, const std::string& uid);
  // The car registered under that key, while it exists.
  eng::GameObject* CarOf(const std::string& uid) const;
  // Drops the entries whose car is gone, then asks for a refresh.
  void CheckListPlayer();
  void SetRefresh();
  void RefreshScore();
  void SetScorePanel(int index, int score, const std::string& name, int teamID);
  void BtnZoomScoreBoard();
  void BtnZoomMiniMap();
  // Splits the text of the widget on scoreObj's parent at "_" into the
  // widgets of scoreObj's first and second child ("0" counts as "0_0").
  void OnScoreValueChanged(eng::GameObject* scoreObj);

 private:
  eng::Routine WaitAndRefresh();
};

// A label under a car: its combat score and the car object's name, every 0.2 s.
class Scores : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtNameShow;
  eng::Ref<eng::ui::Text> txtScoreShow;

  void OnEnable() override;

 private:
  eng::Routine ShowScore();
};
