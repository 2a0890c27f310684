/*
 * Draws one node of the trophy road from the values handed to it and sends the claim of its
 * trophy. TrophyRoadList calls ResetNode first, then InitTrophyData, then SetHandler and SetClaim
 * if the node carries a trophy, and then SetBarStatus. The order matters because nodes are reused:
 * InitTrophyData leaves parts alone that a former point may have changed. The `id` it stores is
 * what ClaimTrophy sends later. Card picks the reward card, so the medal flag must be the same in
 * the calls for one node.
 */
#include "social/tasks/trophy_item.hpp"

#include "common/localization_manager.hpp"
#include "common/screen_widgets.hpp"
#include "engine/text/letter_case.hpp"
#include "net/messages/cs_social.hpp"
#include "social/rank_language.hpp"
#include "social/tasks/achievement.hpp"
#include "social/tasks/task_sprites.hpp"

namespace {

void Scale(const eng::Ref<eng::GameObject>& part, eng::Vector3 scale) {
  if (eng::GameObject* object = part.get()) object->transform().SetLocalScale(scale);
}

}  // namespace

// Null when listCards is too short or the reference is empty, so callers check before they touch
// the card.
TropyCard* TrophyItem::Card(bool isMedal) const {
  const std::size_t at = isMedal ? 1 : 0;
  return at < listCards.size() ? listCards[at].get() : nullptr;
}

void TrophyItem::InitTrophyData(bool isTrophy, const RovarkGenericInfor::TrophyDetail& trophy, bool isClaimed,
                                int medalId, const std::string& medalType, bool isMedal, bool isReach, bool isCurReach,
                                bool isLast) {
  (void)isClaimed;  // the claim state comes with SetClaim
  // The rank name and the chest name below are both read in this language; 2 is used when there is
  // no language id.
  const int language = RankLanguageId().value_or(2);
  const MenuSpriteTables* tables = task_sprites::Tables();
  const eng::Vector3 scale = isCurReach ? upScale : eng::Vector3{1, 1, 1};
  if (medalId <= 0) {
    screen::Show(medal, false);
    if (eng::ui::Image* star = imgStar.get()) {
      star->gameObject().SetActive(true);
      task_sprites::Put(star, task_sprites::At(listStarSp, isReach ? 1 : 0));
      star->transform().SetLocalScale(scale);
    }
  } else {
    if (eng::ui::Image* star = imgStar.get()) star->gameObject().SetActive(false);
    screen::Show(medal, true);
    // Without the sprite tables the count is 0, so a positive medal id falls back to the first
    // medal and rank 1. With 7 sprites, id 3 gives medal index 2 and rank 3, while id 9 gives
    // index 0 and rank 1.
    const int medals = tables ? static_cast<int>(tables->listRankMedalSprites.size()) : 0;
    setMedalImage(medalId > medals ? 0 : medalId - 1);
    const int rank = medals < medalId ? 1 : medalId;
    const std::string name = RankName(language, rank).value_or("");
    screen::ShowText(txtMedal, eng::text::ToUpper(name) + " " + medalType);
    Scale(medal, scale);
  }

  // `id` is not written on this path, so it keeps the -1 set by ResetNode. The handler hidden here
  // comes back through ResetNode.
  if (!isTrophy) {
    screen::Show(handler, false);
    screen::Show(node, !isLast);
    screen::Show(smallCard, false);
    screen::Show(largeCard, false);
    return;
  }
  // From here on only the card's content is filled in; SetHandler decides which of the two frames
  // is visible.
  id = trophy.id;
  TropyCard* card = Card(isMedal);
  eng::ui::Image* picture = card ? card->Reward.get() : nullptr;
  const eng::Ref<eng::ui::Text> value = card ? card->Value : eng::Ref<eng::ui::Text>{};
  const std::string amount = "x" + std::to_string(trophy.value);
  switch (trophy.type) {
    case 1:
      if (tables) SetSprite(trophy.value, tables->listCoins, picture);
      screen::ShowText(value, amount);
      break;
    case 2:
      if (tables) SetSprite(trophy.value, tables->listGems, picture);
      screen::ShowText(value, amount);
      break;
    case 3:
      // Car ids count from 1, the sprite list from 0.
      if (tables) task_sprites::Put(picture, task_sprites::At(tables->listCarSpecialSprites, trophy.carId - 1));
      screen::ShowText(value, amount);
      break;
    case 4:
      // The range matches the five chest colours: box 5 reads entry 4. Another id leaves the text
      // as it was.
      if (trophy.boxId >= 1 && trophy.boxId <= 5) {
        const LocalizationManager* texts = LocalizationManager::instance.get();
        const std::string chest =
            texts ? texts->GetLocalizedValue(language, "Chest" + std::to_string(trophy.boxId)) : std::string();
        screen::ShowText(value,
                         "<color=" + listColorNameChest[std::size_t(trophy.boxId - 1)] + ">" + chest + "</color>");
      }
      if (tables) task_sprites::Put(picture, task_sprites::At(tables->listChests, trophy.boxId - 1));
      break;
    case 5:
      if (tables && picture) picture->SetSprite(tables->spriteCard);
      screen::ShowText(value, amount);
      break;
    default: break;
  }
}

void TrophyItem::SetHandler(bool isMedal, bool isReach) {
  screen::Show(smallHandler, !isMedal && isReach);
  screen::Show(largeHandler, isMedal && isReach);
  screen::Show(smallCard, !isMedal);
  screen::Show(largeCard, isMedal);
}

void TrophyItem::SetClaim(bool isMedal, bool isReach, bool isClaimed) {
  TropyCard* card = Card(isMedal);
  if (!card) return;
  // Being claimed wins over being reached: a claimed trophy shows its check mark and no claim
  // parts. The other frame's card is not touched.
  const bool open = isReach && !isClaimed;
  screen::Show(card->Claim, open);
  screen::Show(card->Blink, open);
  screen::Show(card->ButtonClaim, open);
  screen::Show(card->Check, isClaimed);
}

// Sets the cards of both frames without asking whether the point is reached, which suits a claim
// that has just gone through.
void TrophyItem::SetClaim(bool isClaimed) {
  for (const auto& ref : listCards) {
    TropyCard* card = ref.get();
    if (!card) continue;
    screen::Show(card->Claim, !isClaimed);
    screen::Show(card->Blink, !isClaimed);
    screen::Show(card->ButtonClaim, !isClaimed);
    screen::Show(card->Check, isClaimed);
  }
}

void TrophyItem::SetBarStatus(int status, bool /*last*/) {
  task_sprites::Put(imgBar.get(),
                    status >= 0 && std::size_t(status) < listBarSp.size() ? &listBarSp[std::size_t(status)] : nullptr);
}

void TrophyItem::HideNode() { screen::Show(node, false); }

// The star and the medal are left alone, since InitTrophyData switches both on every call.
void TrophyItem::ResetNode() {
  id = -1;
  screen::Show(node, true);
  screen::Show(handler, true);
  for (const auto* part : {&smallHandler, &largeHandler, &smallCard, &largeCard}) screen::Show(*part, false);
  for (const auto& ref : listCards) {
    TropyCard* card = ref.get();
    if (!card) continue;
    for (const auto* part : {&card->Check, &card->Blink, &card->Claim, &card->ButtonClaim}) screen::Show(*part, false);
  }
}

void TrophyItem::setMedalImage(int medalIndex) {
  // Hiding them all first leaves one medal visible at most; an index out of range shows the first.
  for (const auto& object : listMedal) screen::Show(object, false);
  if (listMedal.empty()) return;
  const std::size_t at = medalIndex >= 0 && std::size_t(medalIndex) < listMedal.size() ? std::size_t(medalIndex) : 0;
  screen::Show(listMedal[at], true);
}

void TrophyItem::SetSprite(int number, const std::vector<eng::ui::Sprite>& list, eng::ui::Image* image) {
  if (number <= 0) return;  // the picture stays
  task_sprites::Put(image, task_sprites::At(list, task_sprites::PileOf(number)));
}

void TrophyItem::ClaimTrophy() {
  if (Achievement* screenOf = Achievement::_achievement.get()) {
    screenOf->ClaimTrophy(id);
    return;
  }
  OSNet::CSTrophiesReward{.id = id}.Send();
}
