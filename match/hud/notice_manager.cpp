/*
 * Shows two kill banners, an upper one for every client's notices and a lower one for the own
 * kills. A notice for all travels as an RPC carrying user ids, and each receiver resolves them to
 * names and car ids through its own score board before showing them. Each banner has its own queue
 * and lock flag: the first notice starts a coroutine, later ones wait in the queue, and the
 * coroutine drains it before it drops the flag.
 */
#include "match/hud/notice_manager.hpp"

#include <algorithm>
#include <array>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "engine/anim/animator.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/letter_case.hpp"
#include "engine/ui/canvas.hpp"
#include "match/car_combat_link.hpp"
#include "match/car_profile_view.hpp"
#include "match/car_sound_link.hpp"
#include "match/hud/score_controller.hpp"
#include "match/manager/bot_parts.hpp"
#include "platform/room/network_view.hpp"

namespace {
// Per notice type 1 to 6: the caption key and the lower banner's animator state.
struct NoticeKind {
  const char* caption;
  const char* state;
};
// The position is the notice type minus one, so the order matters. Types 5 and 6 differ in caption
// but share one animator state.
constexpr std::array<NoticeKind, 6> kKinds{{{"notice_kill", "ImageKill"},
                                            {"notice_double_kill", "ImageDouble"},
                                            {"notice_triple_kill", "ImageTriple"},
                                            {"notice_quadra_kill", "ImageQuadra"},
                                            {"notice_penta_kill", "ImagePenta"},
                                            {"notice_mega_kill", "ImagePenta"}}};

// Type 1 gives the first entry and type 6 the last; 0, 7 and anything else outside the table give
// null.
const NoticeKind* KindOf(int type) {
  return type >= 1 && type <= static_cast<int>(kKinds.size()) ? &kKinds[static_cast<std::size_t>(type - 1)] : nullptr;
}

std::vector<std::uint8_t> Utf8(const std::string& text) { return {text.begin(), text.end()}; }

// Car ids count from 1, so id 3 shows `cars[2]`. An id outside the list leaves the picture of the
// previous notice standing.
void ShowCar(const eng::Ref<eng::ui::Image>& image, const std::vector<eng::ui::Sprite>& cars, int carID) {
  if (eng::ui::Image* shown = image.get(); shown && carID >= 1 && static_cast<std::size_t>(carID) <= cars.size())
    shown->SetSprite(cars[static_cast<std::size_t>(carID - 1)]);
}

void Reveal(const eng::Ref<eng::ui::CanvasGroup>& group, const eng::Ref<eng::GameObject>& panel) {
  if (eng::ui::CanvasGroup* g = group.get()) g->alpha = 1;
  if (eng::GameObject* p = panel.get()) p->SetActive(true);
}

void Hide(const eng::Ref<eng::GameObject>& panel) {
  if (eng::GameObject* p = panel.get()) p->SetActive(false);
}
}  // namespace

// Creates the view on first use, so the scene view id can be set before or after Awake.
plat::room::NetworkView* NoticeManager::View() { return gameObject().GetOrAddComponent<plat::room::NetworkView>(); }

void NoticeManager::SetSceneViewId(int id) { View()->SetSceneViewId(id); }

void NoticeManager::Awake() {
  instance = this;
  View()->RegisterRpc("RPCSendNotice", &NoticeManager::RPCSendNotice, this);
  Hide(panelTop);
  Hide(panelDown);
}

void NoticeManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// Drops the oldest entry once `kKept` are held, so the record never grows beyond that.
void NoticeManager::Keep(std::vector<Notice>& list, Notice notice) {
  if (list.size() >= kKept) list.erase(list.begin());
  list.push_back(std::move(notice));
}

void NoticeManager::SendNotice(const std::string& killer, const std::string& victim, int type) {
  Keep(sent, {killer, victim, type});
  // Nothing is shown here directly; banners come from the RPC's handler. The ids go out as raw
  // bytes and are rebuilt into strings there.
  View()->RPC("RPCSendNotice", plat::room::RpcTarget::All, Utf8(killer), Utf8(victim), static_cast<std::int16_t>(type));
}

void NoticeManager::RPCSendNotice(std::vector<std::uint8_t> user1, std::vector<std::uint8_t> user2, std::int16_t type) {
  if (!ScoreController::Instance.get()) return;
  const auto first = GetData(std::string(user1.begin(), user1.end()));
  const auto second = GetData(std::string(user2.begin(), user2.end()));
  // Both sides must resolve to a car with a positive id, otherwise the whole notice is dropped
  // rather than shown half filled.
  if (!first || !second || first->carID <= 0 || second->carID <= 0) return;
  ShowNotice(first->name, second->name, first->carID, second->carID, type);
}

// Finds the car on the score board, takes the name from its combat attributes, then looks for the
// car id in two places: the player's car profile first, and for a car without one the bot's own
// car list. Returns nullopt as soon as a needed part is missing.
std::optional<NoticeManager::Shown> NoticeManager::GetData(const std::string& userID) {
  const ScoreController* board = ScoreController::Instance.get();
  const eng::GameObject* car = board ? board->CarOf(userID) : nullptr;
  if (!car) return std::nullopt;
  const auto attributes = CarCombatLink::Get().AttributesOf(*car);
  if (!attributes) return std::nullopt;
  Shown shown{attributes->playerName};
  if (const auto carID = CarProfileView::Get().CarIdOf(*car)) {
    shown.carID = *carID;
    return shown;
  }
  const ProfileBotController* bot = car->GetComponent<ProfileBotController>();
  if (!bot || !bot->Bot.listCar) return std::nullopt;
  const auto& cars = *bot->Bot.listCar;
  const int order = bot->Bot.Order;
  // `Order` is a zero-based position in the bot's car list: with three cars 0 to 2 are valid, and
  // 3 or a negative order gives no notice.
  if (order < 0 || static_cast<std::size_t>(order) >= cars.size()) return std::nullopt;
  shown.carID = cars[static_cast<std::size_t>(order)].carId;
  return shown;
}

void NoticeManager::ShowNotice(std::string name1, std::string name2, int carID1, int carID2, int type) {
  ItemNoticeAll notice{std::move(name1), std::move(name2), carID1, carID2, type};
  if (isHasLockAll) {
    listItemNoticeAlls.push_back(std::move(notice));
    return;
  }
  // Raised before the coroutine starts, so any notice that comes in from then on is queued instead
  // of starting a second coroutine on the same panel.
  isHasLockAll = true;
  StartCoroutine(ShowAll(std::move(notice)));
}

// Takes the notice by value because the coroutine outlives the call that started it and reuses the
// variable for each queued notice.
eng::Routine NoticeManager::ShowAll(ItemNoticeAll notice) {
  for (;;) {
    ShowCar(imgLeft, listNoticeCar, notice.carID1);
    ShowCar(imgRight, listNoticeCar, notice.carID2);
    if (eng::ui::Text* t = txtNameleft.get()) t->SetText(notice.name1);
    if (eng::ui::Text* t = txtNameRight.get()) t->SetText(notice.name2);
    SetTextDesKill(notice.type);
    Reveal(canvasTop, panelTop);
    co_await eng::WaitSeconds(kShowSeconds);
    Hide(panelTop);
    // No wait lies between this check and dropping the flag, so a notice cannot slip into the
    // queue after the last look at it and be left there.
    if (listItemNoticeAlls.empty()) break;
    notice = std::move(listItemNoticeAlls.front());
    listItemNoticeAlls.pop_front();
  }
  isHasLockAll = false;
}

// The caption changes only with a known type, loaded texts and the sound manager in the scene;
// otherwise the earlier caption stays.
void NoticeManager::SetTextDesKill(int type) {
  const LocalizationManager* text = LocalizationManager::instance.get();
  const NoticeKind* kind = KindOf(type);
  if (!kind || !text || !CarSoundLink::Get().KillSoundsPresent()) return;
  const int language = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  if (eng::ui::Text* caption = txtKillDes.get())
    caption->SetText(eng::text::ToUpper(text->GetLocalizedValueByIndex(language, kind->caption)));
}

void NoticeManager::ShowOwnKill(eng::GameObject& car, const std::string& victim, int type) {
  Keep(ownKills, {car.name(), victim, type});
  // The first car given stays the place where kill sounds play; another takes over only once this
  // reference is empty.
  if (!tfParent) tfParent = &car;
  // A type of 0 or below is recorded above but raises no banner.
  if (type <= 0) return;
  if (isHasLockOwn) {
    listItemNoticeOwns.push_back({victim, type});
    return;
  }
  isHasLockOwn = true;
  StartCoroutine(StartShowOwnKill({victim, type}));
}

eng::Routine NoticeManager::StartShowOwnKill(ItemNoticeOwn notice) {
  for (;;) {
    // A single kill has no announcement. Types above 6 play the highest one, so 8 sounds like 6.
    if (eng::GameObject* at = tfParent.get(); at && notice.type >= 2)
      CarSoundLink::Get().PlayKill(std::min(notice.type, 6), at->transform());
    // Lights one image per kill up to `kKillImages` and switches the rest off, which also clears
    // what the previous notice left lit.
    const int count = std::min(notice.type, kKillImages);
    for (std::size_t i = 0; i < listImgKill.size(); ++i)
      if (eng::GameObject* image = listImgKill[i].get()) image->SetActive(static_cast<int>(i) < count);
    // The name is looked up when the banner is shown, not when the kill was queued. If the
    // victim's car is no longer on the board by then, the text is emptied instead of keeping the
    // previous name.
    std::string victimName;
    if (const ScoreController* board = ScoreController::Instance.get())
      if (const eng::GameObject* victim = board->CarOf(notice.name))
        if (const auto attributes = CarCombatLink::Get().AttributesOf(*victim)) victimName = attributes->playerName;
    if (eng::ui::Text* t = txtNameEnemy.get()) t->SetText(victimName);
    Reveal(canvasDown, panelDown);
    // Played after Reveal has activated the panel, and again for each queued notice, since Hide
    // switches the panel off in between.
    if (eng::Animator* anim = animDown.get(); anim && count >= 1) anim->Play(KindOf(count)->state);
    co_await eng::WaitSeconds(kShowSeconds);
    Hide(panelDown);
    if (listItemNoticeOwns.empty()) break;
    notice = std::move(listItemNoticeOwns.front());
    listItemNoticeOwns.pop_front();
  }
  isHasLockOwn = false;
}
