// The player car's per-car tallies and its end-of-battle reports: "endbattle"
// for each free-for-all life, "io_endgame" for the run, and the team end's
// result, car list and best car with "team_endbattle".
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "combat/player_attacked_manager.hpp"
#include "common/manage_event_log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/manager/restore_player.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/flag_link.hpp"
#include "match/team/player_data.hpp"
#include "match/team/team_controller.hpp"
#include "match/tutorial/tutorial.hpp"
#include "net/messages/cs_match.hpp"

using plat::room::RpcTarget;

namespace {
constexpr float kTeamEndPanelDelay = 2;
// The end-of-game record and the analytics carry at least five cars.
constexpr std::size_t kSummaryCars = 5;
}  // namespace

// With no game manager this is false, so the team-only steps are skipped.
bool PlayerAttackedManager::InTeamBattle() const {
  const GameManager* match = GameManager::Instance.get();
  return match && match->modeGame == ModeType::TEAM;
}

// ---- damage and play time tallies -----------------------------------------------

void PlayerAttackedManager::AddTotalDame(int addDame) {
  // The damage travels as 16 bits, so it is clamped before the cast: 40000 is sent as 32767, where
  // a bare cast would give -25536. Negative damage is sent as 0.
  const auto damage = static_cast<std::int16_t>(std::clamp(addDame, 0, int{std::numeric_limits<std::int16_t>::max()}));
  SendRpc("RPC_AddTotalDame", RpcTarget::All, damage);
}

void PlayerAttackedManager::RPC_AddTotalDame(std::int16_t addDame, const plat::room::MessageInfo&) {
  // Sent by whichever client judged the hit; only the shooter's owner keeps the tally.
  if (!IsMine()) return;
  std::vector<int>& totals = tallies().carTotalDames;
  // Car id 0 is no car and collects nothing.
  if (carID >= 1 && CarTallies::Holds(totals, carID)) totals[static_cast<std::size_t>(carID)] += addDame;
}

void PlayerAttackedManager::CheckBestDame(int newDame) {
  SendRpc("RPC_CheckBestDame", RpcTarget::All, static_cast<std::int32_t>(newDame));
}

void PlayerAttackedManager::RPC_CheckBestDame(std::int32_t newDame, const plat::room::MessageInfo&) {
  if (!IsMine()) return;
  CarTallies& t = tallies();
  // Taking the maximum makes the order of arrival irrelevant: 300 followed by 120 still leaves
  // 300. This is the tally's value, apart from the car's own bestDame field, which a free respawn
  // resets.
  t.bestDame = std::max(t.bestDame, static_cast<int>(newDame));
}

// Adds the whole span since the recorded start and leaves that start in place, so it should run
// once per life: a second call would count the same seconds again. TeamSetUp records a new start.
// A start at 10:00:00 closed at 10:01:30 adds 90 seconds.
void PlayerAttackedManager::CloseCarTime() {
  if (carID < 0 || carID >= CarTallies::kCarIds) return;
  const auto now = world().clock().Now();
  const auto at = static_cast<std::size_t>(carID);
  carTimesEnd[at] = now;
  // A car whose start was never recorded adds nothing.
  if (carTimesStart[at] == std::chrono::system_clock::time_point{}) return;
  tallies().AddTime(carID, std::chrono::duration<double>(carTimesEnd[at] - carTimesStart[at]).count());
}

// ---- free-for-all ------------------------------------------------------------------

void PlayerAttackedManager::EndBattle() {
  OSNet::CSEndBattle{userID,     carID,     RoomNumber(), score, doubleKill, tripleKill,
                     quadraKill, pentaKill, megaKill,     kill,  isRespawn,  timePlay}
      .Send();
}

void PlayerAttackedManager::IOEndGame() {
  // No report is sent for a car without a user id or while a tutorial object exists in the world.
  if (!IsMine() || userID.empty() || world().FindObjectOfType<Tutorial>()) return;
  OSNet::CSIoEndGame{userID, RoomNumber()}.Send();
  if (ManageEventLog* log = ManageEventLog::Instance()) {
    const RestorePlayer* registry = RestorePlayer::Instance.get();
    log->SendFreeFightFinish(carID, profile ? profile->level : 0, kill, registry ? registry->GetNumberBotIO() : 0,
                             bestDame);
  }
}

// ---- team battle end --------------------------------------------------------------

void PlayerAttackedManager::EndBattleTeam(int scoreA, int scoreB, const std::vector<int>& listCarsIDs,
                                          const std::vector<int>& listStar) {
  if (!IsMine()) return;
  if (PlayerController* driver = pControl.get()) driver->speed = 0;
  // Turns the A and B scores into this player's view: at 5 to 3, team 1 has own 3 and enemy 5, so
  // result becomes 0. A team id other than 0 or 1 leaves both at 0, which counts as a draw.
  int own = 0, enemy = 0;
  if (teamID == 0) {
    own = scoreA;
    enemy = scoreB;
  } else if (teamID == 1) {
    own = scoreB;
    enemy = scoreA;
  }
  // A draw matches neither branch, so result keeps the value it held before.
  if (own > enemy)
    result = 1;
  else if (own < enemy)
    result = 0;
  TeamEndBattle(listCarsIDs, listStar);
}

// The order matters: the open play time is added before the tallies are read, and the car records
// are complete before CheckcarScore picks the best ones, which SumResult then sends.
void PlayerAttackedManager::TeamEndBattle(const std::vector<int>& listCarsIDs, const std::vector<int>& listStar) {
  // A car that is dead had its time closed at its death.
  if (const PlayerController* driver = pControl.get(); driver && !driver->isDead) CloseCarTime();
  // Cleared first, so that with no chosen cars the later "team_endbattle" carries an empty text
  // instead of an earlier one.
  jsonData.clear();
  combo = ComputeCombo();
  const CarTallies& t = tallies();
  for (std::size_t i = 0; i < listCarsIDs.size(); ++i) {
    const int id = listCarsIDs[i];
    MyCar car;
    car.carId = id;
    // The two lists may differ in length: with three ids and two stars, the third car gets star 0.
    car.star = i < listStar.size() ? listStar[i] : 0;
    car.kill = CarTallies::At(t.carKills, id);
    car.die = CarTallies::At(t.carDeaths, id);
    car.support = CarTallies::At(t.carSupports, id);
    car.score = CarTallies::At(t.carScores, id);
    // Fractions of a second are dropped only here, after all lives have been summed: 89.9 becomes
    // 89.
    car.playingTime = static_cast<int>(std::floor(t.TimeOf(id)));
    car.totalDame = CarTallies::At(t.carTotalDames, id);
    // The same value goes into every record, as it comes from this car object's streak counters
    // and not from the tallies per car.
    car.combo = combo;
    car.doubleKill = CarTallies::At(t.carDoubleKills, id);
    car.tripleKill = CarTallies::At(t.carTripleKills, id);
    car.quadraKill = CarTallies::At(t.carQuadraKills, id);
    car.pentaKill = CarTallies::At(t.carPentaKills, id);
    car.megaKill = CarTallies::At(t.carMegaKills, id);
    lstMyCar.push_back(car);
    jsonData = CarListText(lstMyCar);
  }
  CheckcarScore();
  SumResult();
}

void PlayerAttackedManager::SumResult() {
  std::vector<std::int16_t> ids, stars;
  for (const MyCar& car : lstMyCar) {
    ids.push_back(static_cast<std::int16_t>(car.carId));
    stars.push_back(static_cast<std::int16_t>(car.star));
  }
  // Padded to five; a longer list is kept whole.
  if (ids.size() < kSummaryCars) {
    // Two cars, 7 and 9, become 7, 9, 0, 0, 0. The padding also lets a player without chosen cars
    // through, since RPC_AddListCar drops empty lists.
    ids.resize(kSummaryCars, 0);
    stars.resize(kSummaryCars, 0);
  }
  // Goes out before the log is looked up, so the other clients get the record even when there is
  // no event log.
  SendRpc("RPC_AddListCar", RpcTarget::All, static_cast<std::int16_t>(carIDscoreMx), ids, stars,
          std::vector<std::uint8_t>(userID.begin(), userID.end()));
  ManageEventLog* log = ManageEventLog::Instance();
  if (!log) return;
  // Copied after the padding, so the log receives the same filled-up lists as the record, widened
  // to int.
  const std::vector<int> carIds(ids.begin(), ids.end()), carStars(stars.begin(), stars.end());
  int botTeam = 0, botEnemy = 0;
  if (const RestorePlayer* registry = RestorePlayer::Instance.get())
    registry->GetNumberBotInSide(teamID, botTeam, botEnemy);
  const TeamController* keeper = TeamController::Instance.get();
  log->SendTeamMateFinish(&carIds, &carStars, result == 1, 0, botTeam, botEnemy, carIDscoreMx, killScoreMx, carIDdameMx,
                          keeper ? keeper->tallies.bestDame : tallies().bestDame);
}

// Collects the scores and the chosen cars from the shared match objects, then leaves the result
// and the reports to the overload that takes them as arguments.
void PlayerAttackedManager::EndBattleTeam() {
  if (!IsMine()) return;
  const TeamController* keeper = TeamController::Instance.get();
  // Without a team controller both scores are 0, which the overload treats as a draw.
  const int scoreA = keeper ? keeper->scoreA : 0, scoreB = keeper ? keeper->scoreB : 0;
  static const std::vector<int> kNoCars;
  const ChooseCarTeamMode* choice = ChooseCarTeamMode::_chooseCarTeamMode.get();
  const std::vector<int> ids =
      choice ? std::vector<int>(choice->listCarsIDs.begin(), choice->listCarsIDs.end()) : kNoCars;
  const std::vector<int> stars = choice ? std::vector<int>(choice->listStar.begin(), choice->listStar.end()) : kNoCars;
  EndBattleTeam(scoreA, scoreB, ids, stars);
  // Same mapping as in the overload, repeated because its own and enemy values are local to it and
  // the panel needs them.
  const int own = teamID == 0 ? scoreA : teamID == 1 ? scoreB : 0;
  const int enemy = teamID == 0 ? scoreB : teamID == 1 ? scoreA : 0;
  StartCoroutine(OpenTeamEndPanel(own, enemy));
  if (FlagLink* flag = FlagLink::instance.get()) flag->IsCanvasScreen(false);
  if (isFlagActive) UnActive();
}

// The scores are fixed when the routine starts, but teamID and result are read only after the
// wait, so a change to either in between would show on the panel.
eng::Routine PlayerAttackedManager::OpenTeamEndPanel(int scoreTeam, int scoreEnemy) {
  co_await eng::WaitSeconds(kTeamEndPanelDelay);
  if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get())
    hud->ShowEndBattleTeam(teamID, scoreTeam, scoreEnemy, result, &gameObject());
}

void PlayerAttackedManager::CheckcarScore() {
  // With no record there is no best car: the values keep what they held.
  if (lstMyCar.empty()) return;
  // The fallback when no car has scored or dealt damage: the record of the car being driven, or
  // the first record if that car is not in the list.
  const MyCar* own = &lstMyCar.front();
  for (const MyCar& car : lstMyCar)
    if (car.carId == carID) own = &car;
  // Picks the record with the highest positive value of the given field. The comparison is strict,
  // so ties go to the earlier car: scores 0, 40, 40 choose the second record, and 0, 0, 0 choose
  // the fallback.
  auto best = [&](std::int32_t MyCar::*field) {
    const MyCar* top = nullptr;
    for (const MyCar& car : lstMyCar)
      if (car.*field > 0 && (!top || car.*field > top->*field)) top = &car;
    return top ? top : own;
  };
  const MyCar* byScore = best(&MyCar::score);
  carIDscoreMx = byScore->carId;
  // These are the kills of the car with the best score, which need not be the highest kill count
  // in the list.
  killScoreMx = byScore->kill;
  carIDdameMx = best(&MyCar::totalDame)->carId;
}

// Sends the result and car list left behind by TeamEndBattle, so the team end has to be worked out
// before this is called.
void PlayerAttackedManager::SendTeamEndBattle(bool winAndMVP, int battleId, bool fightWithFriend) {
  OSNet::CSTeamEndBattle{userID, battleId, result, jsonData, fightWithFriend, winAndMVP}.Send();
}

// Fills in the room and the friend flag from the shared match state; without player data the fight
// counts as not being with a friend.
void PlayerAttackedManager::SendTeamEndBattle(bool winAndMVP) {
  const PlayerData* battle = PlayerData::instance.get();
  SendTeamEndBattle(winAndMVP, *Launcher::roomName, battle && battle->isFightWithFriend);
}
