/*
 * Start shows a ready bot at once; otherwise it hides the parts and UpdateProfile polls each
 * frame. On time-out that routine starts WaitGameManager and, off the master, LoopCheckProfile,
 * which ends by showing the bot or starting the hand-over again. Readiness is the isReady flag
 * that ProfileBotController raises.
 */
#include "match/manager/show_hide_manager.hpp"

#include "engine/core/game_object.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "platform/room/room_client.hpp"

void ShowHideManager::Awake() {
  profile = GetComponent<ProfileBotController>();
  botContrl = GetComponent<BotLife>();
}

void ShowHideManager::Start() {
  if (ProfileReady()) {
    ShowHideObject(true);
    return;
  }
  ShowHideObject(false);
  StartCoroutine(UpdateProfile());
}

void ShowHideManager::ShowHideObject(bool show) {
  const BotLife* controller = botContrl.get();
  // A dead bot, or one without a controller, keeps its parts as they are.
  if (!controller || controller->isDie) return;
  for (const auto& part : hideObjects)
    if (eng::GameObject* o = part.get()) o->SetActive(show);
}

bool ShowHideManager::ProfileReady() const {
  const ProfileBotController* p = profile.get();
  return p && p->isReady;
}

bool ShowHideManager::IsMasterClient() const {
  const auto* client = world().findService<plat::room::RoomClient>();
  // Outside a room this client does not count as master.
  return client && client->InRoom() && client->IsMasterClient();
}

eng::Routine ShowHideManager::UpdateProfile() {
  for (;;) {
    // The time-out is tested before readiness.
    if (timeCount >= TIMEWAITPROFILE) {
      StartCoroutine(WaitGameManager());
      if (!IsMasterClient()) StartCoroutine(LoopCheckProfile());
      co_return;
    }
    if (ProfileReady()) {
      ShowHideObject(true);
      co_return;
    }
    // Adds frame time: at 0.5 seconds a frame, the fifth pass finds 2.0 and times out.
    timeCount += world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}

eng::Routine ShowHideManager::LoopCheckProfile() {
  for (;;) {
    if (ProfileReady()) {
      ShowHideObject(true);
      co_return;
    }
    if (IsMasterClient()) break;
    co_await eng::NextFrame();
  }
  StartCoroutine(WaitGameManager());
}

eng::Routine ShowHideManager::WaitGameManager() {
  if (!GameManager::Instance) co_await eng::WaitUntil([] { return static_cast<bool>(GameManager::Instance); });
  if (const auto& handOver = *numberBotManager)
    handOver(&gameObject());
  else if (GameManager* manager = GameManager::Instance.get())
    manager->NumberBotManager(&gameObject());
}
