#pragma once
// The connection to the game server: a plain object behind a per-client
// static instance. It owns the Socket.IO manager, sends every client message
// and hands every server event to the one registered instance of its server
// message class.
//
// Sending logs the message (secrets shown as "***") and emits it; a failure is
// logged and dropped. Receiving logs the payload (secrets hidden), decodes it
// into the instance and runs the handler; a failure in either is caught here,
// logged as an error and reported through OnException (the connection manager
// shows its no-connection panel there), and later events are handled as usual.
#include "data/fields/field_table.hpp"
#include "engine/core/per_world.hpp"
#include "net/wire/dictionary_fwd.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat::sio {
class Manager;
class Transport;
enum class LoopMode;
}  // namespace plat::sio

namespace OSNet {

class SCMessage;

// One server message class: its name and how to make its one instance.
struct ServerMessageClass {
  std::string_view className;
  std::unique_ptr<SCMessage> (*create)();
};

class NetManager {
 public:
  NetManager();
  ~NetManager();
  NetManager(const NetManager&) = delete;
  NetManager& operator=(const NetManager&) = delete;

  // The instance of this client (thread), created empty when there is none.
  static NetManager& Instance();
  static bool HasInstance();
  // Closes the instance's connection and drops the instance; a later
  // Instance() is a fresh, unconnected one.
  static void Destroy();

  // Opens a connection on `uri`: builds the manager (no automatic connection,
  // WebSocket only, an empty map of extra query parameters, the extra trusted
  // CA of the setting "net.caFile" for wss), hands it to
  // OnStartListening, registers the server messages, then opens it. A second
  // Start leaves the earlier connection open and registers the same handlers
  // on the new one, so the replies of both reach them; sends go on the newest.
  void Start(std::string_view uri);

  // Logs and emits one client message as one dictionary of its fields.
  // Defined in net_manager_send.hpp and built once per class of the client
  // catalogue (net/messages/message_codecs.cpp).
  template <rec::Reflected M>
  void Send(std::string_view eventConst, const M& message);

  // Whether the socket is open; logs an error and answers false when no
  // connection was started.
  bool IsOnline() const;

  // Creates one instance of each server message class and, when connected,
  // registers a handler for its event. Start calls it with the game's
  // catalogue; `classes` lets a caller add others.
  void LoadEvents();
  void LoadEvents(const std::vector<ServerMessageClass>& classes);
  // Registers one instance for its event (a second class for the same event
  // is refused and logged).
  void Register(std::unique_ptr<SCMessage> message);

  // Runs the Socket.IO events queued since the last call (once a frame, on
  // this client's thread). Returns how many were handled.
  int DispatchEvents();

  // What the registered handler of `event` does with one payload: log it,
  // decode it into the instance, run the handler; failures are reported.
  // Events without a registered class are ignored.
  void HandleEvent(std::string_view event, const Dictionary& payload);

  // The registered instance of `event`, or nullptr.
  SCMessage* Registered(std::string_view event) const;

  // Reports an exception of the connection layer: logs it as an error, then
  // calls OnException when set.
  void ReportException(std::string_view what);
  // Calls OnException alone, for what was logged already (the socket's refusals).
  void NotifyException(std::string_view what);

  // Set by the owner before Start: registers its own connection handlers.
  std::function<void(plat::sio::Manager&)> OnStartListening;
  // Set by a test or fuzz target before Start: makes the transport of the
  // connections (plat::sio::Options::make_transport); empty: the WebSocket one.
  std::function<std::unique_ptr<plat::sio::Transport>(plat::sio::LoopMode)> MakeTransport;
  // Set by the connection manager: shows its no-connection panel.
  std::function<void(std::string_view what)> OnException;

  plat::sio::Manager* manager() const { return manager_.get(); }

 private:
  void LogSent(std::string_view className, const Dictionary& shown);
  void Emit(std::string_view eventConst, const Dictionary& payload);
  void Listen(SCMessage& message);
  void EndDispatch();

  void CloseAll();

  std::unique_ptr<plat::sio::Manager> manager_;
  // Connections opened by earlier Start calls, still open and dispatched.
  std::vector<std::unique_ptr<plat::sio::Manager>> earlier_;
  std::vector<std::unique_ptr<SCMessage>> messages_;
  std::unordered_map<std::string, SCMessage*> byEvent_;
  int dispatching_ = 0;

  static inline eng::PerWorld<std::shared_ptr<NetManager>> _instance;
  // An instance destroyed from inside its own dispatch, dropped when it ends.
  static inline eng::PerWorld<std::shared_ptr<NetManager>> _retired;
};

}  // namespace OSNet
