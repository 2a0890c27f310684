// The tasks screen's trophy road: the wait for the ladder and the trophies,
// the build of the nodes, the initial scroll, and a claim's reward with the
// chests queued for the home screen.
#include <algorithm>

#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/cs_social.hpp"
#include "social/tasks/achievement.hpp"
#include "social/tasks/tasks_menu.hpp"
#include "social/tasks/trophy_road.hpp"

namespace R = RovarkGenericInfor;

// Both waits test `!screen` as well as the data, so a screen destroyed meanwhile ends the wait
// instead of polling forever. The screen is then fetched once more, because either condition may
// have been met by its disappearance. An empty trophy list counts as not arrived yet.
eng::Routine Achievement::WaitTrophyData(eng::Ref<Achievement> screen) {
  co_await eng::WaitUntil([&screen] {
    const MenuDataStore* store = Store();
    return !screen || (store && store->listGameRanks);
  });
  co_await eng::WaitUntil([&screen] {
    const MenuDataStore* store = Store();
    return !screen || (store && store->listTropies && !store->listTropies->empty());
  });
  Achievement* self = screen.get();
  if (!self) co_return;
  self->initTrophyData();
  if (const MenuDataStore* store = Store())
    screen::ShowText(self->txtEndReason, TrophySeasonText(store->timeBetweenTrophiesSeason));
}

// May run more than once, with two flags splitting the work. `isDoneLoadTrophy` says the nodes are
// built, and `isFirstOpenTrophy` stays true until the first scroll is due. If the road is built
// while its panel is hidden, only the first flag changes, and a later call on an active screen
// goes straight to the scroll.
void Achievement::initTrophyData() {
  if (!isFirstOpenTrophy) return;  // the road stands and has been scrolled
  if (isDoneLoadTrophy) {
    isFirstOpenTrophy = false;
    if (gameObject().activeInHierarchy()) {
      StartCoroutine(IMoveScrollview());
      return;
    }
  }
  const MenuDataStore* store = Store();
  if (!store || !store->listGameRanks || !store->listTropies) return;
  isDoneLoadTrophy = false;
  // A missing trophy record becomes a default one, so the road can still be built from the ladder
  // and the trophy list alone.
  const R::CurrentUserTropies user = store->curUserTropies ? *store->curUserTropies : R::CurrentUserTropies{};
  TrophyRoad road = BuildTrophyRoad(*store->listGameRanks, *store->listTropies, user);
  // The count is taken out first because `road` is moved into the list below; `IMoveScrollview`
  // later needs it through `countItem`.
  const int count = road.countItem;
  // Only the nodes in view exist; the list binds the others as they scroll in.
  eng::ui::ScrollRect* scroll = scrollRect.get();
  trophyRoad_.Show(world(), trophyContent.get(), scroll ? &scroll->viewRect() : nullptr, trophyItem, std::move(road));
  countItem = count;
  isDoneLoadTrophy = true;
  const eng::GameObject* panel = panelTrophies.get();
  if (panel && panel->activeInHierarchy()) {
    isFirstOpenTrophy = false;
    StartCoroutine(IMoveScrollview());
  }
}

// The target is worked out before the pause, so points that change during the 0.2 s don't move it.
// The scroll view is looked up after the pause, since it may be gone by then.
eng::Routine Achievement::IMoveScrollview() {
  const MenuDataStore* store = Store();
  const int currentPoint = store && store->curUserTropies ? store->curUserTropies->currentPoint : 0;
  const float position = TrophyScrollPosition(countItem, currentPoint);
  co_await eng::WaitSeconds(0.2);
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) scroll->SetHorizontalNormalizedPosition(position);
}

void Achievement::ClaimTrophy(int id) {
  if (isTrophyClaimPending) return;  // one claim at a time
  isTrophyClaimPending = true;
  OSNet::CSTrophiesReward{.id = id}.Send();
  if (gameObject().activeInHierarchy()) StartCoroutine(ReleaseTrophyClaim());
}

// A claim with no answer lets the trophies be claimed again after the claim lock's time.
eng::Routine Achievement::ReleaseTrophyClaim() {
  // Frame times are added up until the limit is reached or other code clears the flag, which ends
  // the loop on its next check.
  float timer = 0;
  while (isTrophyClaimPending && timer < kClaimLockSeconds) {
    co_await eng::NextFrame();
    timer += world().clock().deltaTime;
  }
  isTrophyClaimPending = false;
}

// Turns a claim's reply into two groups: `gifts` for the popup and `listBoxes` for the chests. An
// empty reply changes nothing. A reply that can't be parsed is read as an empty root, yet the
// trophy is still recorded as claimed and the reward routine still starts.
void Achievement::DecodeTrophiesReward(const std::string& giftDetailData, int id) {
  if (giftDetailData.empty()) return;
  const jr::Tree parsed = jr::Parse(std::string_view(giftDetailData));
  const jr::Json root = parsed ? *parsed : jr::Json{};
  std::vector<R::RewardDetail> gifts;
  // Without this, chests from an earlier claim would be queued again with the new ones.
  listBoxes.clear();
  const auto gift = [&gifts](int type, int value, int carId) {
    R::RewardDetail reward;
    reward.type = type;
    reward.value = value;
    reward.carId = carId;
    gifts.push_back(reward);
  };
  // Type 1 is coins, 2 is gems and 3 is car cards, the only type with a car id. A reply with coin
  // 500 and gem 0 yields the single gift {1, 500, 0}.
  if (const int coin = jr::Int(root, "coin"); coin > 0) gift(1, coin, 0);
  if (const int gem = jr::Int(root, "gem"); gem > 0) gift(2, gem, 0);
  for (const jr::Json& car : jr::Elements(root, "carList")) {
    const int carId = jr::Int(car, "carId"), value = jr::Int(car, "value");
    if (carId > 0 && value > 0) gift(3, value, carId);
  }
  for (const jr::Json& box : jr::Elements(root, "boxs")) {
    const auto items = jr::Elements(box, "giftDetailData");
    if (items.empty()) continue;  // a chest without contents is skipped
    R::BoxRewardDetail chest;
    chest.boxType = jr::Int(box, "type");
    auto& rewards = chest.listRewards.emplace();
    for (const jr::Json& item : items) {
      const int type = jr::Int(item, "type");
      // A type 3 item is only a wrapper: each `comboReward` entry becomes its own card reward, so
      // one item with two entries adds two rewards. Its own value is not read.
      if (type == 3) {
        for (const jr::Json& combo : jr::Elements(item, "comboReward")) {
          R::RewardDetail card;
          card.type = 3;
          card.carId = jr::Int(combo, "carId");
          card.value = jr::Int(combo, "value");
          rewards.push_back(card);
        }
        continue;
      }
      R::RewardDetail reward;
      reward.type = type;
      reward.value = jr::Int(item, "value");
      rewards.push_back(reward);
    }
    listBoxes.push_back(std::move(chest));
  }
  for (const jr::Json& car : jr::Elements(root, "carComboList")) gift(3, jr::Int(car, "value"), jr::Int(car, "carId"));
  if (MenuDataStore* store = Store(); store && store->curUserTropies) {
    auto& claimed = store->curUserTropies->listClaimedId;
    // The claimed list is optional and is created by the first claim.
    if (!claimed) claimed.emplace();
    claimed->push_back(id);
  }
  if (gameObject().activeInHierarchy()) StartCoroutine(ISpawnTrophiesReward(std::move(gifts), id));
}

// Takes the gifts by value, so they live in the routine's own frame after the decoder has
// returned. The claimable count falls only when `MarkClaimed` returns true for this id.
eng::Routine Achievement::ISpawnTrophiesReward(std::vector<R::RewardDetail> listGifts, int id) {
  // The counter comes from the server's own count: it never drops below 0.
  if (trophyRoad_.MarkClaimed(id))
    if (MenuDataStore* store = Store()) store->claimableInTrophy = std::max(store->claimableInTrophy - 1, 0);
  SetupAchievementTabNoti();
  TasksMenu* menu = TasksMenu::Current();
  if (menu) {
    menu->SetupMissionNoti();
    menu->ShowPopupReward(listGifts, 0);
  }
  co_await eng::NextFrame();
  // Without chests the trophy screen stays open. Otherwise it hides itself and the shell reveals
  // the queue on the home screen; the shell is looked up again because a frame has passed.
  if (listBoxes.empty()) co_return;
  gameObject().SetActive(false);
  if (TasksMenu* shell = TasksMenu::Current()) shell->CollectTrophyBoxes();
}
