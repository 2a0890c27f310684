/*
 * Fills rank rows from data handed in by the caller, keeping just the rank level that a user row
 * needs to rename itself in another language. A user row subscribes to language changes on its
 * first fill and unsubscribes when destroyed. A reward row is filled by one call per column, and
 * that call hides the column's gift panels before it shows the ones in the list. Images and
 * toggles are reached through references that may be empty, and an empty one is skipped.
 */
#include "social/ranks/rank_items.hpp"

#include "common/localization_manager.hpp"
#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "social/rank_language.hpp"
#include "social/rank_menu.hpp"

namespace {

eng::GameObject* ObjectOf(const eng::Ref<eng::ui::Image>& image) {
  eng::ui::Image* shown = image.get();
  return shown ? &shown->gameObject() : nullptr;
}
eng::GameObject* ObjectOf(const eng::Ref<eng::ui::Text>& text) {
  eng::ui::Text* shown = text.get();
  return shown ? &shown->gameObject() : nullptr;
}
void Show(eng::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Can run again on the same row: texts and images are overwritten and the language subscription is
// kept. Odd positions get an opaque background and even ones a transparent one, which stripes the
// list.
void RankedUserItem::InitItemInfor(const RankRow& userInfor) {
  if (eng::ui::Image* back = bg.get()) back->color.a = userInfor.position % 2 != 0 ? 1.0f : 0.0f;
  const int position = userInfor.position;
  // A place gets a medal image only if a sprite exists for it. With two sprites, position 3 falls
  // back to the number text.
  const bool medal = position >= 1 && position <= 3 && std::size_t(position) <= spriteIndexs.size();
  Show(ObjectOf(imgIndex), medal);
  Show(ObjectOf(txtIndex), !medal);
  if (medal) {
    if (eng::ui::Image* place = imgIndex.get()) place->SetSprite(spriteIndexs[std::size_t(position - 1)]);
  } else {
    screen::ShowText(txtIndex, std::to_string(position));
  }
  screen::ShowText(txtUserName, rec::TextString(userInfor.username));
  screen::ShowText(txtUserpoint, std::to_string(userInfor.score));
  screen::ShowText(txtNumberCar, std::to_string(userInfor.carNum));

  const MenuSprites* sprites = MenuSprites::Current();
  const std::size_t medals = sprites ? sprites->Tables().listRankMedalSprites.size() : 0;
  // Levels count from 1, so a rank of 0, a negative one or one past the medal list becomes 1.
  // Without menu sprites the list counts as empty and the row shows level 1.
  rank = userInfor.rank <= 0 || std::size_t(userInfor.rank) > medals ? 1 : userInfor.rank;
  if (const auto language = RankLanguageId())
    if (auto name = RankName(*language, rank)) screen::ShowText(txtRank, std::move(*name));

  if (RankMenu* menu = RankMenu::Current()) menu->SetAvatarImg(rec::TextString(userInfor.avatarURL), imgAvatar);
  // Id 0 means not subscribed, so refilling the row adds no second handler. The handler reads
  // `rank` when it runs and thus names the level of the latest fill.
  if (subscription_ == 0)
    subscription_ = LocalizationManager::OnChangeLanguage->Add([this](int id) { OnChangeLanguage(id); });
}

void RankedUserItem::OnChangeLanguage(int ilanguageID) {
  if (auto name = RankName(ilanguageID, rank)) screen::ShowText(txtRank, std::move(*name));
}

void RankedUserItem::OnDestroy() {
  // Unsubscribed whether the manager is there or not: the handler holds this row.
  LocalizationManager::OnChangeLanguage->Remove(subscription_);
  subscription_ = 0;
}

void RankRewardItem::Start() {
  const auto follow = [](eng::Ref<eng::ui::Toggle> toggle, eng::ui::Sprite on, eng::ui::Sprite off) {
    eng::ui::Toggle* shown = toggle.get();
    if (!shown) return;
    // The listener outlives this call, so it holds copies of the reference and both sprites and
    // looks the toggle up again on each change.
    const auto paint = [toggle, on, off](bool isOn) {
      eng::ui::Toggle* t = toggle.get();
      if (!t) return;
      if (auto* image = t->gameObject().GetComponent<eng::ui::Image>()) image->SetSprite(isOn ? on : off);
    };
    // The listener runs on changes, so the starting state has to be painted once by hand.
    paint(shown->isOn());
    shown->onValueChanged.AddListener(paint);
  };
  follow(left, spLeftActive, spUnactive);
  follow(right, spRightActive, spUnactive);
}

void RankRewardItem::InitInfor(int, int minPos, int maxPos, const std::vector<RankRewardGift>& listGift,
                               bool isTeamReward, eng::ui::ToggleGroup* toggleGroup) {
  // Reads at most the first three gifts. A gift of another type shows nothing but still uses up
  // one of the three.
  const auto fill = [&](auto set) {
    for (std::size_t i = 0; i < listGift.size() && i < 3; ++i) {
      const RankRewardGift& gift = listGift[i];
      if (gift.type == 4) set(false, false, true, gift.value);
      if (gift.type == 1) set(true, false, false, gift.value);
      if (gift.type == 2) set(false, true, false, gift.value);
    }
  };
  if (isTeamReward) {
    screen::Show(panelTeam, true);
    ResetTeamGift();
    fill([this](bool a, bool b, bool c, int v) { SetTeamGift(a, b, c, v); });
    if (eng::ui::Toggle* t = right.get()) t->SetGroup(toggleGroup);
    // The position range belongs to the free-fight call; a team call leaves it as it is.
    return;
  }
  screen::Show(panelFree, true);
  // A single place from 1 to 3 shows a medal, with the place turned into a sprite index: 2 and 2
  // give index 1.
  if (minPos == maxPos && minPos >= 1 && minPos <= 3)
    SetIndex(true, false, minPos - 1, 0);
  else
    SetIndex(false, true, minPos, maxPos);
  ResetFreeGift();
  fill([this](bool a, bool b, bool c, int v) { SetFreeGift(a, b, c, v); });
  if (eng::ui::Toggle* t = left.get()) t->SetGroup(toggleGroup);
}

// `value1` is a sprite index with `index1` and the first position of the range with `index2`.
void RankRewardItem::SetIndex(bool index1, bool index2, int value1, int value2) {
  Show(ObjectOf(imgIndex), index1);
  Show(ObjectOf(txtIndex), index2);
  if (index2) {
    std::string text = std::to_string(value1);
    // An end of -1 means open: 4 and 10 give "4-10", 11 and -1 give "11-...", 5 and 5 give "5".
    if (value1 != value2) text += value2 == -1 ? "-..." : "-" + std::to_string(value2);
    screen::ShowText(txtIndex, std::move(text));
  } else if (value1 >= 0 && std::size_t(value1) < spriteIndexs.size()) {
    if (eng::ui::Image* place = imgIndex.get()) place->SetSprite(spriteIndexs[std::size_t(value1)]);
  }
}

void RankRewardItem::ResetFreeGift() {
  screen::Show(panelCoin, false);
  screen::Show(panelGem, false);
  screen::Show(panelCombo, false);
}

// Turns panels on but never off, so ResetFreeGift must run first or gifts of an earlier fill stay
// visible.
void RankRewardItem::SetFreeGift(bool panel1, bool panel2, bool panel3, int value) {
  const std::string text = std::to_string(value);
  if (panel1) {
    screen::Show(panelCoin, true);
    screen::ShowText(txtCoin, text);
  }
  if (panel2) {
    screen::Show(panelGem, true);
    screen::ShowText(txtGem, text);
  }
  if (panel3) {
    screen::Show(panelCombo, true);
    screen::ShowText(txtCombo, text);
  }
}

void RankRewardItem::ResetTeamGift() {
  screen::Show(panelCoin2, false);
  screen::Show(panelGem2, false);
  screen::Show(panelCombo2, false);
}

void RankRewardItem::SetTeamGift(bool panel1, bool panel2, bool panel3, int value) {
  const std::string text = std::to_string(value);
  if (panel1) {
    screen::Show(panelCoin2, true);
    screen::ShowText(txtCoin2, text);
  }
  if (panel2) {
    screen::Show(panelGem2, true);
    screen::ShowText(txtGem2, text);
  }
  if (panel3) {
    screen::Show(panelCombo2, true);
    screen::ShowText(txtCombo2, text);
  }
}

void GameRankItem::EnableEffects(bool isEnable) {
  for (const auto& effect : listEffects) screen::Show(effect, isEnable);
}

void UserGameRankItem::Initial(const RovarkGenericInfor::RankBox& rankBox) {
  screen::ShowText(txtCoins,
                   "x" + std::to_string(rankBox.minCoinValue) + " - x" + std::to_string(rankBox.maxCoinValue));
  screen::ShowText(txtCombo, "x" + std::to_string(rankBox.valueCombo));
}

// Keeps a line from showing the box of the level that was in view before.
void UserGameRankItem::Clear() {
  screen::ShowText(txtCoins, {});
  screen::ShowText(txtCombo, {});
}
