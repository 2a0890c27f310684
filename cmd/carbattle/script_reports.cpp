#include "cmd/carbattle/script_reports.hpp"

#include <algorithm>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "combat/attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/game_manager.hpp"
#include "match/matches.hpp"
#include "match/player_data.hpp"
#include "match/team_controller.hpp"
#include "match/ui_play_game_manager.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/ui_video_reward_shower.hpp"

namespace {

using Json = nlohmann::ordered_json;

// The match manager's car, or the car the driving marked as the local one.
eng::GameObject* OwnCar() {
  if (GameManager* gm = GameManager::Instance.get(); gm && gm->pPlayer) return gm->pPlayer.get();
  return PlayerController::LocalPlayerInstance.get();
}

bool ReadOwnCar(eng::World&, Json& state) {
  eng::GameObject* car = OwnCar();
  if (!car) return false;
  const eng::Vector3 p = car->transform().position();
  state["name"] = car->name();
  state["position"] = {p.x, p.y, p.z};
  const auto* driving = car->GetComponent<PlayerController>();
  state["speed"] = driving ? driving->speed : 0.0f;
  const auto* body = car->GetComponent<eng::Rigidbody>();
  state["velocity"] = body ? body->velocity().magnitude() : 0.0f;
  state["isDead"] = driving && driving->isDead;
  if (const auto* combat = car->GetComponent<PlayerAttackedManager>()) {
    state["currentHealth"] = combat->currentHealth;
    state["maxHealth"] = combat->maxHealth;
    state["score"] = combat->score;
    state["kill"] = combat->kill;
    state["deathNm"] = combat->deathNm;
    state["damageDeal"] = combat->damageDeal;
    state["isRespawn"] = combat->isRespawn;
  }
  return true;
}

// The free-for-all victory panel and the figures it shows.
bool ReadVictoryPanel(eng::World&, Json& state) {
  UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
  if (!hud) return false;
  const auto& v = hud->victory;
  state["shown"] = hud->panelVictory && hud->panelVictory->activeSelf();
  state["kill"] = v.kill;
  state["timeSurvive"] = v.timeSurvive;
  state["multiKills"] = {v.doubleKill, v.tripleKill, v.quadraKill, v.pentaKill, v.megaKill};
  state["damageDeal"] = v.damageDeal;
  state["typeBox"] = v.typeBox;
  state["gifCoin"] = v.gifCoin;
  state["respawnGem"] = v.respawnGem;
  state["revivalOffered"] = hud->btnRevival && hud->btnRevival->activeSelf();
  state["revivalsLeft"] = hud->iNumberRespawnIO;
  return true;
}

// The panel binds only to the own car, so while it is bound that is its car.
bool ReadSkillHud(eng::World&, Json& state) {
  SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get();
  if (!hud) return false;
  state["isSetActived"] = hud->isSetActived;
  eng::GameObject* car = hud->isSetActived ? OwnCar() : nullptr;
  state["car"] = car ? Json(car->name()) : Json();
  const auto* weapons = car ? car->GetComponent<PlayerShooterManager>() : nullptr;
  state["skills"] = weapons ? weapons->skills.size() : 0u;
  return true;
}

// The own car's shots: its projectiles in flight, its switched-on effect
// objects, and what every other car has lost of its hit points.
bool ReadWeaponHits(eng::World& world, Json& state) {
  eng::GameObject* car = OwnCar();
  const auto* profile = car ? car->GetComponent<ProfilePlayer>() : nullptr;
  if (!profile) return false;
  state["car"] = car->name();
  int flying = 0, effects = 0;
  for (Bullet* bullet : world.FindObjectsOfType<Bullet>()) {
    if (!bullet->gameObject().activeInHierarchy() || bullet->owner.get() != car) continue;
    ++(bullet->gameObject().transform().IsChildOf(&car->transform()) ? effects : flying);
  }
  state["projectiles"] = flying;
  state["effects"] = effects;
  Json others = Json::array();
  for (AttackedManager* other : world.FindObjectsOfType<AttackedManager>()) {
    if (&other->gameObject() == car) continue;
    others.push_back({{"name", other->gameObject().name()},
                      {"health", other->currentHealth},
                      {"lost", std::max(0, other->maxHealth - other->currentHealth)}});
  }
  state["others"] = others;
  return true;
}

// The team lobby: its room, whether the user owns it, the members drawn in
// its slots (owner first), and the user's chosen cars.
bool ReadTeamLobby(eng::World&, Json& state) {
  const Matches* lobby = Matches::instance.get();
  if (!lobby || !lobby->gameObject().activeInHierarchy()) return false;
  state["roomId"] = lobby->roomID;
  state["isMaster"] = lobby->isMaster;
  Json members = Json::array();
  for (const auto& member : lobby->listUsersStatus)
    members.push_back(
        {{"name", rec::TextString(member.userName)}, {"owner", member.isMaster}, {"ready", member.status == 1}});
  state["members"] = std::move(members);
  state["cars"] = lobby->listCarsSelected;
  return true;
}

// The team battle: both scores, the clock, whether it ended and what the
// end screens show.
bool ReadTeamBattle(eng::World&, Json& state) {
  const TeamController* team = TeamController::Instance.get();
  const PlayerData* data = PlayerData::instance.get();
  if (!team || !data) return false;
  state["scoreA"] = team->scoreA;
  state["scoreB"] = team->scoreB;
  state["clock"] = data->timeBattleCountdown;
  state["isEndGame"] = data->isEndGame;
  if (const UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) {
    const auto textOf = [](const eng::Ref<eng::ui::Text>& t) { return t ? t->text() : std::string(); };
    state["title"] = textOf(hud->txtTitleResult);
    state["scoreTeam"] = textOf(hud->txtScoreTeam);
    state["scoreEnemy"] = textOf(hud->txtScoreEnemy);
    state["rewardCoin"] = hud->gifCoin;
    state["rewardBox"] = hud->typeBox;
  }
  return true;
}

// The garage slots as the store last heard them, and the owned cars'
// durabilities.
bool ReadGarage(eng::World&, Json& state) {
  if (!MenuData::_menuData) return false;
  const MenuDataStore& store = *MenuData::_menuData;
  Json slots = Json::array();
  if (store.garageSlots)
    for (const auto& slot : *store.garageSlots)
      slots.push_back(
          {{"slot", slot.slot}, {"status", slot.status}, {"carId", slot.carId}, {"timeLeft", slot.timeLeft}});
  state["slots"] = slots;
  state["level"] = store.garageInfo ? store.garageInfo->curLevelGarage : 0;
  state["videos"] = store.garageInfo ? store.garageInfo->currentCountReward : 0;
  Json durability = Json::object();
  for (const auto& car : store.listUserCarsDetails) durability[std::to_string(car.car_id)] = car.durability;
  state["durability"] = durability;
  const UIVideoRewardShower* video = UIVideoRewardShower::_uiVideoReward.get();
  state["watchingVideo"] = video && video->isWatchingVideoReward;
  return true;
}

// The auto-bonus panel: parked cars, share, accrual shown and the button lock.
bool ReadAutoBonus(eng::World&, Json& state) {
  const AutoBonusControl* panel = AutoBonusControl::instance.get();
  if (!panel) return false;
  state["parked"] = panel->listCarsSelected;
  state["maxSlot"] = panel->maxSlot;
  state["percent"] = panel->percent;
  state["rewardCoins"] = static_cast<int>(panel->rewardCoins);
  state["saveUnlocked"] = panel->buttonSave && panel->buttonSave->interactable();
  state["getUnlocked"] = panel->buttonGet && panel->buttonGet->interactable();
  return true;
}

}  // namespace

// Every bot of the scene, as this client sees it.
bool ReadBots(eng::World& world, Json& state) {
  if (!GameManager::Instance) return false;
  state = Json::array();
  for (auto* bot : world.FindObjectsOfType<BotController>(true)) {
    const ProfileBotController* p = bot->profile.get();
    const auto* health = bot->GetComponent<BotAttackedManager>();
    const bool ready = p && p->isReady;
    const BotInfor::BotCar* car = ready ? p->CurrentCar() : nullptr;
    state.push_back({{"name", bot->gameObject().name()},
                     {"isReady", ready},
                     {"botID", ready ? p->Bot.botID : 0},
                     {"IQ", ready ? p->Bot.IQ : 0},
                     {"teamID", ready ? p->Bot.teamID : 0},
                     {"carId", car ? car->carId : 0},
                     {"star", car ? car->star : 0},
                     {"isMine", health && health->IsMine()},
                     {"isDie", bot->isDie},
                     {"isRun", bot->isRun},
                     {"maxHealth", health ? health->maxHealth : 0},
                     {"currentHealth", health ? health->currentHealth : 0},
                     {"score", health ? health->score : 0},
                     {"kill", health ? health->kill : 0},
                     {"deathNm", health ? health->deathNm : 0}});
  }
  return true;
}

const std::vector<ScriptReport>& ScriptReports() {
  static const std::vector<ScriptReport> reports = {
      {"own-car", &ReadOwnCar},
      {"bots", &ReadBots},
      {"skill-hud", &ReadSkillHud},
      {"weapon-hits", &ReadWeaponHits},
      {"victory-panel", &ReadVictoryPanel},
      {"team-lobby", &ReadTeamLobby},
      {"team-battle", &ReadTeamBattle},
      {"garage", &ReadGarage},
      {"auto-bonus", &ReadAutoBonus},
  };
  return reports;
}

const ScriptReport* FindScriptReport(const std::string& name) {
  const auto& reports = ScriptReports();
  auto it = std::find_if(reports.begin(), reports.end(), [&](const ScriptReport& r) { return name == r.name; });
  return it == reports.end() ? nullptr : &*it;
}
