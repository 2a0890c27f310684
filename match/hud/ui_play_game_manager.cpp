/*
 * Runs the match HUD around the own car. SetActivePlayer stores that car, and the revival, replay
 * and home buttons later act on it through CarCombatLink, doing nothing if it is gone. ShowVictory
 * fills and opens the free-for-all end panel, where the number of revivals left and the gem
 * balance decide whether a revival is offered. Notices and the tutorial fade run as coroutines,
 * while floating texts come from the object pool.
 */
#include "match/hud/ui_play_game_manager.hpp"

#include "common/localization_manager.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "engine/anim/animator.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "match/car_combat_link.hpp"
#include "match/hud/text_effect.hpp"
#include "match/hud/ui_in_game.hpp"
#include "match/manager/game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/own_car_controls.hpp"
#include "match/pool/object_pooler.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

namespace {
constexpr double kNotifySeconds = 20;
// Tied to the fade's slope of 0.5 per second in StartShowVictoryTut, which reaches full opacity
// after exactly 2 s; change both together.
constexpr double kTutorialFadeSeconds = 2;
}  // namespace

void UIPlayGameManager::Awake() {
  screen::Show(panelNotify, false);
  Instance = this;
}

void UIPlayGameManager::OnDestroy() {
  // Awake binds the newest HUD unconditionally, so an older one destroyed afterwards must leave
  // that binding alone.
  if (Instance.get() == this) Instance = nullptr;
}

std::string UIPlayGameManager::DemoTimerText(float seconds) {
  // Fractions are cut off, not rounded, and negative times count as 0: 65.9 becomes 65 and prints
  // as "01:05".
  const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

void UIPlayGameManager::ShowNotify(const std::string& message) { StartCoroutine(IEShowNotiry(message)); }

// The text is taken by value because the coroutine can outlive the caller's string.
eng::Routine UIPlayGameManager::IEShowNotiry(std::string text) {
  if (!panelNotify || !txtNotify) co_return;
  screen::ShowText(txtNotify, std::move(text));
  screen::Show(panelNotify, true);
  co_await eng::WaitSeconds(kNotifySeconds);
  screen::Show(panelNotify, false);
}

void UIPlayGameManager::SetActivePlayer(eng::GameObject* objPlayer, int /*sttPlayer*/) {
  PlayerCar = objPlayer;
  // A null car clears both references but does not touch the stick's binding; in free-for-all mode
  // the revivals are refilled either way.
  playerControl = objPlayer ? OwnCarControls::Get().DrivingOf(*objPlayer) : nullptr;
  if (objPlayer && joystick) OwnCarControls::Get().BindDriving(*joystick, *objPlayer);
  if (const GameManager* manager = GameManager::Instance.get(); manager && manager->modeGame == ModeType::IO)
    iNumberRespawnIO = IOGameMode::numberRespawnIO;
}

void UIPlayGameManager::ShowVictory(const VictoryFigures& figures) {
  // The settings panel is closed first so that it doesn't stay open together with the victory
  // panel.
  if (UIInGame* settings = UIInGame::_uiInGame.get()) settings->BtnContinueInGame();
  victory = figures;
  isRePlay = false;
  screen::ShowText(txtKillVictory, figures.kill);
  if (figures.timeSurvive > 0) screen::ShowText(txtTimeSurvive, SurvivalText(figures.timeSurvive));
  screen::ShowText(txtMultiKill, std::to_string(figures.doubleKill) + "/" + std::to_string(figures.tripleKill) + "/" +
                                     std::to_string(figures.quadraKill) + "/" + std::to_string(figures.pentaKill) +
                                     "/" + std::to_string(figures.megaKill));
  // Every count is written, 0 too, so a replay does not show the last run's.
  const std::pair<const eng::Ref<eng::ui::Text>*, int> counts[] = {{&txtDoubleKill, figures.doubleKill},
                                                                   {&txtTripleKill, figures.tripleKill},
                                                                   {&txtQuadraKill, figures.quadraKill},
                                                                   {&txtPentaKill, figures.pentaKill},
                                                                   {&txtMegaKill, figures.megaKill}};
  for (const auto& [widget, count] : counts) screen::ShowText(*widget, std::to_string(count));
  screen::ShowText(txtDamageDeal, std::to_string(figures.damageDeal));
  indexLanguage = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  if (LocalizationManager* text = LocalizationManager::instance.get())
    screen::ShowText(txtTip, text->GetLocalizedGameIOFinishDescription(indexLanguage));
  BuildChest(imgBox, txtNameBox, panelChest, figures.typeBox);
  // Chest types count from 1 while the pictures count from 0. With three pictures, types 1 to 3
  // are chests, and 0 or 4 means none.
  const bool hasChest = figures.typeBox >= 1 && figures.typeBox <= static_cast<int>(listBox.size());
  const bool hasCoins = figures.gifCoin >= 1;
  if (eng::ui::Image* coin = imgCoin.get()) coin->gameObject().SetActive(hasCoins);
  if (hasCoins) screen::ShowText(txtgifCoinUI, std::to_string(figures.gifCoin));
  screen::ShowText(txtCoinVictory, std::to_string(figures.gifCoin));
  // The box panel opens for a chest or for coins alone; the coin picture inside it follows the
  // coins only.
  screen::Show(panelBox, hasChest || hasCoins);
  screen::Show(panelVictory, true);
  screen::ShowText(txtRespawnGem, std::to_string(figures.respawnGem));
  StartCoroutine(StartCountDownTimeMainMenu(true));
  // No revival is offered while there is no wallet data. At a price of 5, a balance of 5 with one
  // revival left is enough, but no balance helps once none are left.
  const auto& wallet = *NetwowkData::userGameData;
  // An exact balance is enough to pay; the balance is compared in 64 bits.
  const bool canRevive = iNumberRespawnIO > 0 && wallet && wallet->gem >= figures.respawnGem;
  screen::Show(btnRevival, canRevive);
  if (eng::ui::Button* button = buttonRespaw.get()) {
    button->SetInteractable(canRevive);
    // The button's third child carries the number of revivals left, for example "(3)"; a button
    // with fewer children simply goes without it.
    if (eng::Transform* third = button->transform().childCount() > 2 ? button->transform().GetChild(2) : nullptr)
      if (auto* left = third->gameObject().GetComponent<eng::ui::Text>())
        left->SetText("(" + std::to_string(iNumberRespawnIO) + ")");
  }
}

void UIPlayGameManager::SetEndInGameTut() {
  screen::Show(panelDestroyed, false);
  screen::Show(imgDestroyed, false);
  eng::GameObject* panel = panelVictory.get();
  if (!panel) return;
  // An enabled animator could write the panel's opacity too and work against the fade, so it is
  // switched off before the alpha is set to 0.
  if (auto* anim = panel->GetComponent<eng::Animator>()) anim->SetEnabled(false);
  if (auto* group = panel->GetComponent<eng::ui::CanvasGroup>()) group->alpha = 0;
  StartCoroutine(StartShowVictoryTut());
}

eng::Routine UIPlayGameManager::StartShowVictoryTut() {
  double elapsed = 0;
  for (;;) {
    // The panel is looked up again on each pass because it can disappear during the wait, which
    // ends the fade.
    eng::GameObject* panel = panelVictory.get();
    auto* group = panel ? panel->GetComponent<eng::ui::CanvasGroup>() : nullptr;
    if (!group) co_return;
    if (elapsed >= kTutorialFadeSeconds) {
      group->alpha = 1;
      co_return;
    }
    // The opacity follows the elapsed time, not the number of frames: 0.5 s gives 0.25 and 1 s
    // gives 0.5.
    group->alpha = static_cast<float>(0.5 * elapsed);
    co_await eng::NextFrame();
    elapsed += world().clock().deltaTime;
  }
}

void UIPlayGameManager::SetInteractVictory(bool isInteractable) {
  if (eng::GameObject* panel = panelVictory.get())
    if (auto* group = panel->GetComponent<eng::ui::CanvasGroup>()) group->interactable = isInteractable;
}

void UIPlayGameManager::Revial() {
  // Both checks come before the count is lowered, so a press without a car uses up no revival.
  if (iNumberRespawnIO <= 0) return;
  eng::GameObject* car = PlayerCar.get();
  if (!car) return;
  isRePlay = true;
  // The link is given the count from before this revival: with 3 left it receives 3 and 2 remain.
  const int left = iNumberRespawnIO--;
  CarCombatLink::Get().RevivalButton(*car, "revival", left);
}

void UIPlayGameManager::Continue() {
  eng::GameObject* car = PlayerCar.get();
  if (!car) return;
  isRePlay = true;
  // The empty kind and the 0 set the free respawn apart from the paid one, which passes "revival"
  // and its count.
  CarCombatLink::Get().RevivalButton(*car, "", 0);
  CarCombatLink::Get().IOEndGame(*car);
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendBattleBegin("free_fight", "replay");
  // The replay starts a new run, so the paid revivals go back to the full allowance.
  iNumberRespawnIO = IOGameMode::numberRespawnIO;
}

void UIPlayGameManager::HomeButtonIOEndgame() {
  if (eng::GameObject* car = PlayerCar.get()) CarCombatLink::Get().IOEndGame(*car);
}

void UIPlayGameManager::ShowTextEffect(const std::string& key, float timer, eng::GameObject* parent) {
  if (indexLanguage == -1) indexLanguage = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  const LocalizationManager* text = LocalizationManager::instance.get();
  // Without a localization manager the floating text reads "null"; the effect itself is still
  // shown.
  const std::string shown = text ? text->GetLocalizedValueByIndex(indexLanguage, key) : "null";
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  eng::GameObject* effect =
      pool->GetPooledObject("TextEffect", panelShowEffect ? &panelShowEffect->transform() : nullptr);
  // When the pool has no object to give, the text is dropped.
  if (!effect) return;
  // The data must be set before the object is activated: TextEffect::OnEnable writes the text and
  // starts the timer from it.
  if (auto* floating = effect->GetComponent<TextEffect>()) floating->SetInfor(shown, timer, parent);
  effect->SetActive(true);
}

void UIPlayGameManager::SetColorMiniMap(eng::Color32 color) {
  // The camera is searched for by name only while no reference is held, so a call made before it
  // exists changes nothing and a later one tries again.
  if (!miniMap)
    if (eng::GameObject* cam = world().Find("MiniMap_Cam")) miniMap = cam->GetComponent<eng::Camera>();
  // The caller's alpha is ignored and 0 is used: {10, 20, 30, 255} is applied as {10, 20, 30, 0}.
  if (eng::Camera* cam = miniMap.get()) cam->backgroundColor = eng::Color32{color.r, color.g, color.b, 0}.ToColor();
}

void UIPlayGameManager::HomeButton() {
  if (auto* room = world().findService<plat::room::RoomClient>()) room->LeaveRoom(true);
}
