#include "match/match_components.hpp"

#include "engine/scene/describe.hpp"
#include "match/choose_play_mode.hpp"
#include "match/matches.hpp"
#include "match/spawn_event_map.hpp"
#include "match/spawn_item.hpp"
#include "match/tutorial_manager.hpp"

void RegisterMatchComponents() {
  eng::scene::Describe<ChoosePlayMode>("ChoosePlayMode").Field("popupAccessFailed", &ChoosePlayMode::popupAccessFailed);
  eng::scene::Describe<Matches>("Matches").Field("btnReady", &Matches::btnReady).Field("imgReady", &Matches::imgReady);
  eng::scene::Describe<SpawnEventMap>("SpawnEventMap")
      .Field("firstWaveRate", &SpawnEventMap::firstWaveRate)
      .Field("defaultWaveRate", &SpawnEventMap::defaultWaveRate)
      .Field("listSpawnItems", &SpawnEventMap::listSpawnItems)
      .Field("listPrefabItems", &SpawnEventMap::listPrefabItems)
      .Setter<int>("sceneViewId", [](SpawnEventMap& arena, int id) { arena.SetSceneViewId(id); });
  eng::scene::Describe<SpawnItem>("SpawnItem");
  eng::scene::Describe<TutorialManager>("TutorialManager").Field("panelTutorial", &TutorialManager::panelTutorial);
}
