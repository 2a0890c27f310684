/*
 * Spawns and removes networked bots through the room client, and runs an object along a looping
 * path. CreateBots appends each bot to botInGames, and DeleteBotAt later picks from that list by
 * position. SetWaypointLine shares no state with them.
 */
#include "bots/bot_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

namespace {

constexpr int kManagedBots = 5;

}  // namespace

// The argument is ignored; kManagedBots and the template list set the number.
void BotManager::CreateBots(int /*count*/) {
  auto* client = world().findService<plat::room::RoomClient>();
  const auto* view = GetComponent<plat::room::NetworkView>();
  if (!client || !client->InRoom() || !client->IsMasterClient() || (view && !view->IsMine())) return;
  // The last spawn point is never drawn.
  const int points = static_cast<int>(spawnPoints.size()) - 1;
  for (int i = 0; i < kManagedBots && i < static_cast<int>(bots.size()); ++i) {
    // With six spawn points, `points` is 5 and indices 0 to 4 can be drawn, repeats included. With
    // one or none, the bot starts at the origin.
    eng::Vector3 at{};
    if (points > 0)
      if (const eng::GameObject* p = spawnPoints[static_cast<std::size_t>(world().random().Range(0, points))].get())
        at = p->transform().position();
    if (eng::GameObject* bot =
            client->InstantiateRoomObject(bots[static_cast<std::size_t>(i)], at, eng::Quaternion::identity()))
      botInGames.emplace_back(bot);
  }
}

void BotManager::DeleteBotAt(int index) {
  if (index < 1 || index > static_cast<int>(botInGames.size())) {
    eng::Log::Warning("index out of bound");
    return;
  }
  // Index 3 addresses element 2.
  const auto at = botInGames.begin() + (index - 1);
  if (eng::GameObject* bot = at->get())
    if (auto* client = world().findService<plat::room::RoomClient>()) client->Destroy(bot);
  // Later bots move down one position, so deleting index 1 twice removes the first two.
  botInGames.erase(at);
}

void SetWaypointLine::OnEnable() {
  // Enabling the component again must not stack a second endless tween on the object.
  if (started_) return;
  started_ = true;
  eng::GameObject* moving = pathObject.get();
  if (!moving) return;
  std::vector<eng::Vector3> points;
  // Local positions match the local-space tween below, so waypoints and moving object need a
  // common parent space.
  for (const auto& point : waypoints)
    if (const eng::GameObject* p = point.get()) points.push_back(p->transform().localPosition());
  moving->SetActive(true);
  if (points.empty()) return;
  eng::tween::LocalMovePath(moving->transform(), points, kLapSeconds, eng::tween::PathType::Linear,
                            eng::tween::PathMode::Full3D, 10, true)
      .SetEase(eng::tween::Ease::Linear)
      .SetLoops(-1);
}
