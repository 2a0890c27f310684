/*
 * Runs the match overlay: timed notices, the end-of-run panel with its revive and replay buttons,
 * floating texts and the minimap colour. SetActivePlayer supplies the car that Revial, Continue
 * and HomeButtonIOEndgame act on, and without one they do nothing. ShowVictory decides whether a
 * revive is offered from the remaining count and the wallet, and the buttons pass the choice to
 * CarCombatLink.
 */
#include "match/ui_play_game_manager.hpp"

#include "common/localization_manager.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/camera.hpp"
#include "match/car_combat_link.hpp"
#include "match/game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/object_pooler.hpp"
#include "match/own_car_controls.hpp"
#include "match/text_effect.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

namespace {
constexpr double kNotifySeconds = 20;
}

void UIPlayGameManager::Awake() {
  screen::Show(panelNotify, false);
  Instance = this;
}

void UIPlayGameManager::OnDestroy() {
  // Unbinds only itself, so a newer object that has already taken `Instance` stays bound.
  if (Instance.get() == this) Instance = nullptr;
}

// Fractions are cut and negative times count as zero: 75.9 gives "01:15" and -3 gives "00:00".
// Minutes are not folded into hours, so 3600 gives "60:00".
std::string UIPlayGameManager::DemoTimerText(float seconds) {
  const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

void UIPlayGameManager::ShowNotify(const std::string& message) { StartCoroutine(IEShowNotiry(message)); }

// Takes the text by value because the coroutine may outlive the caller's string.
eng::Routine UIPlayGameManager::IEShowNotiry(std::string text) {
  if (!panelNotify || !txtNotify) co_return;
  screen::ShowText(txtNotify, std::move(text));
  screen::Show(panelNotify, true);
  co_await eng::WaitSeconds(kNotifySeconds);
  screen::Show(panelNotify, false);
}

// A null car clears both references and skips the joystick. In IO mode the revive count is reset
// on each call, even then.
void UIPlayGameManager::SetActivePlayer(eng::GameObject* objPlayer, int /*sttPlayer*/) {
  PlayerCar = objPlayer;
  playerControl = objPlayer ? OwnCarControls::Get().DrivingOf(*objPlayer) : nullptr;
  if (objPlayer && joystick) OwnCarControls::Get().BindDriving(*joystick, *objPlayer);
  if (const GameManager* manager = GameManager::Instance.get(); manager && manager->modeGame == ModeType::IO)
    iNumberRespawnIO = IOGameMode::numberRespawnIO;
}

void UIPlayGameManager::ShowVictory(const VictoryFigures& figures) {
  victory = figures;
  isRePlay = false;
  screen::ShowText(txtKillVictory, figures.kill);
  // Minutes are unpadded here, unlike DemoTimerText: 125.7 seconds show as "2:05".
  const int seconds = figures.timeSurvive > 0 ? static_cast<int>(figures.timeSurvive) : 0;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%d:%02d", seconds / 60, seconds % 60);
  screen::ShowText(txtTimeSurvive, clock);
  screen::ShowText(txtMultiKill, std::to_string(figures.doubleKill) + "/" + std::to_string(figures.tripleKill) + "/" +
                                     std::to_string(figures.quadraKill) + "/" + std::to_string(figures.pentaKill) +
                                     "/" + std::to_string(figures.megaKill));
  screen::ShowText(txtDamageDeal, std::to_string(figures.damageDeal));
  screen::ShowText(txtCoinVictory, std::to_string(figures.gifCoin));
  screen::ShowText(txtRespawnGem, std::to_string(figures.respawnGem));
  // The wallet may not be loaded yet; the button then stays hidden.
  const auto& wallet = *NetwowkData::userGameData;
  // An exact balance is enough to pay.
  screen::Show(btnRevival, iNumberRespawnIO > 0 && wallet && wallet->gem >= figures.respawnGem);
  screen::Show(panelVictory, true);
}

void UIPlayGameManager::Revial() {
  if (iNumberRespawnIO <= 0) return;
  eng::GameObject* car = PlayerCar.get();
  if (!car) return;
  isRePlay = true;
  // The count is sent as it was before this revive: with 3 left, 3 is passed on and 2 remain. The
  // car is checked first, so a missing car costs no revive.
  const int left = iNumberRespawnIO--;
  CarCombatLink::Get().RevivalButton(*car, "revival", left);
}

// Starts a new run instead of reviving: the empty string and 0 take the place of "revival" and the
// count, no revive is spent, and the count is refilled. It therefore works with no revives left.
void UIPlayGameManager::Continue() {
  eng::GameObject* car = PlayerCar.get();
  if (!car) return;
  isRePlay = true;
  CarCombatLink::Get().RevivalButton(*car, "", 0);
  CarCombatLink::Get().IOEndGame(*car);
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendBattleBegin("free_fight", "replay");
  iNumberRespawnIO = IOGameMode::numberRespawnIO;
}

void UIPlayGameManager::HomeButtonIOEndgame() {
  if (eng::GameObject* car = PlayerCar.get()) CarCombatLink::Get().IOEndGame(*car);
}

void UIPlayGameManager::ShowTextEffect(const std::string& key, float timer, eng::GameObject* parent) {
  // -1 means the language has not been read yet. After the first read the index is kept, so this
  // method does not look at the preference again.
  if (indexLanguage == -1) indexLanguage = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  const LocalizationManager* text = LocalizationManager::instance.get();
  const std::string shown = text ? text->GetLocalizedValueByIndex(indexLanguage, key) : "null";
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  eng::GameObject* effect =
      pool->GetPooledObject("TextEffect", panelShowEffect ? &panelShowEffect->transform() : nullptr);
  if (!effect) return;
  // Text, timer and parent are set before activation, so the pooled effect does not come up with
  // those of its last use.
  if (auto* floating = effect->GetComponent<TextEffect>()) floating->SetInfor(shown, timer, parent);
  effect->SetActive(true);
}

// The camera is looked up by name once and kept; an empty reference triggers a new search. The
// given alpha is dropped and 0 used instead.
void UIPlayGameManager::SetColorMiniMap(eng::Color32 color) {
  if (!miniMap)
    if (eng::GameObject* cam = world().Find("MiniMap_Cam")) miniMap = cam->GetComponent<eng::Camera>();
  if (eng::Camera* cam = miniMap.get()) cam->backgroundColor = eng::Color32{color.r, color.g, color.b, 0}.ToColor();
}

void UIPlayGameManager::HomeButton() {
  if (auto* room = world().findService<plat::room::RoomClient>()) room->LeaveRoom(true);
}
