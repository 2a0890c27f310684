#include "match/arena/spawn_event_map.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "match/match_constants.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

namespace {
constexpr auto kWaveTarget = plat::room::RpcTarget::AllBufferedViaServer;
}  // namespace

plat::room::NetworkView* SpawnEventMap::View() { return gameObject().GetOrAddComponent<plat::room::NetworkView>(); }

void SpawnEventMap::SetSceneViewId(int id) { View()->SetSceneViewId(id); }

void SpawnEventMap::Awake() {
  plat::room::NetworkView* view = View();
  view->RegisterRpc("RpcHideAllItem", &SpawnEventMap::RpcHideAllItem, this);
  view->RegisterRpc("RpcShowItem", &SpawnEventMap::RpcShowItem, this);
}

void SpawnEventMap::Start() {
  Instance = this;
  crrWaveRate = firstWaveRate;
  timeCount = 0;
}

bool SpawnEventMap::IsMasterClient() {
  const auto* client = world().findService<plat::room::RoomClient>();
  return client && client->InRoom() && client->IsMasterClient();
}

void SpawnEventMap::Update() {
  timeCount += world().clock().deltaTime;
  if (timeCount <= crrWaveRate) return;
  // Every client keeps its own timer, so a new master goes on from its count.
  if (IsMasterClient()) SendWave();
  crrWaveRate = defaultWaveRate;
  timeCount = 0;
}

void SpawnEventMap::SendWave() {
  if (listSpawnItems.size() < 2) {
    // Two different points are needed: such an arena sends no wave.
    if (!warnedFewPoints_)
      eng::Log::Warning("item arena \"" + gameObject().name() + "\" has " + std::to_string(listSpawnItems.size()) +
                        " item points; it needs two, so it sends no waves");
    warnedFewPoints_ = true;
    return;
  }
  int first = 0;
  int second = 0;
  GetRandomRespawn(first, second);
  HideAllItem();
  ShowItem(first);
  ShowItem(second);
}

// Every wave stays in the room's buffer for the rest of the room's life
// (three calls per wave). The buffer is not trimmed: a joining client replays
// all of it in order and so ends with the items of the last wave.
void SpawnEventMap::HideAllItem() { View()->RPC("RpcHideAllItem", kWaveTarget); }

void SpawnEventMap::ShowItem(int index) {
  const int kind = world().random().Range(0, kItemKindCount);
  View()->RPC("RpcShowItem", kWaveTarget, static_cast<std::int16_t>(index), static_cast<std::int16_t>(kind));
}

void SpawnEventMap::GetRandomRespawn(int& index1, int& index2) {
  const int n = static_cast<int>(listSpawnItems.size());
  index1 = 0;
  index2 = 0;
  if (n < 2) return;
  eng::Random& random = world().random();
  index1 = random.Range(0, n);
  // The other indices in ascending order without the first; one of them at random.
  const int pick = random.Range(0, n - 1);
  index2 = pick < index1 ? pick : pick + 1;
}

void SpawnEventMap::RpcHideAllItem() {
  for (const auto& point : listSpawnItems)
    if (SpawnItem* p = point.get()) p->HideAllItem();
}

void SpawnEventMap::RpcShowItem(std::int16_t index, std::int16_t stt) {
  if (index < 0 || static_cast<std::size_t>(index) >= listSpawnItems.size()) return;
  if (SpawnItem* point = listSpawnItems[static_cast<std::size_t>(index)].get()) point->RespawnItem(stt);
}
