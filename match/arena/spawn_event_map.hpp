#pragma once
// The item arena of one map: every wave, the room's master hides all items
// and shows one item of a random kind at each of two different random
// points. The wave calls go to every client through the room server and are
// kept there, so a client that joins later replays them and ends with the
// items of the last wave.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "match/arena/spawn_item.hpp"

namespace plat::room {
class NetworkView;
}

class SpawnEventMap : public eng::Component {
 public:
  // The arena that started last; its templates serve every item point.
  static inline eng::PerWorld<eng::Ref<SpawnEventMap>> Instance;

  float firstWaveRate = 0;
  float defaultWaveRate = 0;
  std::vector<eng::Ref<SpawnItem>> listSpawnItems;
  // One template per item kind, in the order of TagName::ListItems.
  std::vector<eng::Template> listPrefabItems;
  float crrWaveRate = 0;
  float timeCount = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The master's side of a wave.
  void HideAllItem();
  void ShowItem(int index);
  // Two different point indices; both 0 when there are fewer than two points.
  void GetRandomRespawn(int& index1, int& index2);

  // The calls every client runs.
  void RpcHideAllItem();
  void RpcShowItem(std::int16_t index, std::int16_t stt);

  // Gives the arena's networked view its fixed scene id.
  void SetSceneViewId(int id);

 private:
  plat::room::NetworkView* View();
  bool IsMasterClient();
  void SendWave();

  bool warnedFewPoints_ = false;
};
