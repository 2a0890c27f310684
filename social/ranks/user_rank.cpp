/*
 * Drives the rank ladder from three inputs: the scroll position, the two step buttons and the menu
 * data. Scroll and buttons both change `levelIndex`, slide the content to that level and redraw
 * through OnMedalIndexChange. Enabling the ladder starts it at the player's own level, then waits
 * for the level list before the first drawing. Scroll events are ignored while the content slides,
 * since the slide itself moves the scroll view. `levelIndex` counts from 0, while `rankUser` and
 * the level numbers of the descriptions count from 1.
 */
#include "social/ranks/user_rank.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"
#include "social/rank_language.hpp"
#include "social/ranks/rank_items.hpp"

namespace {

// Shared by the slide and by the two waits that cover it. A shorter wait would let the end of a
// slide count as the player's scrolling.
constexpr float kMoveSeconds = 0.5f;
constexpr float kLevelGap = 30;

const std::vector<RovarkGenericInfor::GameRank>* Levels() {
  const MenuDataStore& store = MenuData::_menuData.data();
  return store.listGameRanks ? &*store.listGameRanks : nullptr;
}

// Gives null for an index outside the list, an empty reference or an object without the component,
// so callers can pass `rankUser - 1` unchecked.
GameRankItem* LevelObject(const std::vector<eng::Ref<eng::GameObject>>& objects, int index) {
  if (index < 0 || std::size_t(index) >= objects.size()) return nullptr;
  eng::GameObject* object = objects[std::size_t(index)].get();
  return object ? object->GetComponent<GameRankItem>() : nullptr;
}

}  // namespace

// Works in 64 bits so that extreme points cannot overflow the differences.
LadderStars StarsInLevel(int minPoint, int maxPoint, int pointUser) {
  const std::int64_t min = minPoint, p = pointUser;
  const std::int64_t span = std::int64_t(maxPoint) - min + 1;
  LadderStars stars;
  // Divisions of five stars, counted down as points rise. For 10 to 24 points and a player at 17,
  // the span is 15, lit is 7 % 5 + 1 = 3 and the division is 15 / 5 - 7 / 5 = 2. A level starting
  // at 4 gets no division.
  if (min > 0) {
    stars.slots = 5;
    stars.lit = (p - min) % 5 + 1;
    if (min != 4) stars.division = std::to_string(span / 5 - (p - min) / 5);
  } else if (min == 0) {
    stars.slots = maxPoint;
    stars.lit = p;
  } else if (span - 1 != 0) {
    stars.slots = span - 1;
    stars.lit = p;
    stars.division = std::to_string((span - 1) - (p - min) / (span - 1));
  }
  return stars;
}

// Truncating after adding 0.4 moves to the next level at about 0.6 of the way. With a share of
// 0.25 and `prevPosX` 0, x 0.45 gives 1.8 + 0.4 and level 2, while x 0.35 gives 1.4 + 0.4 and
// level 1. The result may lie outside the ladder; the caller clamps it.
int SnappedLevel(float x, float prevPosX, float percentPerRank, int levelIndex) {
  if (!(percentPerRank > 0) || !std::isfinite(x)) return levelIndex;
  const double at = double(x) / percentPerRank + (x < prevPosX ? -0.4 : 0.4);
  // Clamped before the cast, because converting a double outside the int range is undefined.
  return static_cast<int>(std::clamp(std::trunc(at), double(INT32_MIN), double(INT32_MAX)));
}

void UserRank::OnEnable() {
  if (!_userRank.get()) _userRank = this;
  InitRankUser();
}

// InitRankUser adds the scroll listener again after each enable; without this removal the handlers
// would pile up.
void UserRank::OnDisable() {
  if (eng::ui::ScrollRect* scroll = scrollRect.get()) scroll->onValueChanged.RemoveAllListeners();
}

int UserRank::LevelItems() const {
  const eng::GameObject* items = listLevelsItemsParent.get();
  return items ? items->transform().childCount() : 0;
}

// The step width must be known before MoveToLevel, which computes its target from it. InitInfor
// comes before the loading, because it switches off the effects that the drawing turns on again.
// Without own rank data the previous `levelIndex` is kept, clamped to the medals present.
void UserRank::InitRankUser() {
  if (const auto& own = MenuData::_menuData->userRank) {
    rankUser = own->rankUser;
    pointUser = own->pointUser;
    levelIndex = rankUser - 1;
  }
  levelIndex = std::clamp(levelIndex, 0, std::max(0, LevelItems() - 1));
  widthOfRank = kLevelGap;
  if (eng::GameObject* items = listLevelsItemsParent.get(); items && items->transform().childCount() > 0)
    if (auto* first = eng::ui::RectTransform::Of(*items->transform().GetChild(0))) widthOfRank += first->rect().width;
  MoveToLevel();
  InitInfor();
  LoadUserRanksInfor();
  eng::ui::ScrollRect* scroll = scrollRect.get();
  eng::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  rankCount = content ? content->gameObject().transform().childCount() : 0;
  // One level has no range to scroll over.
  percentPerRank = rankCount > 1 ? 1.0f / float(rankCount - 1) : 0.0f;
  StartCoroutine(ListenToScroll());
}

// The listener is added once the opening slide has had its time, so that slide is not taken for
// scrolling.
eng::Routine UserRank::ListenToScroll() {
  co_await eng::WaitSeconds(kMoveSeconds);
  if (eng::ui::ScrollRect* scroll = scrollRect.get())
    scroll->onValueChanged.AddListener([this](eng::Vector2 value) { onScrollRectChangeValue(value); });
}

void UserRank::MoveToLevel() {
  eng::ui::ScrollRect* scroll = scrollRect.get();
  eng::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) return;
  // The slide can outlast the content, so its callbacks hold a checked reference instead of the
  // raw pointer.
  eng::Ref<eng::ui::RectTransform> held = content;
  eng::tween::To<eng::Vector2>([held] { return held ? held->anchoredPosition() : eng::Vector2{}; },
                               [held](eng::Vector2 v) {
                                 // The content moves left as the level rises: a medal width of 100
                                 // plus the gap of 30 puts level index 2 at x -260.
                                 if (held) held->SetAnchoredPosition(v);
                               },
                               eng::Vector2{-widthOfRank * float(levelIndex), 0}, kMoveSeconds, content->gameObject(),
                               true);
}

void UserRank::InitInfor() {
  if (!Levels()) OSNet::CSRankGame{*NetwowkData::uid}.Send();
  for (const auto& object : listObjectGameRanks)
    if (GameRankItem* item = object ? object->GetComponent<GameRankItem>() : nullptr) item->EnableEffects(false);
  screen::Show(tfUserStars, false);
}

void UserRank::LoadUserRanksInfor() {
  // Stops a wait left from an earlier enable so that one drawing follows the load, not two.
  if (crLoadData.running()) StopCoroutine(crLoadData);
  crLoadData = StartCoroutine(ShowWhenLoaded());
}

eng::Routine UserRank::ShowWhenLoaded() {
  co_await eng::WaitUntil([] { return Levels() != nullptr; });
  OnMedalIndexChange();
}

void UserRank::ShowListMedals(bool isShow) { screen::Show(listLevelsItemsParent, isShow); }

// A second step during a slide starts the wait afresh; the first wait would otherwise end while
// the second slide is still moving.
void UserRank::RestartMoveWait() {
  if (WaitEndNextPrevProcessCoroutine.running()) StopCoroutine(WaitEndNextPrevProcessCoroutine);
  WaitEndNextPrevProcessCoroutine = StartCoroutine(EndNextPrevProcess());
}

eng::Routine UserRank::EndNextPrevProcess() {
  isInNextPrevProcess = true;
  co_await eng::WaitSeconds(kMoveSeconds);
  isInNextPrevProcess = false;
}

// Acts when the snapped level differs from the current one; smaller movements are left to the
// scroll view.
void UserRank::onScrollRectChangeValue(eng::Vector2 value) {
  if (isInNextPrevProcess) return;
  const int index =
      std::clamp(SnappedLevel(value.x, prevPosX, percentPerRank, levelIndex), 0, std::max(0, LevelItems() - 1));
  if (index == levelIndex) return;
  levelIndex = index;
  MoveToLevel();
  RestartMoveWait();
  OnMedalIndexChange();
}

void UserRank::ButtonNextLevel() {
  if (levelIndex < LevelItems() - 1) ++levelIndex;
  // Without a scroll view there is nothing to slide, but the level still changes and is redrawn.
  if (scrollRect.get()) {
    RestartMoveWait();
    MoveToLevel();
  }
  OnMedalIndexChange();
}

void UserRank::ButtonPreLevel() {
  if (levelIndex > 0) --levelIndex;
  if (scrollRect.get()) {
    RestartMoveWait();
    MoveToLevel();
  }
  OnMedalIndexChange();
}

void UserRank::OnMedalIndexChange() {
  const std::optional<int> language = RankLanguageId();
  const LocalizationManager* manager = LocalizationManager::instance.get();
  const std::vector<RovarkGenericInfor::GameRank>* levels = Levels();
  // The drawing needs the language, its manager and the level list together; if one is missing,
  // the previous content stays.
  if (!manager || !levels || !language) return;
  const GameRankDescription* description = manager->GetLocalizedRankDescription(*language, levelIndex + 1);
  if (!description) return;
  screen::ShowText(levelName, description->rank_name);
  screen::ShowText(levelDescription, description->rank_description);
  if (rankUser == 0) return;

  const bool inLevels = levelIndex >= 0 && std::size_t(levelIndex) < levels->size();
  if (rankUser == levelIndex + 1) {
    if (GameRankItem* item = LevelObject(listObjectGameRanks, levelIndex)) item->EnableEffects(true);
    if (inLevels) {
      const RovarkGenericInfor::GameRank& level = (*levels)[std::size_t(levelIndex)];
      // Levels reaching 1000 points or more show a count such as "(1200/5000)" instead of stars.
      if (level.maxPoint >= 1000) {
        screen::Show(tfUserStars, false);
        screen::Show(panelLevelStar, true);
        screen::ShowText(txtNumberStar, "(" + std::to_string(pointUser) + "/" + std::to_string(level.maxPoint) + ")");
      } else {
        screen::Show(tfUserStars, true);
        screen::Show(panelLevelStar, false);
        const LadderStars stars = StarsInLevel(level.minPoint, level.maxPoint, pointUser);
        if (eng::GameObject* slots = tfUserStars.get()) {
          for (int i = 0; i < slots->transform().childCount(); ++i) {
            eng::GameObject& slot = slots->transform().GetChild(i)->gameObject();
            slot.SetActive(i < stars.slots);
            // The first child of a slot is its lit star: with 5 slots and 3 lit, five slots are
            // visible and the first three have their star on.
            if (eng::Transform* star = slot.transform().GetChild(0)) star->gameObject().SetActive(i < stars.lit);
          }
        }
        screen::ShowText(levelName, description->rank_name + " " + stars.division);
      }
    }
  } else {
    // Away from the player's level, the effects to switch off are those of the player's own medal,
    // not of the medal in view.
    if (GameRankItem* item = LevelObject(listObjectGameRanks, rankUser - 1)) item->EnableEffects(false);
    screen::Show(tfUserStars, false);
    screen::Show(panelLevelStar, false);
  }

  if (inLevels) {
    const auto& boxes = (*levels)[std::size_t(levelIndex)].rankBoxList;
    const std::size_t boxCount = boxes ? boxes->size() : 0;
    if (eng::GameObject* lines = listItemsOfLevel.get()) {
      const int lineCount = lines->transform().childCount();
      for (int i = 0; i < lineCount; ++i) {
        auto* line = lines->transform().GetChild(i)->gameObject().GetComponent<UserGameRankItem>();
        if (!line) continue;
        // Lines show the boxes last first; a line past the level's boxes stays empty.
        const int box = lineCount - 1 - i;
        if (std::size_t(i) < boxCount && box >= 0 && std::size_t(box) < boxCount)
          line->Initial((*boxes)[std::size_t(box)]);
        else
          line->Clear();
      }
    }
  }

  const int items = LevelItems();
  screen::Show(buttonNextLevel, levelIndex < items - 1);
  screen::Show(buttonPreLevel, levelIndex > 0);
}
