/*
 * Opens the game-server connection from two scene components that share one NetManager. Each puts
 * its callback in OnStartListening before calling Start, and a frame hook in the network phase
 * then calls DispatchEvents. ConnectSeverAssset subscribes to connection events and sends an asset
 * request; Test sends a register or login message from its callback, after running whichever
 * callback was there before.
 */
#include "net/connectors.hpp"

#include "engine/core/log.hpp"
#include "engine/device/secure_settings.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "net/start_up_screen.hpp"
#include "platform/socketio/socket_client.hpp"

using namespace OSNet;

namespace {

constexpr const char* kDefaultDevServerUrl = "http://dev.carbattle.example:9999/path/";

int AddDispatchHook(eng::World& world) {
  // The hook can outlive the manager, since Test::OnDestroy destroys it while another component's
  // hook stays registered; hence the check before Instance().
  return world.AddFrameHook(eng::FramePhase::Network, [] {
    if (NetManager::HasInstance()) NetManager::Instance().DispatchEvents();
  });
}

void LogOnly(plat::sio::Manager& m) {
  // The lambda copies the pointer, which stays valid because it points to a string literal.
  for (const char* name : {"reconnect", "reconnecting", "reconnect_attempt", "reconnect_failed"})
    m.On(name, [name](const plat::sio::Json&) { eng::Log::Info(std::string("Socket ") + name); });
}

}  // namespace

std::string ConnectSeverAssset::UriLink() { return NetwowkData::UriLink(); }

void ConnectSeverAssset::Start() {
  StartURL();
  // Handed to the Socket.IO client before the connection is open: it is
  // kept and sent once connected.
  CSAssetVersion{-1}.Send();
}

void ConnectSeverAssset::StartURL() {
  // A zero id means no hook yet, so a repeated StartURL does not dispatch twice a frame.
  if (!dispatchHook_) dispatchHook_ = AddDispatchHook(world());
  NetManager& net = NetManager::Instance();
  // The callback may outlast this component, so it holds a Ref and looks it up at each event
  // instead of capturing this.
  net.OnStartListening = [ref = eng::Ref<ConnectSeverAssset>(this)](plat::sio::Manager& m) {
    ConnectSeverAssset* self = ref.get();
    if (!self) return;
    self->manager = &m;
    m.On("connect", [ref](const plat::sio::Json&) {
      if (auto* s = ref.get()) s->OnServerConnect();
    });
    for (const char* name : {"disconnect", "error"})
      m.On(name, [ref](const plat::sio::Json&) {
        if (auto* s = ref.get()) s->ShowPopupReconnect();
      });
    LogOnly(m);
  };
  net.Start(UriLink());
}

void ConnectSeverAssset::OnServerConnect() {
  if (!manager) return;
  // Removed before Set, so the id of the previous connection does not remain in the query.
  manager->Query().Remove("session");
  manager->Query().Set("session", manager->Id());
}

void ConnectSeverAssset::ShowPopupReconnect() {
  if (StartUpScreen* start = StartUpScreen::Current()) start->ShowPopupReconnect();
}

void ConnectSeverAssset::OnDestroy() {
  if (dispatchHook_) world().RemoveFrameHook(dispatchHook_);
  dispatchHook_ = 0;
  manager = nullptr;
}

std::string Test::UriLink() {
  eng::World* world = eng::World::Current();
  return world ? world->app().settings.GetString(NetSettings::kDevServerUrl, kDefaultDevServerUrl)
               : kDefaultDevServerUrl;
}

// The developer connector identifies the device by its Android id.
std::string Test::DeviceUniqueIdentifier() { return eng::device::SecureSetting("android_id"); }

void Test::Connect() {
  if (!dispatchHook_) dispatchHook_ = AddDispatchHook(world());
  NetManager::Instance().Start(UriLink());
}

void Test::BtnRegisterDevice() {
  NetManager& net = NetManager::Instance();
  auto previous = net.OnStartListening;
  net.OnStartListening = [previous, ref = eng::Ref<Test>(this)](plat::sio::Manager& m) {
    // The earlier callback runs first, so subscriptions made by another connector are in place
    // before this request is sent.
    if (previous) previous(m);
    if (Test* self = ref.get()) self->RegisterDevice(m);
  };
  Connect();
}

void Test::BtnLogin() {
  NetManager& net = NetManager::Instance();
  auto previous = net.OnStartListening;
  net.OnStartListening = [previous, ref = eng::Ref<Test>(this)](plat::sio::Manager& m) {
    if (previous) previous(m);
    if (Test* self = ref.get()) self->Login(m);
  };
  Connect();
}

void Test::RegisterDevice(plat::sio::Manager&) { CSRegister{.deviceId = DeviceUniqueIdentifier()}.Send(); }

void Test::StartListening(plat::sio::Manager& manager) { RegisterDevice(manager); }

void Test::Login(plat::sio::Manager&) { CSLogin{.deviceId = DeviceUniqueIdentifier()}.Send(); }

void Test::OnDestroy() {
  if (dispatchHook_) world().RemoveFrameHook(dispatchHook_);
  dispatchHook_ = 0;
  NetManager::Destroy();
}
