#include "combat/team_battle_view.hpp"

#include "combat/player_attacked_manager.hpp"
#include "match/team_battle_link.hpp"

namespace {
// The team battle's state reaches the player cars' damage managers through
// this link; each call goes to the car's own manager, which decides whether
// it acts (only the owner's copy does).
class TeamBattleView : public TeamBattleLink {
 public:
  void EndBattleTeam(eng::GameObject& car) override {
    if (auto* attacked = car.GetComponent<PlayerAttackedManager>()) attacked->EndBattleTeam();
  }

  void SendTeamEndBattle(eng::GameObject& car, bool winAndMVP) override {
    if (auto* attacked = car.GetComponent<PlayerAttackedManager>()) attacked->SendTeamEndBattle(winAndMVP);
  }

  void AddSupport(eng::GameObject& car) override {
    if (auto* attacked = car.GetComponent<PlayerAttackedManager>()) attacked->AddSupport();
  }

  std::optional<Reward> RewardOf(const eng::GameObject& car) override {
    const auto* attacked = car.GetComponent<PlayerAttackedManager>();
    if (!attacked) return std::nullopt;
    return Reward{attacked->typeBox, attacked->gifCoin};
  }
};
}  // namespace

void RegisterTeamBattleView() { TeamBattleLink::Provide<TeamBattleView>(); }
