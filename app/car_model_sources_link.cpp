/*
 * Lets the menu's car screens use the start-up layer's models and sound event through the
 * CarModelSources interface, looking both up at each call.
 */
#include "app/car_model_sources_link.hpp"

#include "app/download_asset.hpp"
#include "app/menu_sound_manager.hpp"
#include "menu/cars/car_model_sources.hpp"

namespace {

// Reads the start-up controller and the menu sound manager of the current world.
class StartUpCarModels final : public CarModelSources {
 public:
  const std::vector<eng::Template>* listCarUI() override {
    eng::World* world = eng::World::Current();
    DownLoadAsset* start = world ? world->FindObjectOfType<DownLoadAsset>(true) : nullptr;
    // No world, no controller and an empty list all give null. The pointer refers to the
    // controller's own list, so it must not outlive it.
    return start && !start->listCarUI.empty() ? &start->listCarUI : nullptr;
  }
  StaticEvent<bool>* OnChangeSound() override {
    return MenuSoundManager::instance.get() ? &*MenuSoundManager::OnChangeSound : nullptr;
  }
};

}  // namespace

void RegisterCarModelSourcesLink() { CarModelSources::Provide<StartUpCarModels>(); }
