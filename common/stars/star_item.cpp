/*
 * Switches a star's gold picture, at once or around a timed flash run as a coroutine.
 */
#include "common/stars/star_item.hpp"

#include "common/screen_widgets.hpp"
#include "engine/core/game_object.hpp"

void StarItem::SetGold(bool isTurnOn) { screen::Show(imgGold, isTurnOn); }

void StarItem::ShowEffectRankUp() {
  if (gameObject().activeInHierarchy()) StartCoroutine(RankUp());
}

void StarItem::ShowEffectRankDown() {
  if (gameObject().activeInHierarchy()) StartCoroutine(RankDown());
}

// Gold appears only after the flash has gone, whereas RankDown removes it as its flash starts.
eng::Routine StarItem::RankUp() {
  screen::Show(imgRankUp, true);
  co_await eng::WaitSeconds(kEffectSeconds);
  screen::Show(imgRankUp, false);
  SetGold(true);
}

eng::Routine StarItem::RankDown() {
  screen::Show(imgRankDown, true);
  SetGold(false);
  co_await eng::WaitSeconds(kEffectSeconds);
  screen::Show(imgRankDown, false);
}
