#pragma once
// A networked object: view id, owner, whether this client controls it, the
// components whose state it sends, and the remote calls it takes by name.
//
// Objects instantiated through the room service get their ids before they
// wake; a scene object sets a fixed scene view id (1 to kViewsPerActor - 1)
// when it is built. Room objects (owner 0) are controlled by the master
// client; so are the objects of a player whose slot is inactive.
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "platform/room/protocol.hpp"
#include "platform/room/serialize_stream.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

class RoomClient;

enum class RpcResult { Ok, BadArguments, Gone };
using RpcHandler =
    std::function<RpcResult(const std::vector<Value>& args, const MessageInfo& info, const PlayerLookup& players)>;

namespace detail {
template <class C, class R, class... A, std::size_t... I>
RpcHandler BindRpc(R (C::*fn)(A...), C* self, [[maybe_unused]] bool withInfo, std::index_sequence<I...>) {
  using Params = std::tuple<A...>;
  using Args = std::tuple<std::decay_t<std::tuple_element_t<I, Params>>...>;
  Ref<Component> alive;
  if constexpr (std::is_base_of_v<Component, C>) alive = Ref<Component>(self);
  return [fn, self, alive](const std::vector<Value>& values, const MessageInfo& info,
                           const PlayerLookup& players) -> RpcResult {
    if constexpr (std::is_base_of_v<Component, C>)
      if (!alive) return RpcResult::Gone;
    if (values.size() != sizeof...(I)) return RpcResult::BadArguments;
    Args args;
    if (!(FromValue(values[I], std::get<I>(args), players) && ...)) return RpcResult::BadArguments;
    if constexpr (sizeof...(I) < sizeof...(A)) {
      (self->*fn)(std::get<I>(args)..., info);
    } else {
      (self->*fn)(std::get<I>(args)...);
    }
    return RpcResult::Ok;
  };
}
}  // namespace detail

class NetworkView : public Component {
 public:
  int viewId() const { return viewId_; }
  int ownerActor() const { return owner_; }  // 0: the room
  int creatorActor() const { return creator_; }
  bool isRoomObject() const { return roomObject_; }
  bool isSceneView() const { return viewId_ > 0 && viewId_ < kViewsPerActor; }
  // The actor that writes this object's state now.
  int controllerActor() const;
  bool IsMine() const;
  const Player* Owner() const;
  const std::vector<Value>& instantiationData() const { return data_; }

  // A scene object's fixed id; call it while building the scene.
  void SetSceneViewId(int id);

  // Components whose state goes into this object's records, in this order.
  template <class T>
  void Observe(T* component) {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<SerializeObserver, T>);
    observed_.push_back({Ref<Component>(component), component});
  }

  // A remote call target by method name. The method takes the call's typed
  // arguments, optionally followed by `const MessageInfo&`.
  template <class C, class R, class... A>
  void RegisterRpc(std::string method, R (C::*fn)(A...), C* self) {
    constexpr bool withInfo = [] {
      if constexpr (sizeof...(A) == 0) {
        return false;
      } else {
        return std::is_same_v<std::decay_t<std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>>, MessageInfo>;
      }
    }();
    constexpr std::size_t n = sizeof...(A) - (withInfo ? 1 : 0);
    RegisterRpcHandler(std::move(method), detail::BindRpc(fn, self, withInfo, std::make_index_sequence<n>{}));
  }
  void RegisterRpcHandler(std::string method, RpcHandler handler);
  bool HasRpc(std::string_view method) const;

  template <class... A>
  void RPC(std::string_view method, RpcTarget target, const A&... args) {
    SendRpc(method, target, 0, {ToValue(args)...});
  }
  template <class... A>
  void RPC(std::string_view method, const Player& target, const A&... args) {
    SendRpc(method, RpcTarget::Player, target.actorNumber, {ToValue(args)...});
  }

  // Gives the object to another player (0: to the room); all clients switch
  // in server order.
  void TransferOwnership(int actor);
  void TransferOwnership(const Player& player) { TransferOwnership(player.actorNumber); }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class RoomClient;
  void SendRpc(std::string_view method, RpcTarget target, int targetActor, std::vector<Value> args);
  RpcResult Invoke(const std::string& method, const std::vector<Value>& args, const MessageInfo& info,
                   const PlayerLookup& players);
  RoomClient* Client() const;

  int viewId_ = 0;
  int owner_ = 0;
  int creator_ = 0;
  bool roomObject_ = false;
  bool registered_ = false;
  std::vector<Value> data_;
  std::vector<std::pair<Ref<Component>, SerializeObserver*>> observed_;
  std::vector<std::pair<std::string, RpcHandler>> rpcs_;
};

}  // namespace plat::room
