// What the battle's damage managers do with the server's replies.
#include "combat/combat_reactions.hpp"

#include <cstdint>

#include "combat/player_attacked_manager.hpp"
#include "data/json_reader.hpp"
#include "match/manager/game_manager.hpp"
#include "net/messages/sc_match.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

namespace OSNet {
namespace {

// The battle rewards for the end screens, written on the own car's damage
// manager. Wallet totals come from the stored wallet, whole.
void ApplyBattleRewards(const rec::Text& box, std::int64_t coin, const std::int64_t* respawnGem) {
  GameManager* gm = GameManager::Instance.get();
  if (!gm) return;
  eng::GameObject* car = gm->pPlayer.get();
  if (!car) return;
  auto* attacked = car->GetComponent<PlayerAttackedManager>();
  if (!attacked) return;
  if (const auto& wallet = *NetwowkData::userGameData) {
    attacked->coinUser = wallet->coin;
    attacked->gemUser = wallet->gem;
  }
  if (respawnGem) attacked->respawnGem = *respawnGem;
  attacked->gifCoin = coin;
  if (auto node = jr::Parse(box)) attacked->typeBox = jr::Int(*node, "type");
}

void OnEndBattle(SCEndBattle& m) {
  if (m.status == 1) ApplyBattleRewards(m.box, m.coin, &m.respawnGem);
}

void OnTeamEndBattle(SCTeamEndBattle& m) {
  if (m.status == 1) ApplyBattleRewards(m.box, m.coin, nullptr);
}

}  // namespace

}  // namespace OSNet

void RegisterCombatReactions() {
  using namespace OSNet;
  Reactions<SCEndBattle>::Add(&OnEndBattle);
  Reactions<SCTeamEndBattle>::Add(&OnTeamEndBattle);
}
