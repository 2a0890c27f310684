#include "platform/room/callback_target.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "platform/room/room_client.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

void CallbackTarget::OnEnable() { gameObject().world().service<RoomClient>().AddCallbackTarget(this); }

void CallbackTarget::OnDisable() {
  if (auto* client = gameObject().world().findService<RoomClient>()) client->RemoveCallbackTarget(this);
}

}  // namespace plat::room
