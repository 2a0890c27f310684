#pragma once
// Socket.IO client (Engine.IO protocol 4, Socket.IO protocol 5) over a
// WebSocket, plain or TLS, for the game-server link.
//
// Threading: by default the owner's thread drives the socket. Dispatch(),
// which the owner calls once a frame, first runs the network I/O that is
// ready (reads, writes, heartbeat answers, timers; it never blocks; skipped
// right after a Wait() that found events, which has just run it), and Wait()
// runs it while the caller waits. Whatever happened (connection,
// events from the server, disconnects, errors, log lines) is queued and
// handed to the handlers by Dispatch(). Handlers only ever run inside
// Dispatch(), on the thread that calls it, one event at a time in arrival
// order. One Dispatch() keeps within Options::dispatch_budget (the I/O gets
// up to half of it), handling at least one queued item: under a flood a
// frame lasts at most the budget plus one message, and what is left waits,
// in order, for the next Dispatch(). All public members are meant for that one owner thread; Emit() may
// also be called from inside a handler. An emit is written at once when the
// link is free; a frame loop that stalls for longer than the server's ping
// timeout loses the link (the server hears no answer to its ping).
// Options::io_thread gives the socket a thread of its own instead, for callers
// that have no frame loop and call Dispatch() only now and then.
//
// Payloads: every event carries one JSON object, passed as
// nlohmann::ordered_json so that the key order given by the sender reaches the
// wire unchanged. Only json_fwd.hpp is included here; include
// <nlohmann/json.hpp> where payloads are built or read.
//   - Emit(event, object) sends ["event", object]; a payload that is not an
//     object is refused (logged, nothing sent).
//   - A server event whose first argument is not a JSON object is logged and
//     dropped, and reported to the exception hook; the link stays up.
//   - Built-in events carry small objects of their own:
//       "connect"            {"sid": socket id}
//       "disconnect"         {"reason": "io server disconnect" | "io client disconnect"
//                              | "transport close" | "transport error" | "ping timeout",
//                             "description": what the transport said, when it closed
//                              (e.g. "message too large (limit 8388608 bytes)")}
//       "error"              {"message": text}  (why an attempt failed, e.g. "tls handshake:
//                              certificate refused: unable to get local issuer certificate")
//       "reconnect"          {"attempt": n}    (the attempt that succeeded)
//       "reconnect_attempt"  {"attempt": n}    (an attempt is about to start)
//       "reconnecting"       {"attempt": n}    (same moment, older name)
//       "reconnect_failed"   {}                (max attempts used up; no more tries)
//     The server cannot fake these: server events with these names are dropped.
//
// Heartbeat: the server's pings "2" are answered with "3"; when no frame at
// all arrives for pingInterval + pingTimeout (both from the open packet), the
// link is declared lost.
//
// Reconnection: after a lost transport (socket closed without the server's
// "41", a transport error, or the heartbeat silence above) and after
// a failed connection attempt, the client retries with exponentially growing,
// jittered waits. A deliberate disconnect by the server ("41"), a namespace
// refusal ("44") and Close() never reconnect.
//
// Emits made while the socket is not connected are kept (up to
// Options::max_buffered_emits, oldest dropped first) and sent in order once the
// connection is up again, as the reference client does.
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace plat::sio {

class Transport;
enum class LoopMode;

// Each failed connection attempt is logged as this, then the reason and the
// server, e.g. "socket.io: connection failed: connect: Connection refused
// (127.0.0.1:9)": a warning, or an error when this side refused the server
// (its certificate).
inline constexpr std::string_view kConnectionFailedLog = "socket.io: connection failed: ";

using Json = nlohmann::ordered_json;
using EventHandler = std::function<void(const Json& payload)>;

// Extra query parameters, read anew at every connection attempt (so a value
// set while connected is presented at the next reconnection). Safe to use from
// any thread.
class QueryParams {
 public:
  void Set(const std::string& key, const std::string& value);
  // Removes the key; true when it was there.
  bool Remove(const std::string& key);
  bool Contains(const std::string& key) const;
  std::string Get(const std::string& key) const;  // empty when absent
  std::size_t Size() const;
  void Clear();
  std::map<std::string, std::string> Snapshot() const;
  // Called on the thread that changed the map, after the change.
  void SetObserver(std::function<void(const std::string& key)> observer);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> values_;
  std::function<void(const std::string&)> observer_;
};

struct Options {
  // The reference client's "autoConnect". This client never connects on its
  // own: the owner calls Open(). Kept so that options read like the caller's.
  bool auto_connect = false;
  // Engine.IO handler path. Empty: the URI's path when it has one other than
  // "/", else "/socket.io/".
  std::string path;
  // Extra query parameters. Shared so the owner can keep editing it.
  std::shared_ptr<QueryParams> query = std::make_shared<QueryParams>();

  bool reconnection = true;
  std::chrono::milliseconds reconnection_delay{1000};
  std::chrono::milliseconds reconnection_delay_max{5000};
  double randomization_factor = 0.5;  // 0..1
  int reconnection_attempts = -1;     // -1: without limit

  // Time allowed for TCP connect + TLS + WebSocket handshake + open packet.
  std::chrono::milliseconds connect_timeout{20000};
  // Largest incoming message, the usual server default (1 MB): one huge event
  // would stall a frame and hold its size several times over while decoded. A
  // bigger one closes the transport, logged as an error with the limit (and,
  // when reconnection is on, the client connects again).
  std::size_t max_message_bytes = 1'000'000;
  // Deepest JSON nesting accepted in an incoming event.
  int max_json_depth = 64;
  std::size_t max_buffered_emits = 1024;
  // The time one Dispatch() may take; zero: the whole backlog at once.
  std::chrono::milliseconds dispatch_budget{10};

  // False: the owner's thread runs the I/O in Dispatch() and Wait(). True:
  // a thread of its own runs it, and events wait in a queue for Dispatch().
  bool io_thread = false;

  // Makes the transport, in the loop mode io_thread asks for; empty: the
  // WebSocket transport. Tests and fuzz targets hand a scripted one
  // (platform/socketio/transport.hpp) to play a server's frames without a socket.
  std::function<std::unique_ptr<Transport>(LoopMode)> make_transport;

  // TLS (wss / https URIs). Certificates are always verified against the
  // system's trust store and the host name (or IP address) of the URI; a
  // refused one is logged as an error with the verifier's reason.
  std::string ca_file;  // an extra trusted CA (PEM), e.g. a test CA
};

class Manager {
 public:
  // uri: http://, https://, ws:// or wss:// with host, optional port and path.
  // A malformed URI is reported as an "error" event at Open().
  Manager(std::string uri, Options options = {});
  ~Manager();  // drops the link (and joins the socket's own thread, if any)
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  void Open();   // starts connecting (no-op while open or connecting)
  void Close();  // sends the disconnect, closes; no reconnection until Open()

  // Sends ["event", payload]. False when refused (payload not an object).
  // While not connected the emit is buffered (see above); Close() drops the
  // buffer.
  bool Emit(std::string_view event, const Json& payload);

  // Handlers per event name; several per name run in registration order.
  // On returns a token for Off; Off(name) removes every handler of the name.
  int On(const std::string& event, EventHandler handler);
  void Off(const std::string& event, int token);
  void Off(const std::string& event);

  // Called with a description when a handler throws or a server event is
  // refused as bad input (after the error was logged). The link stays up.
  void SetExceptionHook(std::function<void(const std::string& what)> hook);

  // Runs the queued events' handlers and writes the socket thread's log lines
  // on the calling thread. Returns the number of events handled.
  int Dispatch();
  // Blocks until something is queued for Dispatch() or the timeout passes,
  // running the I/O meanwhile; true when something is queued.
  bool Wait(std::chrono::milliseconds timeout);

  // State as seen by the handlers dispatched so far.
  bool IsOpen() const;
  const std::string& Id() const;  // socket id of the current connection, or empty

  const Options& GetOptions() const;
  QueryParams& Query();

  class Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::sio
