#include "platform/room/callback_target.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "platform/room/room_client.hpp"

namespace eng::room {

void CallbackTarget::OnEnable() { gameObject().world().service<RoomClient>().AddCallbackTarget(this); }

void CallbackTarget::OnDisable() {
  if (auto* client = gameObject().world().findService<RoomClient>()) client->RemoveCallbackTarget(this);
}

}  // namespace eng::room
