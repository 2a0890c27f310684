// The tasks screen's trophy road: the wait for the ladder and the trophies,
// the build of the nodes, the initial scroll, and a claim's reward with the
// chests queued for the home screen.
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "social/achievement.hpp"
#include "social/tasks_menu.hpp"
#include "social/trophy_item.hpp"
#include "social/trophy_road.hpp"

namespace R = RovarkGenericInfor;

namespace {

// The season's time left: days, hours and minutes, each only when above 0.
std::string SeasonText(const eng::text::TimeSpan& left) {
  // With 3 days, 0 hours and 12 minutes the text is "3D 12M ", trailing space included. When all
  // three parts are 0 it is empty.
  std::string text;
  if (left.Days() > 0) text += std::to_string(left.Days()) + "D ";
  if (left.Hours() > 0) text += std::to_string(left.Hours()) + "H ";
  if (left.Minutes() > 0) text += std::to_string(left.Minutes()) + "M ";
  return text;
}

}  // namespace

eng::Routine Achievement::WaitTrophyData(eng::Ref<Achievement> screen) {
  // A destroyed screen ends this wait as well, or the routine would go on waiting for nobody. The
  // lambda may hold the handle by reference because the parameter lives in the coroutine's frame.
  co_await eng::WaitUntil([&screen] {
    const MenuDataStore* store = Store();
    return !screen || (store && store->listGameRanks);
  });
  // An empty trophy list counts as not yet arrived.
  co_await eng::WaitUntil([&screen] {
    const MenuDataStore* store = Store();
    return !screen || (store && store->listTropies && !store->listTropies->empty());
  });
  Achievement* self = screen.get();
  if (!self) co_return;
  self->initTrophyData();
  if (const MenuDataStore* store = Store())
    screen::ShowText(self->txtEndReason, SeasonText(store->timeBetweenTrophiesSeason));
}

// isFirstOpenTrophy marks a scroll still owed, and isDoneLoadTrophy marks nodes already built.
// Standing nodes on an active screen are just scrolled; on an inactive one the method goes on and
// builds them again.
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
  eng::GameObject* content = trophyContent.get();
  // The old nodes go first, so a rebuild does not add a second set beside them.
  screen::Clear(content);
  const R::CurrentUserTropies user = store->curUserTropies ? *store->curUserTropies : R::CurrentUserTropies{};
  const TrophyRoad road = BuildTrophyRoad(*store->listGameRanks, *store->listTropies, user);
  for (const TrophyNode& node : road.nodes) {
    if (!content) break;
    eng::GameObject* object = world().Instantiate(trophyItem, &content->transform());
    if (object) object->SetName("Node" + std::to_string(node.point));  // a node is found by its point
    auto* item = object ? object->GetComponent<TrophyItem>() : nullptr;
    if (!item) continue;
    // node.trophy is an optional index into road.trophies. A node without one gets an empty detail
    // and skips the handler and claim setup below.
    const R::TrophyDetail trophy = node.trophy ? road.trophies[*node.trophy] : R::TrophyDetail{};
    item->InitTrophyData(node.trophy.has_value(), trophy, node.isClaimed, node.medalId, node.medalType, node.isMedal,
                         node.isReach, node.isCurReach, false);
    if (node.trophy) {
      item->SetHandler(node.isMedal, node.reachable);
      item->SetClaim(node.isMedal, node.reachable, node.isClaimed);
    }
    item->SetBarStatus(node.barState, node.last);
    if (node.hidden) item->HideNode();
  }
  // Must be set before the scroll starts, because IMoveScrollview reads it ahead of its wait.
  countItem = road.countItem;
  isDoneLoadTrophy = true;
  const eng::GameObject* panel = panelTrophies.get();
  // A road built while the panel is hidden leaves isFirstOpenTrophy set, so a later call still
  // does the scroll.
  if (panel && panel->activeInHierarchy()) {
    isFirstOpenTrophy = false;
    StartCoroutine(IMoveScrollview());
  }
}

eng::Routine Achievement::IMoveScrollview() {
  const MenuDataStore* store = Store();
  const int currentPoint = store && store->curUserTropies ? store->curUserTropies->currentPoint : 0;
  const float position = TrophyScrollPosition(countItem, currentPoint);
  co_await eng::WaitSeconds(0.2);
  // The scroll view is looked up after the wait, since it may have gone in the meantime.
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) scroll->SetHorizontalNormalizedPosition(position);
}

// Gifts carry type 1 for coins, 2 for gems and 3 for car cards. For example, coin 50 and a carList
// entry with carId 7 and value 2 become (1, 50, 0) and (3, 2, 7), given as type, value and carId.
// Chests are kept apart in listBoxes.
void Achievement::DecodeTrophiesReward(const std::string& giftDetailData, int id) {
  if (giftDetailData.empty()) return;
  const jr::Tree parsed = jr::Parse(std::string_view(giftDetailData));
  const jr::Json root = parsed ? *parsed : jr::Json{};
  std::vector<R::RewardDetail> gifts;
  // Chests of an earlier claim must not remain, because ISpawnTrophiesReward decides by this list
  // whether to leave the screen.
  listBoxes.clear();
  const auto gift = [&gifts](int type, int value, int carId) {
    R::RewardDetail reward;
    reward.type = type;
    reward.value = value;
    reward.carId = carId;
    gifts.push_back(reward);
  };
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
      if (type == 3) {
        // One item of type 3 opens into a card for each comboReward entry, so an item with two
        // entries adds two rewards.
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
    // The list is optional and is created on the first claim. BuildTrophyRoad is given this user
    // record, so a later rebuild sees the new id.
    if (!claimed) claimed.emplace();
    claimed->push_back(id);
  }
  // The gifts are moved into the routine's own parameter, which outlives this call.
  if (gameObject().activeInHierarchy()) StartCoroutine(ISpawnTrophiesReward(std::move(gifts), id));
}

eng::Routine Achievement::ISpawnTrophiesReward(std::vector<R::RewardDetail> listGifts, int id) {
  if (eng::GameObject* content = trophyContent.get()) {
    for (int i = 0; i < content->transform().childCount(); ++i) {
      auto* item = content->transform().GetChild(i)->gameObject().GetComponent<TrophyItem>();
      if (!item || item->id != id) continue;
      item->SetClaim(true);
      // The count drops only when a node with the claimed id is found, and before
      // SetupAchievementTabNoti runs.
      if (MenuDataStore* store = Store()) --store->claimableInTrophy;
      break;
    }
  }
  SetupAchievementTabNoti();
  TasksMenu* menu = TasksMenu::Current();
  if (menu) {
    menu->SetupMissionNoti();
    menu->ShowPopupReward(listGifts, 0);
  }
  co_await eng::NextFrame();
  // Without chests the screen stays open. With them it is hidden a frame after the popup was asked
  // for, and the menu is looked up afresh because that frame has passed.
  if (listBoxes.empty()) co_return;
  gameObject().SetActive(false);
  if (TasksMenu* shell = TasksMenu::Current()) shell->CollectTrophyBoxes();
}
