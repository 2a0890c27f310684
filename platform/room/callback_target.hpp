#pragma once
// A component that receives the room service's callbacks while it is
// enabled: it registers with the world's room client when enabled and
// unregisters when disabled or destroyed. Subclasses override the callbacks
// they need; one that overrides OnEnable or OnDisable calls the base too.
// Callbacks arrive on the client's thread during its frame.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "platform/room/player.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

enum class DisconnectCause {
  None,
  DisconnectByClientLogic,  // the client asked for it
  ExceptionOnConnect,       // the server could not be reached
  Exception,                // the link failed
  ServerTimeout,            // the server dropped a silent client
  ClientTimeout,            // the client heard nothing from the server
  DisconnectByServerLogic,  // the server dropped the client (flooding, bad state)
};
const char* ToString(DisconnectCause cause);
inline bool RequestedByClient(DisconnectCause cause) { return cause == DisconnectCause::DisconnectByClientLogic; }

class CallbackTarget : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // In the order of the usual callback set.
  virtual void OnConnected() {}
  virtual void OnLeftRoom() {}
  virtual void OnMasterClientSwitched(const Player& /*newMaster*/) {}
  virtual void OnCreateRoomFailed(short /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRoomFailed(short /*code*/, const std::string& /*message*/) {}
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
  virtual void OnRegionListReceived() {}
  virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnPlayerEnteredRoom(const Player& /*player*/) {}
  virtual void OnPlayerLeftRoom(const Player& /*player*/) {}
  virtual void OnJoinRandomFailed(short /*code*/, const std::string& /*message*/) {}
  virtual void OnConnectedToMaster() {}
  virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
  virtual void OnPlayerPropertiesUpdate(const Player& /*player*/, const Properties& /*changed*/) {}
  virtual void OnFriendListUpdate() {}
  virtual void OnCustomAuthenticationResponse() {}
  virtual void OnCustomAuthenticationFailed(const std::string& /*message*/) {}
  virtual void OnWebRpcResponse() {}
  virtual void OnLobbyStatisticsUpdate() {}
};

}  // namespace plat::room
