/*
 * Reads live game state into JSON for the "report" command, so a run can be followed from its
 * event log. A table pairs each report name with a reader; Parse looks the name up before the run,
 * and Tick calls the reader. The readers share one contract: they first test the objects they
 * cannot do without and return false with nothing written when one is absent, and otherwise they
 * fill the given value and return true. Optional parts that are missing show up as zero, false,
 * null, empty text or an absent key.
 */
#include "cmd/carbattle/script_reports.hpp"

#include <algorithm>
#include <cmath>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/cooldown_button.hpp"
#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "car/weapons/skillattributes.hpp"
#include "combat/attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/game_manager.hpp"
#include "match/matches.hpp"
#include "match/object_pooler.hpp"
#include "match/player_data.hpp"
#include "match/team_controller.hpp"
#include "match/tutorial.hpp"
#include "match/tutorial_manager.hpp"
#include "match/ui_play_game_manager.hpp"
#include "net/netwowk_data.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/car_infor.hpp"
#include "shop/control_package_hidden.hpp"
#include "shop/popup_package_iap.hpp"
#include "shop/ui_video_reward_shower.hpp"

namespace {

using Json = nlohmann::ordered_json;

// The match manager's car, or the car the driving marked as the local one.
eng::GameObject* OwnCar() {
  // The manager's car comes first, so the local-player reference counts only while there is no
  // manager or it has no car. Both may be null, and callers must test the result.
  if (GameManager* gm = GameManager::Instance.get(); gm && gm->pPlayer) return gm->pPlayer.get();
  return PlayerController::LocalPlayerInstance.get();
}

// Only the car itself is required. Without its driving or body the figures read 0 and false, while
// the combat keys are left out altogether, which tells a car without combat figures from one that
// scored nothing.
bool ReadOwnCar(eng::World&, Json& state) {
  eng::GameObject* car = OwnCar();
  if (!car) return false;
  const eng::Vector3 p = car->transform().position();
  state["name"] = car->name();
  state["position"] = {p.x, p.y, p.z};
  const auto* driving = car->GetComponent<PlayerController>();
  state["speed"] = driving ? driving->speed : 0.0f;
  const auto* body = car->GetComponent<eng::Rigidbody>();
  // The length of the physics body's velocity, (3, 0, 4) giving 5, whereas "speed" is the figure
  // the driving holds.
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

// The tutorial of the current scene: the stored step and finish flag, the
// machine's step, the hint texts that show, the match controls that show,
// the enemy's health and the victory panel.
bool ReadTutorial(eng::World& world, Json& state) {
  const TutorialManager* machine = TutorialManager::Instance.get();
  const Tutorial* screens = Tutorial::instance.get();
  if (!machine || !screens) return false;
  // These two come from the preferences, with 0 for a key that was never written; "step" comes
  // from the running machine, so the log shows the saved and the live progress side by side.
  state["storedStep"] = eng::PlayerPrefs::GetInt(TutorialKey::StepTutorial, 0);
  state["finishTut"] = eng::PlayerPrefs::GetInt(TutorialKey::FinishTuTorial, 0);
  state["step"] = tutorial_steps::Name(machine->GetCurrentStep());
  Json hints = Json::array();
  // The list holds the addresses of the references, so none is copied and a null one is skipped. A
  // text counts as showing when it is active along with its parents and is not empty.
  for (const auto* text : {&screens->txtContentRight, &screens->txtContentLeft, &screens->txtContentLongLeft,
                           &screens->txtContentShortRight, &screens->txtContentLongRight, &screens->txtContentAutoGet})
    if (const eng::ui::Text* t = text->get(); t && t->gameObject().activeInHierarchy() && !t->text().empty())
      hints.push_back(t->text());
  state["hints"] = hints;
  if (const SkillPlayerInGame* panel = SkillPlayerInGame::_instance.get()) {
    std::string shown;
    // One digit for each control, in the order listed: "11000" means the move control and skill 0
    // are on. The position carries the meaning, so a missing control still adds its '0'.
    for (const auto* part :
         {&panel->btnMove, &panel->btnSkill0, &panel->btnSkill1, &panel->btnSkill2, &panel->btnSkill3})
      shown += part->get() && (*part)->activeSelf() ? '1' : '0';
    state["controls"] = shown;
  }
  state["damage"] = screens->TotalDame;
  // Each pass writes the same key: with several enemies the last one found is logged, and with
  // none the key is absent.
  for (const auto* enemy : world.FindObjectsOfType<BotAttackedManager>()) state["enemyHealth"] = enemy->currentHealth;
  if (const UIPlayGameManager* hud = UIPlayGameManager::Instance.get(); hud && hud->panelVictory) {
    // A panel without a canvas group counts as interactable.
    const auto* group = hud->panelVictory->GetComponent<eng::ui::CanvasGroup>();
    state["victory"] = {{"shown", hud->panelVictory->activeSelf()},
                        {"interactable", !group || group->interactable},
                        {"damageDeal", hud->victory.damageDeal},
                        {"typeBox", hud->victory.typeBox},
                        {"gifCoin", hud->victory.gifCoin}};
  }
  return true;
}

// The free-for-all victory panel and the figures it shows.
bool ReadVictoryPanel(eng::World&, Json& state) {
  UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
  if (!hud) return false;
  const auto& v = hud->victory;
  // The figures below are written whether or not the panel is up, so this flag tells if they are
  // on screen.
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
  // While the panel is unbound no car is looked up: "car" is null and "skills" is 0, but the
  // cooldowns are still read from the slots.
  eng::GameObject* car = hud->isSetActived ? OwnCar() : nullptr;
  state["car"] = car ? Json(car->name()) : Json();
  const auto* weapons = car ? car->GetComponent<PlayerShooterManager>() : nullptr;
  state["skills"] = weapons ? weapons->skills.size() : 0u;
  // Each slot's cooldown left on its shown control: a cast starts it.
  Json cooldowns = Json::array();
  // Every slot adds one number, 0 when it is empty or has no usable control, so an entry's index
  // is its slot's index.
  for (const auto& slot : hud->skills) {
    float left = 0;
    // skillType serves as the child index of the control in use. Child 0 is left out, and the
    // upper test keeps GetChild in range: with four children, types 1 to 3 pass.
    if (const Skillattributes* s = slot.get(); s && s->skillType >= 1 && s->skillType < s->transform().childCount()) {
      const eng::GameObject& control = s->transform().GetChild(s->skillType)->gameObject();
      // The button is asked first; the stick counts only when the control has no button.
      if (const auto* button = control.GetComponentInChildren<CooldownButton>())
        left = button->remaining();
      else if (const auto* stick = control.GetComponentInChildren<Joystick_GunRotate_direction>())
        left = stick->remaining();
    }
    // Rounded to hundredths: 3.14159 becomes 314.159, then 314, then 3.14. The cast to double
    // comes first because a rounded float would be logged with stray digits after the second
    // decimal.
    cooldowns.push_back(std::round(static_cast<double>(left) * 100) / 100);
  }
  state["cooldowns"] = cooldowns;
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
    // A bullet parented under the car counts as an effect, one outside its hierarchy as a
    // projectile. The conditional picks which counter the increment changes.
    ++(bullet->gameObject().transform().IsChildOf(&car->transform()) ? effects : flying);
  }
  state["projectiles"] = flying;
  state["effects"] = effects;
  int explosions = 0;
  // Blasts are counted from the pool's own list with no test for being active, so one that is
  // already switched off still counts while it keeps this car as its owner.
  if (const ObjectPooler* pool = ObjectPooler::sharedInstance.get())
    for (const auto& ref : pool->pooledObjects)
      if (const eng::GameObject* o = ref.get())
        if (const auto* blast = o->GetComponent<Bullet>();
            blast && blast->owner.get() == car &&
            (o->CompareTag("BulletExplosePantherCar") || o->CompareTag("BulletExplosePantherCar4")))
          ++explosions;
  state["explosions"] = explosions;
  Json others = Json::array();
  for (AttackedManager* other : world.FindObjectsOfType<AttackedManager>()) {
    if (&other->gameObject() == car) continue;
    // "lost" is the present gap to full health, not the sum of the hits: a car of 1000 hit for 300
    // and healed by 100 shows 200. Health above the maximum gives 0 instead of a negative number.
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
  // A lobby that exists but is hidden counts as absent, and the report fails.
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
  // The scores come from one object and the clock from the other, so both are required. The HUD is
  // optional: without it the keys from "title" on are missing.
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
  // Only the store is required. Garage slots or garage info that it does not hold give an empty
  // list and zeros.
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
  // JSON object keys are strings, so car 12 is found under "12". If an id were listed twice, the
  // later durability would stand.
  for (const auto& car : store.listUserCarsDetails) durability[std::to_string(car.car_id)] = car.durability;
  state["durability"] = durability;
  const UIVideoRewardShower* video = UIVideoRewardShower::_uiVideoReward.get();
  state["watchingVideo"] = video && video->isWatchingVideoReward;
  return true;
}

// The auto-bonus panel: the grid's cars, parked cars, share, accrual shown
// and the button lock.
bool ReadAutoBonus(eng::World&, Json& state) {
  const AutoBonusControl* panel = AutoBonusControl::instance.get();
  if (!panel) return false;
  Json cars = Json::array();
  // The cars sit two levels down, in rows under the grid, so the ids come out row by row. A child
  // without a CarID is passed over, and without a grid the list is empty.
  if (eng::GameObject* grid = panel->itemsCarsListParent.get())
    for (int r = 0; r < grid->transform().childCount(); ++r) {
      eng::Transform& row = grid->transform().GetChild(r)->gameObject().transform();
      for (int c = 0; c < row.childCount(); ++c)
        if (const auto* id = row.GetChild(c)->gameObject().GetComponent<CarID>()) cars.push_back(id->carID);
    }
  state["cars"] = cars;
  state["parked"] = panel->listCarsSelected;
  state["maxSlot"] = panel->maxSlot;
  state["percent"] = panel->percent;
  // The cast drops the fraction: an accrual of 12.9 is logged as 12.
  state["rewardCoins"] = static_cast<int>(panel->rewardCoins);
  state["saveUnlocked"] = panel->buttonSave && panel->buttonSave->interactable();
  state["getUnlocked"] = panel->buttonGet && panel->buttonGet->interactable();
  return true;
}

// The car-details panel's car as the store holds it, the upgrade rule's
// answer and the card count shown, with the wallet's coins.
bool ReadCarDetails(eng::World&, Json& state) {
  const CarInfor* panel = CarInfor::instance.get();
  if (!panel || !MenuData::_menuData) return false;
  state["carId"] = panel->carID;
  // Both are set before the search, so a car the user does not own reports zeros instead of
  // lacking the keys.
  state["star"] = 0;
  state["cards"] = 0;
  for (const auto& car : MenuData::_menuData->listUserCarsDetails)
    if (car.car_id == panel->carID) {
      state["star"] = car.star;
      state["cards"] = car.num;
    }
  // The text as the panel draws it, to hold against "cards", the store's own number.
  state["cardsShown"] = panel->txtCarNumber ? panel->txtCarNumber->text() : std::string();
  state["upgradeAvailable"] = panel->isAvailableUpgrade;
  const GameData* wallet = NetwowkData::userGameData->get();
  state["coin"] = wallet ? wallet->coin : 0;
  return true;
}

// The package-offer popup: the layout on screen with what it shows (none
// shown: "layout" null), and the offers shown today by name.
bool ReadOfferPopup(eng::World& world, Json& state) {
  const ControlPackageHidden* engine = world.FindObjectOfType<ControlPackageHidden>();
  const PopupPackageIapManager* popup = engine ? engine->popupPackageIapManager.get() : nullptr;
  if (!popup) return false;
  // Null stands for a text that is not set or is switched off; an empty string is a text that is
  // on but blank.
  const auto text = [](const eng::Ref<eng::ui::Text>& t) { return t && t->enabled() ? Json(t->text()) : Json(); };
  const std::pair<const char*, const DefinePopupCondition*> layouts[] = {{"Layout01", popup->layoutType_01.get()},
                                                                         {"Layout02", popup->layoutType_02.get()},
                                                                         {"Layout03", popup->layoutType_03.get()}};
  // Set first so that the key exists when no layout shows. The keys from "title" to "items" are
  // there only when one does.
  state["layout"] = nullptr;
  for (const auto& [name, layout] : layouts) {
    if (!layout || !layout->gameObject().activeInHierarchy()) continue;
    state["layout"] = name;
    state["title"] = text(layout->txtTitle);
    state["timeLeft"] = text(layout->txtTimeLeft);
    state["sale"] = text(layout->txtSalePercent);
    state["price"] = text(layout->txtPriceSale);
    state["priceBefore"] = text(layout->txtPriceOrigin);
    state["purchaseId"] = layout->purchaseID ? layout->purchaseID->purchaseID : 0;
    state["sku"] = layout->purchaseID ? rec::TextString(layout->purchaseID->sku) : std::string();
    Json items = Json::array();
    for (const auto& slot : layout->itemConditions)
      if (slot && slot->gameObject().activeSelf()) items.push_back(text(slot->txtNumberItem));
    state["items"] = items;
    // One layout is reported, the first in list order that shows; going on would overwrite its
    // keys with the next one's.
    break;
  }
  Json shown = Json::object();
  for (const auto& [name, suggest] : *ControlPackageHidden::dicSuggest)
    shown[name] = PrefsKeys::GetNumberSuggestInDay(name);
  state["shownToday"] = shown;
  return true;
}

}  // namespace

// Every bot of the scene, as this client sees it.
bool ReadBots(eng::World& world, Json& state) {
  // Keeps two cases apart: without a match manager the report fails, while a match without bots
  // succeeds with an empty list.
  if (!GameManager::Instance) return false;
  // Replaces the empty object Tick passed in, so this report's "state" is a list, not an object.
  state = Json::array();
  for (auto* bot : world.FindObjectsOfType<BotController>(true)) {
    const ProfileBotController* p = bot->profile.get();
    const auto* health = bot->GetComponent<BotAttackedManager>();
    // The bot's own data is read only once its profile is ready. Until then the bot is listed with
    // zeros for its ids and star, and "isReady" tells these from real values.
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

// Built on the first call and kept until the program ends, so the pointers FindScriptReport hands
// out stay valid. A new report needs a reader and a row here; Parse then accepts its name.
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
      {"car-details", &ReadCarDetails},
      {"offer-popup", &ReadOfferPopup},
      {"tutorial", &ReadTutorial},
  };
  return reports;
}

// Null for an unknown name is what Parse turns into its error, and that check is why Tick can call
// the reader without testing the pointer.
const ScriptReport* FindScriptReport(const std::string& name) {
  const auto& reports = ScriptReports();
  auto it = std::find_if(reports.begin(), reports.end(), [&](const ScriptReport& r) { return name == r.name; });
  return it == reports.end() ? nullptr : &*it;
}
