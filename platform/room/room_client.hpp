#pragma once
// One client's room service: the connection, the room and its players, the
// networked objects, remote calls and periodic state. It lives in its world
// as a service (world.service<RoomClient>()); incoming events are handled in
// the world's Network phase, so every callback reaches the enabled callback
// targets on the client's thread during its frame; outgoing messages leave
// in the Send phase at the send rate, state records at the serialization rate.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "platform/room/callback_target.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/player.hpp"
#include "platform/room/protocol.hpp"
#include "platform/room/transport.hpp"
#include "platform/room/type_registry.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

struct ClientSettings {
  std::string appIdRealtime;
  std::string appIdChat;
  std::string appVersion = "1";
  std::string fixedRegion;  // empty: the server's default region
  std::string userId;
  std::string serverAddress = "127.0.0.1";
  int port = 5055;
  int disconnectTimeoutMs = 10000;
  // When set, used in place of a WebSocket to serverAddress:port.
  TransportFactory transport;
};

enum class ClientState { Disconnected, Connecting, ConnectedToMaster, Joining, Joined, Leaving };
enum class ServerKind { None, MasterServer, GameServer };

class RoomClient : public Service {
 public:
  explicit RoomClient(World& world);
  ~RoomClient() override;

  // ---- connection
  ClientSettings& settings() { return settings_; }
  void SetGameVersion(std::string v) { gameVersion_ = std::move(v); }
  const std::string& gameVersion() const { return gameVersion_; }
  // Connects with the settings (their version replaces the game version).
  bool ConnectUsingSettings();
  // Connects again with the last settings; only while disconnected.
  bool Reconnect();
  void Disconnect();
  ClientState state() const { return state_; }
  bool IsConnected() const { return state_ != ClientState::Disconnected; }
  bool IsConnectedAndReady() const { return state_ == ClientState::ConnectedToMaster || state_ == ClientState::Joined; }
  ServerKind server() const;
  const std::string& CloudRegion() const { return region_; }

  // ---- rooms
  bool CreateRoom(const std::string& name, const RoomOptions& options = {});
  bool JoinRoom(const std::string& name);
  bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {});
  // Leaves the room; with becomeInactive the slot stays for the disconnect time-out.
  bool LeaveRoom(bool becomeInactive = false);
  bool JoinLobby();
  bool InRoom() const { return state_ == ClientState::Joined && room_ != nullptr; }
  const Room* CurrentRoom() const { return InRoom() ? room_.get() : nullptr; }
  const std::vector<RoomInfo>& roomList() const { return roomList_; }

  // ---- players
  const Player* LocalPlayer() const;
  std::vector<const Player*> PlayerList() const;  // active players, join order
  std::vector<const Player*> PlayerListOthers() const;
  const Player* FindPlayer(int actor) const;
  bool IsMasterClient() const;
  const Player* MasterClient() const;
  bool SetMasterClient(const Player& player);
  void SetNickName(std::string name);
  const std::string& NickName() const { return local_.nickName; }
  // One update of the local player's properties; everyone, this client
  // included, sees it when the server passes it on. A null value removes a key.
  bool SetCustomProperties(const Properties& changes);
  bool SetPlayerCustomProperties(const Player& player, const Properties& changes);
  bool SetRoomCustomProperties(const Properties& changes);

  // ---- networked objects
  // Looked up first when instantiating by name; the engine's templates after it.
  using TemplateLookup = std::function<std::optional<Template>(const std::string& name)>;
  void SetTemplateLookup(TemplateLookup lookup) { templateLookup_ = std::move(lookup); }
  GameObject* Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                          std::vector<Value> data = {});
  // Owned by the room and controlled by the master client; master only.
  GameObject* InstantiateRoomObject(const std::string& templateName, Vector3 position, Quaternion rotation,
                                    std::vector<Value> data = {});
  bool Destroy(GameObject* object);
  NetworkView* FindView(int viewId) const;

  // ---- time, rates, queue
  double Time() const;          // server time in seconds
  int ServerTimestamp() const;  // server time in milliseconds
  int GetPing() const { return pingMs_; }
  int sendRate() const { return sendRate_; }
  int serializationRate() const { return serializationRate_; }
  void SetSendRate(int perSecond);
  void SetSerializationRate(int perSecond);
  void SendAllOutgoingCommands() { Flush(); }
  bool isMessageQueueRunning() const { return queueRunning_; }
  void SetMessageQueueRunning(bool running) { queueRunning_ = running; }
  bool automaticallySyncScene = false;
  // The master loads a scene and the room follows it when syncing scenes.
  void LoadLevel(const std::string& sceneName);

  TypeRegistry& types() { return types_; }
  ClientTransport* transport() { return transport_.get(); }

  // ---- used by NetworkView and CallbackTarget
  void AddCallbackTarget(CallbackTarget* target);
  void RemoveCallbackTarget(CallbackTarget* target);
  void RegisterView(NetworkView* view);
  void UnregisterView(NetworkView* view);
  void SendRpc(NetworkView& view, std::string_view method, RpcTarget target, int targetActor, std::vector<Value> args);
  void RequestTransfer(NetworkView& view, int actor);
  int ControllerOf(const NetworkView& view) const;
  int localActor() const { return InRoom() ? localActor_ : 0; }

 private:
  using Pending = std::variant<Bytes, std::function<void()>>;

  void OnNetworkPhase();
  void OnSendPhase();
  void Queue(Bytes frame) { outgoing_.push_back(std::move(frame)); }
  void SendNow(Bytes frame);
  void Flush();
  void CloseLink(DisconnectCause cause);
  void Later(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
  bool Enter(const std::string& name, EnterMode mode, const RoomOptions& options);
  void ClearRoom();
  void WriteState();

  void HandleFrame(const Bytes& frame);
  void OnJoined(const Message& m);
  void OnPlayerLeft(int actor, bool inactive);
  void OnMasterChanged(int actor);
  void OnPropsChanged(int actor, const Bytes& raw);
  void OnInstantiated(const Message& m);
  void OnDestroyed(int viewId);
  void OnOwnerChanged(int viewId, int owner);
  void OnState(int sender, int sentMs, const Bytes& records);
  void ExecuteRpc(int sender, int viewId, const std::string& method, const std::vector<Value>& args, int sentMs);
  std::optional<Properties> DecodeProperties(const Bytes& raw, const char* what);
  bool EncodeProperties(const Properties& props, Bytes& out);
  GameObject* Spawn(const std::string& templateName, Vector3 position, Quaternion rotation, int baseId, int owner,
                    int creator, bool roomObject, std::vector<Value> data, int* viewCount);
  GameObject* InstantiateAs(const std::string& templateName, Vector3 position, Quaternion rotation,
                            std::vector<Value> data, bool roomObject);
  void SyncScene();
  void HoldMessagesWhileLoading(const std::string& sceneName);
  void PublishScene(const std::string& sceneName);
  PlayerLookup Players() const;

  template <class Fn>
  void Notify(Fn&& fn);

  World& world_;
  int networkHook_ = 0;
  int sendHook_ = 0;
  int sceneHook_ = 0;
  ClientSettings settings_;
  bool haveSettings_ = false;
  std::string gameVersion_ = "1";
  std::unique_ptr<ClientTransport> transport_;
  TypeRegistry types_;
  ClientState state_ = ClientState::Disconnected;
  std::string region_;
  std::string kickReason_;

  Player local_;
  std::unique_ptr<Room> room_;
  int localActor_ = 0;
  int nextViewSeq_ = 1;
  std::vector<RoomInfo> roomList_;
  std::map<int, Ref<NetworkView>> views_;
  std::vector<Ref<CallbackTarget>> targets_;
  TemplateLookup templateLookup_;

  std::deque<Pending> pending_;
  std::vector<Bytes> outgoing_;
  bool queueRunning_ = true;
  bool heldForScene_ = false;  // paused by a scene change until the next frame
  int sendRate_ = 20;
  int serializationRate_ = 20;
  double sendClock_ = 0;
  double serializeClock_ = 0;

  std::int64_t lastHeardMs_ = 0;
  std::int64_t lastPingMs_ = 0;
  std::int64_t serverOffsetMs_ = 0;
  int pingMs_ = 0;
};

// Calls fn on every enabled callback target, in registration order.
template <class Fn>
inline void RoomClient::Notify(Fn&& fn) {
  auto targets = targets_;
  for (auto& ref : targets) {
    CallbackTarget* t = ref.get();
    if (!t || !t->isActiveAndEnabled()) continue;
    try {
      fn(*t);
    } catch (const std::exception& e) {
      Log::Error(std::string("room: callback failed: ") + e.what());
    }
  }
}

// A WebSocket link to a room server (see websocket_transport.cpp).
std::unique_ptr<ClientTransport> ConnectWebSocket(const std::string& host, int port);

}  // namespace plat::room
