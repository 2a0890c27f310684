// The HUD's end screens: a team battle's result panel, its continue
// countdown, the reward panel with the rank medal and stars, and the
// countdown back to the menu.
#include <cstdio>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/stars/star_item.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/letter_case.hpp"
#include "engine/ui/slider.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/team_battle_link.hpp"
#include "match/team_match_link.hpp"

namespace {
constexpr double kMainMenuHold = 3, kContinueHold = 1;
// These waits depend on each other: the medal swap (0.5) ends within the rank-up hold (1.3), and
// the star effect (0.8) within the one-second pause before a rank-down swap. Keep that order when
// tuning them.
constexpr double kStarEffectSeconds = 0.8, kRankUpHold = 1.3, kMedalSwap = 0.5, kBarSeconds = 1;
constexpr int kTopRankMaxPoint = 1000;
constexpr int kFullStars = 5;

// The fraction is cut, not rounded: 4.9 with the label CONTINUE gives "CONTINUE (4s)". A negative
// remainder shows as 0.
std::string Countdown(const std::string& label, float seconds) {
  return label + " (" + std::to_string(seconds > 0 ? static_cast<int>(seconds) : 0) + "s)";
}

// Null for a missing parent or an index outside its children, so a caller can pass rankUser - 1
// for an unset rank and just test the result.
eng::GameObject* ChildOf(const eng::Ref<eng::GameObject>& parent, int i) {
  eng::GameObject* p = parent.get();
  if (!p || i < 0 || i >= p->transform().childCount()) return nullptr;
  return &p->transform().GetChild(i)->gameObject();
}

int ChildCount(const eng::Ref<eng::GameObject>& parent) { return parent ? parent->transform().childCount() : 0; }
}  // namespace

// Looks the key up with indexLanguage, which must be set beforehand. A found text is upper-cased;
// the fallback is returned as given.
std::string UIPlayGameManager::Localized(std::string_view key, std::string fallback) const {
  if (const LocalizationManager* text = LocalizationManager::instance.get())
    return eng::text::ToUpper(text->GetLocalizedValueByIndex(indexLanguage, key));
  return fallback;
}

// 45 seconds gives "0:45" and 75 gives "01:15". The remainders by 60 keep both fields to two
// digits, which fits the 16-byte buffer.
std::string UIPlayGameManager::SurvivalText(float seconds) {
  const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
  const long minutes = (whole / 60) % 60, secs = whole % 60;
  char text[16];
  if (minutes < 1)
    std::snprintf(text, sizeof text, "0:%02ld", secs);
  else
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, secs);
  return text;
}

// Stores what the later steps read: the car for SetReward, the result for IECheckAfterRank, and a
// working copy of the user's rank and points. A result of 0 is a loss, any other value a win.
void UIPlayGameManager::ShowEndBattleTeam(int teamID, int scoreTeam, int scoreEnemy, int result,
                                          eng::GameObject* attacked) {
  isContinue = false;
  playerAttacked = attacked;
  resultTeam = result;
  if (const auto& rank = MenuData::_menuData->userRank) {
    rankUser = rank->rankUser;
    pointUser = rank->pointUser;
  }
  // Must come before the countdown and the title, since both get their text through Localized,
  // which reads this index.
  indexLanguage = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  StartCoroutine(StartCountDownTimeReward());
  const bool won = result != 0;
  if (eng::ui::Text* title = txtTitleResult.get()) {
    title->SetText(won ? Localized("ingame_endgame_team_win", "VICTORY")
                       : Localized("ingame_endgame_team_loss", "DEFEAT"));
    title->color = (won ? colorVictory : colorDefeat).ToColor();
  }
  screen::Show(panelBGWin, won);
  screen::Show(imageWin, won);
  screen::Show(panelBGLose, !won);
  screen::Show(imageLose, !won);
  screen::ShowText(txtScoreTeam, std::to_string(scoreTeam));
  screen::ShowText(txtScoreEnemy, std::to_string(scoreEnemy));
  TeamMatchLink::Get().InstanceItemTeam(teamID, attacked);
  screen::Show(panelEndBattleTeam, true);
}

// Opens the reward panel itself when the time reaches zero. If the button set isContinue earlier,
// the button has opened it and the routine just ends.
eng::Routine UIPlayGameManager::StartCountDownTimeReward() {
  timeCountReward = TimeWaiting::timeWaitPressContinue;
  const std::string label = Localized("ingame_setting_continue_button", "CONTINUE");
  screen::ShowText(txtContinue, Countdown(label, timeCountReward));
  // The full number stays up for this second before any time is taken off, so a start value of 10
  // would last about 11 seconds.
  co_await eng::WaitSeconds(kContinueHold);
  while (true) {
    if (timeCountReward <= 0) {
      ShowTeamReward();
      co_return;
    }
    if (isContinue) co_return;
    screen::ShowText(txtContinue, Countdown(label, timeCountReward));
    timeCountReward -= world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}

void UIPlayGameManager::TeamContinueButton() {
  if (isContinue) return;  // the reward panel opens once
  isContinue = true;
  ShowTeamReward();
}

void UIPlayGameManager::ShowCarTeamEndGame(bool isShowCar) {
  TeamMatchLink::Get().ShowCarTeamEndGame(isShowCar);
  const auto white = [](float alpha) {
    return eng::Color32{255, 255, 255, static_cast<std::uint8_t>(alpha)}.ToColor();
  };
  if (eng::ui::Text* t = txtCars.get()) t->color = white(isShowCar ? 255 : 127);
  if (eng::ui::Text* t = txtStats.get()) t->color = white(isShowCar ? 127 : 255);
}

// SetOnMedal(0) must come first: it draws the rank as it stood before the match and sets
// indexStar, and IECheckAfterRank then moves the points and animates from there. A rank of 0,
// points of -1 or no stored rank skips both.
void UIPlayGameManager::ShowTeamReward() {
  screen::Show(panelEndBattleTeam, false);
  SetReward();
  if (rankUser != 0 && pointUser != -1 && MenuData::_menuData->userRank) {
    SetOnMedal(0, false);
    StartCoroutine(IECheckAfterRank());
  }
  screen::Show(panelReward, true);
  StartCoroutine(StartCountDownTimeMainMenu(false));
}

// Chest types count from 1: type 2 takes listBox[1], while 0 or a type past the list hides the
// chest. Without a `shown` object the picture's own object is switched instead.
void UIPlayGameManager::BuildChest(const eng::Ref<eng::ui::Image>& picture, const eng::Ref<eng::ui::Text>& name,
                                   const eng::Ref<eng::GameObject>& shown, int type) {
  const bool has = type >= 1 && type <= static_cast<int>(listBox.size());
  if (eng::ui::Image* img = picture.get()) {
    if (has) img->SetSprite(listBox[static_cast<std::size_t>(type - 1)]);
    if (!shown) img->gameObject().SetActive(has);
  }
  screen::Show(shown, has);
  if (has && LocalizationManager::instance.get()) screen::ShowText(name, Localized("Chest", "") + std::to_string(type));
}

void UIPlayGameManager::SetReward() {
  if (const eng::GameObject* car = playerAttacked.get())
    if (auto values = TeamBattleLink::Get().RewardOf(*car)) {
      typeBox = values->typeBox;
      gifCoin = values->gifCoin;
    }
  BuildChest(imgRewardBox, txtRewardNameBox, {}, typeBox);
  screen::Show(panelRewardCoin, gifCoin > 0);
  if (gifCoin > 0) screen::ShowText(txtRewardCoin, std::to_string(gifCoin));
  screen::Show(panelRewardGem, false);
}

// Works like the continue countdown, with a three-second hold first. At zero isIO picks the way
// out; isRePlay set before that ends the routine without leaving.
eng::Routine UIPlayGameManager::StartCountDownTimeMainMenu(bool isIO) {
  timeCountMainMenu = TimeWaiting::timeWaitPressMainMenuIO;
  const std::string label = Localized("ingame_setting_endgame_button", "MAIN MENU");
  screen::ShowText(txtMainMenu, Countdown(label, timeCountMainMenu));
  co_await eng::WaitSeconds(kMainMenuHold);
  while (true) {
    if (timeCountMainMenu <= 0) {
      if (isIO) {
        // The run's end is the own car's report, made while the car is still
        // this client's: leaving the room first would end its ownership.
        HomeButtonIOEndgame();
        if (GameManager* gm = GameManager::Instance.get()) gm->LeaveRoom(false);
      } else {
        HomeButton();
      }
      co_return;
    }
    if (isRePlay) co_return;
    screen::ShowText(txtMainMenu, Countdown(label, timeCountMainMenu));
    timeCountMainMenu -= world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}

// Rank n is read at list position n - 1, so the list must be in rank order. Null when the list is
// absent or the rank lies outside it.
const RovarkGenericInfor::GameRank* UIPlayGameManager::RankAt(int rankIndex) const {
  const auto& ranks = MenuData::_menuData->listGameRanks;
  if (!ranks || rankIndex < 1 || rankIndex > static_cast<int>(ranks->size())) return nullptr;
  return &(*ranks)[static_cast<std::size_t>(rankIndex - 1)];
}

// For bounds 10 to 24 and 17 points: five stars, 15 / 5 = 3 steps, suffix 3 - 7 / 5 = 2, gold 7 %
// 5 + 1 = 3. For bounds 0 to 3 and 2 points: three stars, two of them gold, no suffix.
UIPlayGameManager::StarView UIPlayGameManager::StarsOf(int minPoint, int maxPoint, int points) {
  StarView view;
  int steps = 0;
  if (minPoint <= 0) {
    view.stars = maxPoint - minPoint;
    steps = view.stars;
  } else {
    view.stars = kFullStars;
    steps = (maxPoint - minPoint + 1) / kFullStars;
  }
  // A rank with no stars (its bounds equal) shows none and no suffix.
  if (view.stars <= 0) return {0, 0, ""};
  if (minPoint != 0 && minPoint != 4) view.suffix = std::to_string(steps - (points - minPoint) / view.stars);
  view.gold = minPoint > 0 ? (points - minPoint) % view.stars + 1 : points;
  return view;
}

// Appends the suffix to the text already shown, so SetOnMedal writes the plain rank name first.
// With isRankup no star is gold yet, but indexStar still takes the count, which IERunRankUp needs.
void UIPlayGameManager::SetRewardStar(const RovarkGenericInfor::GameRank& rank, bool isRankup) {
  screen::Show(tfStars, true);
  screen::Show(panelStar, false);
  const StarView view = StarsOf(rank.minPoint, rank.maxPoint, pointUser);
  indexStar = view.gold;
  for (int i = 0; i < ChildCount(tfStars); ++i) {
    eng::GameObject* star = ChildOf(tfStars, i);
    star->SetActive(i < view.stars);
    if (auto* item = star->GetComponent<StarItem>()) item->SetGold(i < indexStar && !isRankup);
  }
  if (eng::ui::Text* t = txtRewardRank.get()) t->SetText(t->text() + " " + view.suffix);
}

// Expects rankUser to hold the new rank already. Type 0 draws it at once, 1 plays a lost star, 2 a
// medal swap after a rank loss, 3 a gained star, 4 a medal swap after a rank gain. The swaps take
// the old rank to be one away: falling from 3 to 2 hides child 2 and shows child 1.
void UIPlayGameManager::SetOnMedal(int type, bool isRankDown) {
  const int medals = ChildCount(transformRank);
  if (type == 0) {
    for (int i = 0; i < medals; ++i) ChildOf(transformRank, i)->SetActive(false);
    if (eng::GameObject* medal = ChildOf(transformRank, rankUser - 1)) medal->SetActive(true);
  } else if (type == 2 && rankUser >= 1 && rankUser < medals) {
    StartCoroutine(RunAnimRank(ChildOf(transformRank, rankUser), ChildOf(transformRank, rankUser - 1)));
  } else if (type == 4 && rankUser >= 2 && rankUser <= medals) {
    StartCoroutine(RunAnimRank(ChildOf(transformRank, rankUser - 2), ChildOf(transformRank, rankUser - 1)));
  }
  // The rank name in the stored display language (list position + 1 is its id).
  const int languageId = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1) + 1;
  if (const LocalizationManager* text = LocalizationManager::instance.get(); text && MenuData::_menuData->listGameRanks)
    if (const auto* name = text->GetLocalizedRankDescription(languageId, rankUser))
      screen::ShowText(txtRewardRank, name->rank_name);
  const RovarkGenericInfor::GameRank* rank = RankAt(rankUser);
  if (!rank) return;
  // Such a rank shows a counter like "(1012/2000)" in place of stars, and returning here also
  // skips the star effects.
  if (rank->maxPoint >= kTopRankMaxPoint) {
    screen::Show(tfStars, false);
    screen::Show(panelStar, true);
    screen::ShowText(txtNumberStar, "(" + std::to_string(pointUser) + "/" + std::to_string(rank->maxPoint) + ")");
    return;
  }
  if (type == 0 || type == 2)
    SetRewardStar(*rank, false);
  else if (type == 1)
    StartCoroutine(IEStarDown(rankUser, isRankDown));
  else if (type == 3)
    StartCoroutine(IEStarUp(rankUser));
  else if (type == 4)
    SetRewardStar(*rank, true);
}

// Moves the working points by one and looks for the rank whose bounds hold the new total. Code 1
// is a star lost, 2 a rank lost, 3 a star gained, 4 a rank gained. If rank 2 spans 4 to 8 and rank
// 3 starts at 9, a win at 8 points gives rank 3 and code 4.
eng::Routine UIPlayGameManager::IECheckAfterRank() {
  eng::ui::Slider* bar = sliderRewardRank.get();
  const bool won = resultTeam != 0;
  if (bar) {
    bar->SetMaxValue(1);
    bar->SetValue(won ? 0.f : 1.f);
  }
  pointUser += won ? 1 : -1;
  if (pointUser < 0) {
    if (bar) bar->SetValue(0);
    co_return;
  }
  int code = won ? 3 : 1;
  if (const auto& ranks = MenuData::_menuData->listGameRanks)
    for (const auto& rank : *ranks)
      if (rank.minPoint <= pointUser && pointUser <= rank.maxPoint) {
        const int old = rankUser;
        rankUser = rank.rank;
        if (rankUser < old) code = 2;
        if (rankUser > old) code = 4;
      }
  if (code == 1) StartCoroutine(IERunStarDown(false));
  if (code == 2) StartCoroutine(IERunStarDown(true));
  if (code == 3) StartCoroutine(IERunStarUp());
  // A gained rank swaps the medal first and lights its star afterwards; for a lost rank
  // IERunStarDown takes the star first and swaps the medal last.
  if (code == 4) {
    SetOnMedal(4, false);
    StartCoroutine(IERunRankUp());
  }
}

eng::Routine UIPlayGameManager::IERunStarDown(bool isRankDown) {
  float elapsed = 0;
  while (1 - elapsed > 0) {
    if (eng::ui::Slider* bar = sliderRewardRank.get()) bar->SetValue(1 - elapsed);
    co_await eng::NextFrame();
    elapsed += world().clock().deltaTime;
  }
  SetOnMedal(1, isRankDown);
  if (!isRankDown) co_return;
  // Outlasts the 0.8-second star effect, so the medal swap and the redrawn row come after it has
  // ended.
  co_await eng::WaitSeconds(kBarSeconds);
  SetOnMedal(2, false);
}

eng::Routine UIPlayGameManager::IERunStarUp() {
  float elapsed = 0;
  while (elapsed < 1) {
    if (eng::ui::Slider* bar = sliderRewardRank.get()) bar->SetValue(elapsed);
    co_await eng::NextFrame();
    elapsed += world().clock().deltaTime;
  }
  SetOnMedal(3, false);
}

eng::Routine UIPlayGameManager::IERunRankUp() {
  co_await eng::WaitSeconds(kRankUpHold);
  // SetRewardStar stored a count that includes the new star, while IEStarUp takes indexStar as the
  // position of the star to light. A count of 1 becomes position 0, the first star.
  --indexStar;
  StartCoroutine(IERunStarUp());
}

// indexStar is still the gold count from before the loss, so indexStar - 1 is the last gold star.
// A rank loss stops after the effect, because SetOnMedal(2) redraws the row.
eng::Routine UIPlayGameManager::IEStarDown(int rankIndex, bool isRankDown) {
  if (indexStar >= 1 && indexStar <= ChildCount(tfStars))
    if (auto* star = ChildOf(tfStars, indexStar - 1)->GetComponent<StarItem>()) star->ShowEffectRankDown();
  co_await eng::WaitSeconds(kStarEffectSeconds);
  if (isRankDown) co_return;
  if (const auto* rank = RankAt(rankIndex)) SetRewardStar(*rank, false);
}

// Within a rank indexStar is the old gold count, hence the position of the next star: with 3 gold,
// the fourth plays. Past the end of the row no effect plays, and the row is just redrawn after the
// wait.
eng::Routine UIPlayGameManager::IEStarUp(int rankIndex) {
  if (indexStar >= 0 && indexStar < ChildCount(tfStars))
    if (auto* star = ChildOf(tfStars, indexStar)->GetComponent<StarItem>()) star->ShowEffectRankUp();
  co_await eng::WaitSeconds(kStarEffectSeconds);
  if (const auto* rank = RankAt(rankIndex)) SetRewardStar(*rank, false);
}

// The refs are taken by value because the coroutine outlives the call and the caller's temporaries
// do not. Each object is fetched again after the wait, as it may be gone by then.
eng::Routine UIPlayGameManager::RunAnimRank(eng::Ref<eng::GameObject> rankItem1, eng::Ref<eng::GameObject> rankItem2) {
  if (eng::GameObject* a = rankItem1.get())
    if (auto* anim = a->GetComponent<eng::Animator>()) anim->Play("HideItem");
  co_await eng::WaitSeconds(kMedalSwap);
  if (eng::GameObject* a = rankItem1.get()) a->SetActive(false);
  if (eng::GameObject* b = rankItem2.get()) {
    b->SetActive(true);
    if (auto* anim = b->GetComponent<eng::Animator>()) anim->Play("ShowItem");
  }
}
