/*
 * Links a component to the world's room client: it registers on waking, unregisters on
 * destruction, and hands outgoing calls and ownership requests to the client. Control is asked of
 * the client each time instead of being stored here. Incoming calls go through Invoke, which finds
 * the handler by name.
 */
#include "platform/room/network_view.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "platform/room/room_client.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

RoomClient* NetworkView::Client() const { return gameObject().world().findService<RoomClient>(); }

int NetworkView::controllerActor() const {
  const RoomClient* client = Client();
  return client ? client->ControllerOf(*this) : 0;
}

bool NetworkView::IsMine() const {
  const RoomClient* client = Client();
  // Outside a room this is false even if the two actor numbers happen to match.
  return client && client->InRoom() && client->ControllerOf(*this) == client->localActor();
}

const Player* NetworkView::Owner() const {
  const RoomClient* client = Client();
  return client && owner_ != 0 ? client->FindPlayer(owner_) : nullptr;
}

// Call it before Awake, which registers the view only if the id is set; this setter does not
// register. Zero is refused because it means not networked.
void NetworkView::SetSceneViewId(int id) {
  if (id <= 0 || id >= kViewsPerActor) {
    Log::Error("room: scene view id " + std::to_string(id) + " is out of range");
    return;
  }
  viewId_ = id;
}

void NetworkView::RegisterRpcHandler(std::string method, RpcHandler handler) {
  // A repeated name replaces its handler, so names stay unique and Invoke can stop at the first
  // match.
  for (auto& [name, h] : rpcs_)
    if (name == method) {
      h = std::move(handler);
      return;
    }
  rpcs_.emplace_back(std::move(method), std::move(handler));
}

bool NetworkView::HasRpc(std::string_view method) const {
  for (const auto& [name, h] : rpcs_)
    if (name == method) return true;
  return false;
}

RpcResult NetworkView::Invoke(const std::string& method, const std::vector<Value>& args, const MessageInfo& info,
                              const PlayerLookup& players) {
  for (auto& [name, handler] : rpcs_) {
    if (name != method) continue;
    try {
      return handler(args, info, players);
    } catch (const std::exception& e) {
      Log::Error("room: call \"" + method + "\" failed: " + e.what());
      // A handler that throws a standard exception still counts as delivered; BadArguments comes
      // only from the handler's own result.
      return RpcResult::Ok;
    }
  }
  // An unknown name gives the same result as a target component that has been destroyed.
  return RpcResult::Gone;
}

void NetworkView::SendRpc(std::string_view method, RpcTarget target, int targetActor, std::vector<Value> args) {
  if (viewId_ == 0) {
    Log::Error("room: call \"" + std::string(method) + "\" on an object that is not networked dropped");
    return;
  }
  gameObject().world().service<RoomClient>().SendRpc(*this, method, target, targetActor, std::move(args));
}

void NetworkView::TransferOwnership(int actor) {
  if (auto* client = Client()) client->RequestTransfer(*this, actor);
}

void NetworkView::Awake() {
  if (viewId_ != 0) gameObject().world().service<RoomClient>().RegisterView(this);
}

void NetworkView::OnDestroy() {
  if (auto* client = Client()) client->UnregisterView(this);
}

}  // namespace plat::room
