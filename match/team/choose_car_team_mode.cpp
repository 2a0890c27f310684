/*
 * Runs the car choice of a team battle from the lobby's selection text to the spawn call on the
 * match manager. Start decodes the selection into listCarsIDs and listStar and fills the card with
 * the same index from each entry; PlayerSpawnning later turns the marked card's sibling index back
 * into a car id, so the card order must not change. StartingCoundownSpawnPlayer opens the choice,
 * and either CountDown or the respawn button ends it. The flag firstInstance separates the opening
 * choice, which starts at once, from those after a death, which fade in first.
 */
#include "match/team/choose_car_team_mode.hpp"

#include <charconv>
#include <optional>

#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/text/letter_case.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/slider.hpp"
#include "match/manager/game_manager.hpp"
#include "match/match_hud_link.hpp"
#include "net/netwowk_data.hpp"

namespace {
constexpr int kStarSlots = 5;
constexpr float kFadeDelay = 2, kFadeSeconds = 1, kLastImageSeconds = 5;

// Negative numbers show as "00", 7 as "07"; longer numbers are left as they are.
std::string TwoDigits(int n) {
  std::string text = std::to_string(n < 0 ? 0 : n);
  return text.size() < 2 ? "0" + text : text;
}
}  // namespace

void CardCarItem::InitInfor(int carID, int star, bool isDead) {
  if (eng::ui::Image* img = imgItem.get())
    if (const std::optional<eng::ui::Sprite> item = MatchHudLink::Get().ItemCarSprite(carID)) img->SetSprite(*item);
  if (eng::ui::Text* name = txtNameCar.get())
    for (const auto& car : MenuData::_menuData->listGenericCarsDescriptions)
      if (car.car_id == carID) {
        name->SetText(eng::text::ToUpper(car.name ? *car.name : std::string()));
        break;
      }
  if (eng::GameObject* stars = tfStar.get()) {
    const int slots = stars->transform().childCount();
    // Stars beyond the fifth start again at the first slot in gold: with 7 stars, slots 0 and 1
    // end up gold and slots 2 to 4 silver. Slots past the star count keep the sprite they had.
    for (int i = 0; i < star; ++i) {
      const int slot = i < kStarSlots ? i : i % kStarSlots;
      if (slot >= slots) continue;
      if (auto* img = stars->transform().GetChild(slot)->gameObject().GetComponent<eng::ui::Image>())
        img->SetSprite(i < kStarSlots ? silverStar : goldStar);
    }
  }
  if (isDead)
    if (eng::GameObject* panel = panelDecreaseHP.get()) panel->SetActive(true);
}

// Returns 0 for a car missing from the user's list, and InitInfor then paints no stars.
int ChooseCarTeamMode::StarCar(int carID) {
  for (const auto& car : MenuData::_menuData->listUserCarsDetails)
    if (car.car_id == carID) return car.star;
  return 0;
}

void ChooseCarTeamMode::Awake() { _chooseCarTeamMode = this; }

void ChooseCarTeamMode::OnDestroy() {
  // Cleared only while it still points here, so a newer instance that has registered itself is
  // kept.
  if (_chooseCarTeamMode.get() == this) _chooseCarTeamMode = nullptr;
}

void ChooseCarTeamMode::OnEnable() {
  // Skipped until Start has run, as Start does the first reset itself.
  if (started_) ResetData();
}

void ChooseCarTeamMode::Start() {
  started_ = true;
  firstInstance = true;
  ResetData();
  if (eng::GameObject* p = panelLoading.get()) p->SetActive(true);
  // Without network data both lists stay empty, and the loop below treats all cards as surplus.
  if (const NetwowkData* net = NetwowkData::instance_.get()) DecodeCarsChoosenList(net->strCarsSletected);
  eng::GameObject* list = tfListParent.get();
  if (!list) return;
  const int cards = list->transform().childCount();
  arrayRespawnNumbers.assign(static_cast<std::size_t>(cards), 0);
  std::vector<eng::GameObject*> extra;
  for (int k = 0; k < cards; ++k) {
    eng::GameObject& card = list->transform().GetChild(k)->gameObject();
    if (k < static_cast<int>(listCarsIDs.size())) {
      if (auto* item = card.GetComponent<CardCarItem>())
        item->InitInfor(listCarsIDs[static_cast<std::size_t>(k)], listStar[static_cast<std::size_t>(k)], false);
    } else {
      // Collected here and destroyed after the loop, so the child indexes do not shift during the
      // walk.
      extra.push_back(&card);
    }
  }
  for (eng::GameObject* card : extra) world().Destroy(card);
}

void ChooseCarTeamMode::DecodeCarsChoosenList(const std::string& text) {
  listCarsIDs.clear();
  listStar.clear();
  // Text too short for both brackets would make the substr below start past the end or its length
  // wrap around.
  if (text.size() < 2) return;
  const std::string inner = text.substr(1, text.size() - 2);
  std::size_t at = 0;
  // The bound includes the end so that an entry after a last comma is still looked at; being
  // empty, it is dropped silently. For "3,7,12" the entries start at 0, 2 and 4, and the next
  // start, 7, ends the loop.
  while (at <= inner.size()) {
    const std::size_t comma = std::min(inner.find(',', at), inner.size());
    std::string_view part(inner.data() + at, comma - at);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The whole entry must be a number: "7x" parses as 7 but stops before the end, so it is
    // skipped.
    if (ec == std::errc() && end == part.data() + part.size() && !part.empty()) {
      listCarsIDs.push_back(id);
      // Pushed together with the id, which keeps both lists the same length for Start's shared
      // index.
      listStar.push_back(StarCar(id));
    } else if (!part.empty()) {
      eng::Log::Warning("car choice: selection entry \"" + std::string(part) + "\" skipped");
    }
    at = comma + 1;
  }
}

eng::GameObject* ChooseCarTeamMode::CardList() const {
  eng::GameObject* list = tfListParent.get();
  eng::Transform* parent = list ? list->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

void ChooseCarTeamMode::SetImageRespawn(bool value2, bool value3) {
  if (eng::GameObject* i = imgReSpawn2.get()) i->SetActive(value2);
  if (eng::GameObject* i = imgReSpawn3.get()) i->SetActive(value3);
}

void ChooseCarTeamMode::ResetData() {
  timeRespawn = kChoiceSeconds;
  if (eng::ui::Button* b = ButtonRespawn.get()) b->SetInteractable(false);
  if (eng::ui::Text* t = tfCountDownText.get()) t->SetText(TwoDigits(static_cast<int>(kChoiceSeconds)));
  for (eng::ui::Slider* s : {sliderleft.get(), sliderRight.get()}) {
    if (!s) continue;
    s->SetMaxValue(kChoiceSeconds);
    s->SetValue(kChoiceSeconds);
  }
  // At the first choice this shows the image for the early part of the countdown; CountDown swaps
  // it later.
  SetImageRespawn(firstInstance, false);
  const bool afterDeath = !firstInstance;
  for (eng::GameObject* o : {panelDestroyed.get(), imgDestroyed.get()})
    if (o) o->SetActive(afterDeath);
  for (eng::ui::Slider* s : {sliderleft.get(), sliderRight.get()})
    if (s) s->gameObject().SetActive(afterDeath);
}

void ChooseCarTeamMode::RestartCountdown() {
  // Stops an earlier countdown first, as two running at once would both subtract from timeRespawn.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(CountDown());
}

void ChooseCarTeamMode::StartingCoundownSpawnPlayer() {
  if (firstInstance) {
    if (eng::GameObject* list = CardList()) list->SetActive(true);
    if (eng::GameObject* p = panelLoading.get()) p->SetActive(false);
    if (eng::ui::Button* b = ButtonRespawn.get()) b->SetInteractable(true);
    RestartCountdown();
    return;
  }
  if (eng::GameObject* list = CardList()) list->SetActive(false);
  // Refills the time and locks the button, so nothing can be picked by button until OpenAfterDeath
  // unlocks it.
  ResetData();
  if (eng::GameObject* p = panelLoading.get()) p->SetActive(false);
  StartCoroutine(OpenAfterDeath());
}

// Waits 2 s with the cards hidden, fades them in over 1 s and then starts the 10 s countdown, so
// an untouched choice lasts about 13 s.
eng::Routine ChooseCarTeamMode::OpenAfterDeath() {
  co_await eng::WaitSeconds(kFadeDelay);
  eng::GameObject* list = CardList();
  if (list) list->SetActive(true);
  auto* group = list ? list->GetComponent<eng::ui::CanvasGroup>() : nullptr;
  float elapsed = 0;
  while (elapsed < kFadeSeconds) {
    if (group) group->alpha = elapsed / kFadeSeconds;
    co_await eng::NextFrame();
    elapsed += world().clock().deltaTime;
  }
  // The loop ends before alpha is set to 1, so the last step is made here.
  if (group) group->alpha = 1;
  if (eng::ui::Button* b = ButtonRespawn.get()) b->SetInteractable(true);
  RestartCountdown();
}

eng::Routine ChooseCarTeamMode::CountDown() {
  while (true) {
    if (timeRespawn <= 0) {
      const eng::GameObject* list = CardList();
      // The list is already hidden when the button was used at the first choice, which keeps the
      // expiry from spawning a second car.
      if (list && list->activeSelf()) PlayerSpawnning();
      // Must be set before the object is switched off, so that the next OnEnable resets to the
      // layout used after a death.
      firstInstance = false;
      gameObject().SetActive(false);
      co_return;
    }
    if (!firstInstance) {
      for (eng::ui::Slider* s : {sliderleft.get(), sliderRight.get()})
        if (s) s->SetValue(timeRespawn);
    } else {
      // Above 5 s the first image shows; from 5 s down the second replaces it.
      SetImageRespawn(timeRespawn > kLastImageSeconds, timeRespawn <= kLastImageSeconds);
    }
    timeRespawn -= world().clock().deltaTime;
    // The fraction is cut off, so 9.4 s shows as "09".
    if (eng::ui::Text* t = tfCountDownText.get()) t->SetText(TwoDigits(static_cast<int>(timeRespawn)));
    co_await eng::NextFrame();
  }
}

void ChooseCarTeamMode::CarSelected() {
  eng::GameObject* marker = tfCarSeleted.get();
  eng::GameObject* card = eng::ui::EventSystem::Current().currentSelectedGameObject();
  if (!marker || !card) return;
  // The marker's parent is the record of the choice; PlayerSpawnning reads it from there.
  marker->transform().SetParent(&card->transform(), false);
  marker->transform().SetLocalPosition({0, 0, 0});
}

void ChooseCarTeamMode::RespawnNowClicked() {
  // At the first choice the countdown runs on behind the hidden list, and its end switches this
  // object off. After a death it is stopped here before the spawn, so that it cannot spawn again.
  if (firstInstance) {
    if (eng::GameObject* p = panelLoading.get()) p->SetActive(false);
    if (eng::GameObject* list = CardList()) list->SetActive(false);
  } else {
    StopCoroutine(countdown_);
    PlayerSpawnning();
    gameObject().SetActive(false);
    return;
  }
  PlayerSpawnning();
}

void ChooseCarTeamMode::PlayerSpawnning() {
  GameManager* gm = GameManager::Instance.get();
  if (!gm) return;
  int k = 0;
  if (eng::GameObject* marker = tfCarSeleted.get())
    if (eng::Transform* card = marker->transform().parent()) k = card->GetSiblingIndex();
  // A marker outside the selection takes the first card.
  if (k < 0 || k >= static_cast<int>(listCarsIDs.size())) k = 0;
  // Checked after k falls back to 0, since even that index needs at least one entry.
  if (listCarsIDs.empty()) {
    eng::Log::Warning("car choice: no car selected; nothing spawned");
    return;
  }
  const auto at = static_cast<std::size_t>(k);
  if (arrayRespawnNumbers.size() <= at) arrayRespawnNumbers.resize(at + 1, 0);
  // The count goes out before it is raised: a card's first spawn passes 0, its second 1.
  gm->GeneratePlayerTeamMode(listCarsIDs[at], arrayRespawnNumbers[at]);
  ++arrayRespawnNumbers[at];
}
