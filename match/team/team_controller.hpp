#pragma once
// The two team scores of a team battle: kills add to the killer's team,
// holding the flag adds 5 every 5 s, the owner's values reach the others by
// the periodic state, and a team at 200 ends the battle while the clock runs.
// It also keeps the own player's per-car tallies, which outlive the car's
// respawns and feed the end-of-battle report.
#include <array>
#include <chrono>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/team/car_tallies.hpp"
#include "platform/room/network_view.hpp"

namespace eng::ui {
class Slider;
}

class TeamController : public eng::Component, public plat::room::SerializeObserver {
 public:
  static inline eng::PerWorld<eng::Ref<TeamController>> Instance;

  float timerScore = 0;
  int scoreA = 0, scoreB = 0;
  eng::Ref<eng::ui::Text> txtScoreA, txtScoreB, txtMaxScore;
  eng::Ref<eng::ui::Slider> sliderTeamA, SliderTeamB;
  // The own player's per-car tallies and largest hit; the own car binds to
  // them at start-up.
  CarTallies tallies;
  int teamID = -1;
  bool runCountTime = false;
  int activeTeamID = -1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;
  void SetSceneViewId(int id);

  void SetTeamID(int teamID_);
  void KillPlayer(int teamID_, int score);
  void PullEventSuccessFullActiveFlag();
  void SettextScore();

 private:
  plat::room::NetworkView* View();
  eng::Routine IEScoreBattleCountDown();
};
