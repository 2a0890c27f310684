/*
 * Plays the overlay's timed sequence in one coroutine, skipping whichever of loader, picture or
 * animator is absent while keeping the same timing.
 */
#include "app/loading_io.hpp"

#include "match/hud/game_play_loading_manager.hpp"

eng::Routine LoadingIO::Run() {
  if (auto* loader = GamePlayLoadingManager::Instance.get()) {
    const int index = loader->indexImage;
    // An index outside the sprite list leaves the image as it was.
    if (auto* image = imgItem.get();
        image && index >= 0 && static_cast<std::size_t>(index) < loader->listIOSprites.size())
      image->SetSprite(loader->listIOSprites[static_cast<std::size_t>(index)]);
  }
  co_await eng::WaitSeconds(kStepSeconds);
  if (auto* animator = anim.get()) animator->SetBool(kFadeParameter, true);
  co_await eng::WaitSeconds(kStepSeconds);
  gameObject().SetActive(false);
}
