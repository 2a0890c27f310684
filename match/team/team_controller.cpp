/*
 * Adds up the scores of both teams from kills and from the held flag, and ends the battle when one
 * of them reaches the target. A capture signal stores the flag's owner and starts a timer, and
 * Update then pays that team at each expiry. Scores are kept by team, but SettextScore shows them
 * as own and other side. The serialised state carries the timer and both scores to the other
 * clients.
 */
#include "match/team/team_controller.hpp"

#include <string>

#include "common/prefs_keys.hpp"
#include "engine/ui/slider.hpp"
#include "match/match_constants.hpp"
#include "match/team/flag.hpp"
#include "match/team/player_data.hpp"

namespace {
constexpr float kFlagPointSeconds = 5;
constexpr int kFlagPoints = 5;
// Sets only the length of the bars; the printed target and the end of the battle use
// PrefsKeys::MaxScore.
constexpr float kMaxScore = 200;
}  // namespace

plat::room::NetworkView* TeamController::View() { return gameObject().GetOrAddComponent<plat::room::NetworkView>(); }

void TeamController::SetSceneViewId(int id) { View()->SetSceneViewId(id); }

void TeamController::Awake() {
  Instance = this;
  View()->Observe(this);
}

void TeamController::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void TeamController::Start() {
  StartCoroutine(IEScoreBattleCountDown());
  Flag::SubscribeSuccessfullActiveFlag(*this, [this] { PullEventSuccessFullActiveFlag(); });
  if (eng::ui::Text* t = txtMaxScore.get()) t->SetText(std::to_string(PrefsKeys::MaxScore));
  for (eng::ui::Slider* bar : {sliderTeamA.get(), SliderTeamB.get()}) {
    if (!bar) continue;
    bar->SetMaxValue(kMaxScore);
    bar->SetValue(0);
  }
}

void TeamController::SetTeamID(int teamID_) {
  // Until the id is 0 or 1 SettextScore draws nothing, so scores gathered before this call first
  // appear here.
  teamID = teamID_;
  SettextScore();
}

void TeamController::KillPlayer(int teamID_, int score) {
  if (teamID_ == 1)
    scoreB += score;
  else if (teamID_ == 0)
    scoreA += score;
  SettextScore();
}

void TeamController::PullEventSuccessFullActiveFlag() {
  const PlayerData* data = PlayerData::instance.get();
  const Flag* flag = Flag::Instance.get();
  if ((data && data->isEndGame) || !flag || teamID < 0) return;
  // Each capture starts a full period, so time already run for the previous owner is dropped.
  timerScore = kFlagPointSeconds;
  // A copy of the owner at the moment of success: points keep going to this team until the next
  // successful capture.
  activeTeamID = flag->flagOfTeam;
  runCountTime = true;
}

void TeamController::Update() {
  const PlayerData* data = PlayerData::instance.get();
  if ((data && data->isEndGame) || !runCountTime) return;
  // The frame that brings the timer to zero or below still returns; the points follow on the next
  // frame. The timer then restarts at 5 without carrying over the overshoot.
  if (timerScore > 0) {
    timerScore -= world().clock().deltaTime;
    return;
  }
  if (activeTeamID == 1)
    scoreB += kFlagPoints;
  else if (activeTeamID == 0)
    scoreA += kFlagPoints;
  timerScore = kFlagPointSeconds;
  SettextScore();
}

void TeamController::SettextScore() {
  if (teamID != 0 && teamID != 1) return;
  // The A widgets belong to the own side. With teamID 1, scoreA 30 and scoreB 45, txtScoreA shows
  // 45 and txtScoreB shows 30.
  const int own = teamID == 1 ? scoreB : scoreA;
  const int other = teamID == 1 ? scoreA : scoreB;
  if (eng::ui::Text* t = txtScoreA.get()) t->SetText(std::to_string(own));
  if (eng::ui::Text* t = txtScoreB.get()) t->SetText(std::to_string(other));
  if (eng::ui::Slider* bar = sliderTeamA.get()) bar->SetValue(static_cast<float>(own));
  if (eng::ui::Slider* bar = SliderTeamB.get()) bar->SetValue(static_cast<float>(other));
}

void TeamController::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) {
  if (stream.IsWriting()) {
    stream.SendNext(timerScore);
    stream.SendNext(std::int32_t{scoreA});
    stream.SendNext(std::int32_t{scoreB});
  } else {
    // Read into locals first, so a message that breaks off changes none of the three fields. The
    // order must match the writing branch. The team being paid is not sent; each client takes it
    // from its own flag.
    float timer = 0;
    std::int32_t a = 0, b = 0;
    if (!stream.TryReceiveNext(timer) || !stream.TryReceiveNext(a) || !stream.TryReceiveNext(b)) return;
    timerScore = timer;
    scoreA = a;
    scoreB = b;
  }
  SettextScore();
}

eng::Routine TeamController::IEScoreBattleCountDown() {
  co_await eng::WaitSeconds(1);
  co_await eng::WaitUntil([this] {
    const PlayerData* data = PlayerData::instance.get();
    // The clock must have left its starting value before a score can end the battle. Reaching the
    // target exactly is enough.
    return data && data->timeBattleCountdown < TimeWaiting::timeBattleConst &&
           (scoreA >= PrefsKeys::MaxScore || scoreB >= PrefsKeys::MaxScore);
  });
  if (PlayerData* data = PlayerData::instance.get()) data->ShowBattleTeam();
}
