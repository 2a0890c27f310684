#pragma once
// The Engine.IO / Socket.IO state machine of one manager: handshake, the
// namespace join, heartbeat answers and watchdog, events, reconnection with
// backoff. Runs where the transport's loop runs (the owner's thread or the
// loop thread); it reports what happened as queue items, which the manager
// hands to the owner's handlers in Dispatch().
#include "engine/core/log.hpp"
#include "platform/socketio/packet.hpp"
#include "platform/socketio/socket_client.hpp"
#include "platform/socketio/transport.hpp"

#include <nlohmann/json.hpp>

#include <deque>
#include <random>

namespace plat::sio {

struct QueueItem {
  enum class Kind { Event, Log, Refused };
  Kind kind = Kind::Event;
  std::string name;  // event name
  Json payload;      // event payload (an object)
  eng::LogLevel level = eng::LogLevel::Info;
  std::string text;  // log line or refusal reason
};

class Session {
 public:
  using Sink = std::function<void(QueueItem&&)>;

  Session(Transport& transport, std::string uri, Options options, Sink sink);

  // All where the loop runs.
  void Open();
  void Close();
  void Emit(std::string frame);
  void Shutdown();  // owner is going away: stop everything, report nothing

 private:
  enum class State { Closed, Connecting, Handshaking, Joining, Open, WaitingRetry };

  void StartAttempt();
  void OnOpened(std::uint64_t generation);
  void OnText(std::uint64_t generation, std::string&& text);
  void OnBinary(std::uint64_t generation, std::size_t bytes);
  void OnClosed(std::uint64_t generation, const std::string& reason, CloseKind kind);
  void OnOpenPacket(std::string_view data);
  void OnSocketPacket(std::string_view data);
  void OnEvent(packet::SocketPacket&& socket_packet);
  void OnJoined(const Json& data);

  void StartWatchdog();
  void CheckWatchdog();
  // reason: the "disconnect" reason; description: what the transport said.
  void LinkLost(const std::string& reason, const std::string& description = {});
  void AttemptFailed(const std::string& reason, CloseKind kind = CloseKind::Error);
  void ScheduleRetry();
  void CancelTimers();
  void Stop();  // drop the connection and timers, state Closed

  void Report(std::string name, Json payload);
  void Log(eng::LogLevel level, std::string text);
  void Refuse(std::string text);

  Transport& transport_;
  std::string uri_;
  Options options_;
  Sink sink_;
  std::optional<Endpoint> endpoint_;
  std::string path_;

  State state_ = State::Closed;
  std::uint64_t generation_ = 0;  // connection attempt; stale callbacks are ignored
  int attempts_ = 0;              // reconnection attempts since the last success
  bool reconnecting_ = false;
  // Heartbeat watchdog: a frame received only notes the time; the one timer
  // compares it with the allowed silence when it fires.
  std::chrono::milliseconds watchdog_delay_{45000};
  std::chrono::steady_clock::time_point last_heard_{};
  bool watchdog_grace_used_ = false;
  Transport::TimerId watchdog_ = 0;
  Transport::TimerId connect_timer_ = 0;
  Transport::TimerId retry_timer_ = 0;
  std::deque<std::string> buffered_;
  std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace plat::sio
