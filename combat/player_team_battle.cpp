// The player car's part in a team battle's shared state: the set-up that
// binds the per-car tallies and reads the player's stored totals back after a
// respawn, the totals written at each kill and death, the hit times and
// support credits, and the players' end-of-game car records.
#include <string>

#include "car/profile_player.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/team/player_data.hpp"
#include "match/team/team_controller.hpp"

using plat::room::RpcTarget;

namespace {

std::string TextOfBytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// No player chooses more cars than there are car ids.
constexpr std::size_t kMaxListCars = CarTallies::kCarIds;

}  // namespace

void PlayerAttackedManager::RegisterTeamBattleRpcs(plat::room::NetworkView& view) {
  view.RegisterRpc("RPC_SaveTimeSpan", &PlayerAttackedManager::RPC_SaveTimeSpan, this);
  view.RegisterRpc("RPC_CheckSupport", &PlayerAttackedManager::RPC_CheckSupport, this);
  view.RegisterRpc("Rpc_GetData", &PlayerAttackedManager::Rpc_GetData, this);
  view.RegisterRpc("Rpc_AddData", &PlayerAttackedManager::Rpc_AddData, this);
  view.RegisterRpc("RPC_AddListCar", &PlayerAttackedManager::RPC_AddListCar, this);
}

void PlayerAttackedManager::StartTeamBattle() {
  // Every car object the player drives adds to the keeper's tallies, so they
  // outlive a respawn.
  if (TeamController* keeper = TeamController::Instance.get()) BindTallies(*keeper, keeper->tallies);
  StartCoroutine(TeamSetUp());
}

eng::Routine PlayerAttackedManager::TeamSetUp() {
  co_await eng::WaitUntil([this] { return isReady; });
  if (carID >= 0 && carID < CarTallies::kCarIds) carTimesStart[static_cast<std::size_t>(carID)] = world().clock().Now();
  SendRpc("Rpc_GetData", RpcTarget::All);
}

void PlayerAttackedManager::Rpc_GetData(const plat::room::MessageInfo& info) {
  if (FromOwner(info, "Rpc_GetData")) StartCoroutine(GetData());
}

eng::Routine PlayerAttackedManager::GetData() {
  co_await eng::WaitUntil([this] { return isReady; });
  PlayerData* battle = PlayerData::instance.get();
  if (userID.empty() || !battle) co_return;
  // A respawned car continues the player's totals; a new player starts at zero.
  const PlayerDT* stored = battle->FindData(userID);
  kill = stored ? stored->kill : 0;
  deathNm = stored ? stored->death : 0;
  supPortNm = stored ? stored->support : 0;
  score = stored ? stored->score : 0;
  if (eng::ui::Text* text = txtScore.get()) text->SetText(std::to_string(score) + "_" + gameObject().name());
  RefreshScoreController();
  battle->AddPlayerData(userID, kill, deathNm, supPortNm, profile ? profile->teamID : teamID, score);
}

void PlayerAttackedManager::Rpc_AddData(const plat::room::MessageInfo& info) {
  // Sent at a death: by the owner, or by the judging shooter while the owner is paused.
  if (FromJudge(info, "Rpc_AddData")) StartCoroutine(AddData());
}

eng::Routine PlayerAttackedManager::AddData() {
  co_await eng::WaitUntil([this] { return isReady; });
  PlayerData* battle = PlayerData::instance.get();
  if (userID.empty() || !battle) co_return;
  battle->AddPlayerData(userID, kill, deathNm, supPortNm, profile ? profile->teamID : teamID, score);
}

void PlayerAttackedManager::RPC_SaveTimeSpan(const std::vector<std::uint8_t>& uID, const plat::room::MessageInfo&) {
  // Sent by whichever client judged the hit, on the shooter's car.
  StartCoroutine(SaveTimeSpan(TextOfBytes(uID)));
}

eng::Routine PlayerAttackedManager::SaveTimeSpan(std::string victim) {
  co_await eng::WaitUntil([] { return PlayerData::instance.get() != nullptr; });
  PlayerData::instance->AddTimeSupport1(victim, world().clock().Now());
}

void PlayerAttackedManager::CheckSupport(const std::string& uID) {
  SendRpc("RPC_CheckSupport", RpcTarget::All, std::vector<std::uint8_t>(uID.begin(), uID.end()));
}

void PlayerAttackedManager::RPC_CheckSupport(const std::vector<std::uint8_t>& uID, const plat::room::MessageInfo&) {
  // Sent by the client that judged the death; the car's owner keeps the credit.
  if (!IsMine()) return;
  if (PlayerData* battle = PlayerData::instance.get()) battle->CheckSupport(TextOfBytes(uID), &gameObject());
}

void PlayerAttackedManager::AddSupport() {
  ++supPortNm;
  CarTallies::Add(tallies().carSupports, carID, 1);
}

void PlayerAttackedManager::RPC_AddListCar(std::int16_t indexCarMax, const std::vector<std::int16_t>& listCarID,
                                           const std::vector<std::int16_t>& listStar,
                                           const std::vector<std::uint8_t>& userID_,
                                           const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_AddListCar")) return;
  if (listCarID.empty() || listStar.empty() || userID_.empty()) return;
  if (listCarID.size() > kMaxListCars || listStar.size() > kMaxListCars) {
    eng::Log::Warning("combat: \"RPC_AddListCar\" on " + gameObject().name() + " with " +
                      std::to_string(listCarID.size()) + " cars; refused");
    return;
  }
  PlayerData* battle = PlayerData::instance.get();
  if (!battle) return;
  battle->AddPlayerEndGame(TextOfBytes(userID_), indexCarMax, listCarID, listStar);
}
