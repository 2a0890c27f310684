/*
 * Serves the home screen's chests from the start-up layer through the ChestSources interface.
 * Nothing is cached here: models, flag and sounds are read from their owners at each call.
 */
#include "app/chest_sources_link.hpp"

#include "app/download_asset.hpp"
#include "app/menu_sound_manager.hpp"
#include "menu/home/chest_sources.hpp"

namespace {

// Reads the start-up controller and the menu sound manager of the current world.
class StartUpChests final : public ChestSources {
 public:
  const std::vector<eng::Template>* listBoxUI() override {
    eng::World* world = eng::World::Current();
    DownLoadAsset* start = world ? world->FindObjectOfType<DownLoadAsset>(true) : nullptr;
    // An empty list is reported as null, just like a missing world or controller, so callers have
    // one case to test.
    return start && !start->listBoxUI.empty() ? &start->listBoxUI : nullptr;
  }
  bool oneCallFunction() override { return *DownLoadAsset::oneCallFunction; }
  void SetOneCallFunction(bool value) override { *DownLoadAsset::oneCallFunction = value; }
  void PlayBoxOpenSound(int boxIndex) override {
    // Without a menu sound manager the chest opens silently.
    if (MenuSoundManager* sounds = MenuSoundManager::instance.get()) sounds->PlayBoxOpenSound(boxIndex);
  }
};

}  // namespace

void RegisterChestSourcesLink() { ChestSources::Provide<StartUpChests>(); }
