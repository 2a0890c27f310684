#pragma once
// Two small scene components that open the game-server connection on their
// own: a start-up connector that asks for the bundle list with
// "asset_version" (no login), and a developer connector with two buttons
// that registers or logs in a device on the development endpoint.
#include <string>

#include "engine/core/world.hpp"

namespace plat::sio {
class Manager;
}

class ConnectSeverAssset : public eng::Component {
 public:
  // The game server endpoint, the same as the connection manager's.
  static std::string UriLink();
  plat::sio::Manager* manager = nullptr;

  void Start() override;
  void OnDestroy() override;
  void StartURL();
  void ShowPopupReconnect();

 private:
  void OnServerConnect();
  int dispatchHook_ = 0;
};

class Test : public eng::Component {
 public:
  // The development endpoint (setting; plain http on port 9999, "/path/").
  static std::string UriLink();
  // The device id the developer requests carry: the Android id.
  static std::string DeviceUniqueIdentifier();

  void BtnRegisterDevice();
  void BtnLogin();
  void RegisterDevice(plat::sio::Manager& manager);
  void StartListening(plat::sio::Manager& manager);
  void Login(plat::sio::Manager& manager);
  void OnDestroy() override;

 private:
  void Connect();
  int dispatchHook_ = 0;
};
