/*
 * Turns the room client's clock and send rate into the delay and per-frame share that received
 * poses use.
 */
#include "match/sync/received_pose.hpp"

#include <cmath>

#include "platform/room/room_client.hpp"

namespace received_pose {

float DelaySeconds(eng::World& world, const plat::room::MessageInfo& info) {
  const auto* client = world.findService<plat::room::RoomClient>();
  // Without a client, the sent time stands in for now, giving a delay of 0.
  const double now = client ? client->Time() : info.SentServerTime();
  return static_cast<float>(std::abs(now - info.SentServerTime()));
}

std::optional<float> GlideStep(eng::World& world, float factor) {
  const auto* client = world.findService<plat::room::RoomClient>();
  const int rate = client ? client->serializationRate() : 0;
  if (rate <= 0) return std::nullopt;
  // Factor 1 at a rate of 10 gives 0.1, a tenth of the gap per frame.
  return factor / static_cast<float>(rate);
}

}  // namespace received_pose
