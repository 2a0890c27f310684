/*
 * Drives one Socket.IO link through connecting, the Engine.IO open packet, the namespace join and
 * the open state, and retries with growing delays after a failure. Transport callbacks and timers
 * move the state; text frames pass from OnText to OnSocketPacket and then to OnJoined or OnEvent.
 * Failures meet in LinkLost and AttemptFailed, which lead to ScheduleRetry, while Stop ends the
 * link with no retry. Results leave through the sink as queue items. There is no locking, so
 * calls, callbacks and timers must all run on the transport's loop.
 */
#include "platform/socketio/session.hpp"

#include "platform/socketio/backoff.hpp"

#include <array>

namespace plat::sio {
namespace {

// With this handler dump() substitutes invalid UTF-8 in a server's payload; the default handler
// would throw while a log line is being built.
constexpr auto kReplace = Json::error_handler_t::replace;

// Names the client reports by itself; a server event may not take them.
constexpr std::array<std::string_view, 9> kReservedEvents = {"connect",           "connect_error", "disconnect",
                                                             "disconnecting",     "error",         "reconnect",
                                                             "reconnect_attempt", "reconnecting",  "reconnect_failed"};

bool IsReserved(std::string_view name) {
  for (auto reserved : kReservedEvents) {
    if (reserved == name) return true;
  }
  return false;
}

// Frames quoted in log lines are cut short: they may be huge or hostile.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kMax = 120;
  if (text.size() <= kMax) return std::string(text);
  return std::string(text.substr(0, kMax)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

// The path comes from the options first, then from the URI unless that is just "/", and last from
// the default "/socket.io/". An address that does not parse leaves endpoint_ empty, which Open()
// reports, since nothing is sent to the sink from here.
Session::Session(Transport& transport, std::string uri, Options options, Sink sink)
    : transport_(transport), uri_(std::move(uri)), options_(std::move(options)), sink_(std::move(sink)) {
  endpoint_ = ParseUri(uri_);
  if (endpoint_) {
    path_ = !options_.path.empty() ? options_.path : (endpoint_->path != "/" ? endpoint_->path : "/socket.io/");
  }
}

void Session::Open() {
  // A session waiting for a retry is not Closed, so calling Open() then neither hurries the retry
  // nor resets the attempt count.
  if (state_ != State::Closed) return;
  attempts_ = 0;
  reconnecting_ = false;
  if (!endpoint_) {
    Log(eng::LogLevel::Error, "socket.io: bad server address");
    Report("error", Json{{"message", "bad server address"}});
    return;
  }
  StartAttempt();
}

void Session::Close() {
  bool was_open = state_ == State::Open;
  // Emits still waiting are discarded even if the session is already closed, so they do not
  // surface in a later connection.
  buffered_.clear();
  if (state_ == State::Closed) return;
  CancelTimers();
  if (was_open || state_ == State::Joining) {
    // The disconnect packet has to be queued before the transport is told to close. Before the
    // join stage there is no peer to take leave of, so the other branch simply aborts.
    if (was_open) transport_.Send(packet::EncodeDisconnect());
    transport_.Close();
  } else {
    transport_.Abort();
  }
  state_ = State::Closed;
  if (was_open) Report("disconnect", Json{{"reason", "io client disconnect"}});
}

// Frames are buffered in every state but Open, Closed included, and sent by OnJoined. When the
// buffer is full the oldest gives way: with a limit of 3, emits 1 to 4 leave 2, 3 and 4.
void Session::Emit(std::string frame) {
  if (state_ == State::Open) {
    transport_.Send(std::move(frame));
    return;
  }
  if (buffered_.size() >= options_.max_buffered_emits) {
    buffered_.pop_front();
    Log(eng::LogLevel::Warning, "socket.io: emit buffer full, oldest emit dropped");
  }
  buffered_.push_back(std::move(frame));
}

void Session::Shutdown() {
  // Cleared first, so that neither Stop() nor a late callback can reach the owner through Report,
  // Log or Refuse.
  sink_ = nullptr;
  Stop();
}

void Session::StartAttempt() {
  state_ = State::Connecting;
  // The callbacks below capture this number. Once another attempt or Stop() advances generation_,
  // whatever the old connection still delivers no longer matches and is ignored.
  std::uint64_t generation = ++generation_;
  TransportRequest request;
  request.endpoint = *endpoint_;
  request.target = EngineTarget(path_, endpoint_->query,
                                options_.query ? options_.query->Snapshot() : std::map<std::string, std::string>{});
  request.ca_file = options_.ca_file;
  request.timeout = options_.connect_timeout;
  request.max_message_bytes = options_.max_message_bytes;

  TransportEvents events;
  events.opened = [this, generation] { OnOpened(generation); };
  events.text = [this, generation](std::string&& text) { OnText(generation, std::move(text)); };
  events.binary = [this, generation](std::size_t bytes) { OnBinary(generation, bytes); };
  events.closed = [this, generation](const std::string& reason, CloseKind kind) { OnClosed(generation, reason, kind); };
  // This timer runs until OnJoined cancels it, so it also covers a server that accepts the
  // WebSocket but does not answer the open or join step.
  connect_timer_ = transport_.After(options_.connect_timeout, [this, generation] {
    connect_timer_ = 0;
    if (generation != generation_) return;
    transport_.Abort();
    AttemptFailed("connection timed out");
  });
  transport_.Connect(std::move(request), std::move(events));
}

void Session::OnOpened(std::uint64_t generation) {
  if (generation != generation_ || state_ != State::Connecting) return;
  state_ = State::Handshaking;
}

void Session::OnText(std::uint64_t generation, std::string&& text) {
  if (generation != generation_ || state_ == State::Closed) return;
  auto parsed = packet::ParseEngine(text);
  if (auto* error = std::get_if<packet::ParseError>(&parsed)) {
    Log(eng::LogLevel::Warning, "socket.io: dropped frame (" + error->message + "): " + Excerpt(text));
    return;
  }
  const auto& engine = std::get<packet::EnginePacket>(parsed);
  // Any frame that parses counts as a sign of life, not just pings, and renews the watchdog's one
  // grace period. Frames rejected above do not count.
  last_heard_ = std::chrono::steady_clock::now();
  watchdog_grace_used_ = false;
  switch (engine.type) {
    case packet::EngineType::Open: OnOpenPacket(engine.data); break;
    case packet::EngineType::Close: LinkLost("transport close"); break;
    case packet::EngineType::Ping:
      if (state_ == State::Joining || state_ == State::Open) transport_.Send(packet::EncodePong());
      break;
    case packet::EngineType::Message:
      if (state_ == State::Joining || state_ == State::Open) {
        OnSocketPacket(engine.data);
      } else {
        Log(eng::LogLevel::Warning, "socket.io: message before the open packet dropped");
      }
      break;
    case packet::EngineType::Pong:
    case packet::EngineType::Upgrade:
    case packet::EngineType::Noop: break;
  }
}

void Session::OnBinary(std::uint64_t generation, std::size_t bytes) {
  if (generation != generation_) return;
  Log(eng::LogLevel::Warning,
      "socket.io: binary frame of " + std::to_string(bytes) + " bytes dropped (binary events are not used)");
}

void Session::OnClosed(std::uint64_t generation, const std::string& reason, CloseKind kind) {
  // In these two states the loss has already been dealt with, for example by Close() or the
  // watchdog, and handling it again would schedule a second retry.
  if (generation != generation_ || state_ == State::Closed || state_ == State::WaitingRetry) return;
  if (state_ == State::Open) {
    // A refusal of ours (a message over the limit) is a fault worth the
    // error log: the client would otherwise reconnect over and over silently.
    Log(kind == CloseKind::Refused ? eng::LogLevel::Error : eng::LogLevel::Warning, "socket.io: link lost: " + reason);
    LinkLost(kind == CloseKind::Orderly ? "transport close" : "transport error", reason);
  } else {
    AttemptFailed(reason, kind);
  }
}

void Session::OnOpenPacket(std::string_view data) {
  if (state_ != State::Handshaking) {
    Log(eng::LogLevel::Warning, "socket.io: unexpected open packet dropped");
    return;
  }
  auto parsed = packet::ParseOpen(data);
  if (auto* error = std::get_if<packet::ParseError>(&parsed)) {
    transport_.Abort();
    AttemptFailed("bad open packet: " + error->message);
    return;
  }
  const auto& open = std::get<packet::OpenInfo>(parsed);
  // The allowed silence is one ping interval plus the timeout: 25000 and 20000 give 45000 ms.
  watchdog_delay_ = std::chrono::milliseconds(open.ping_interval_ms + open.ping_timeout_ms);
  state_ = State::Joining;
  StartWatchdog();
  transport_.Send(packet::EncodeConnect());
}

void Session::OnSocketPacket(std::string_view data) {
  auto parsed = packet::ParseSocket(data, packet::ParseLimits{options_.max_json_depth});
  // A malformed packet costs just itself; the link stays up.
  if (auto* error = std::get_if<packet::ParseError>(&parsed)) {
    Log(eng::LogLevel::Warning, "socket.io: dropped packet (" + error->message + "): " + Excerpt(data));
    return;
  }
  const auto& socket_packet = std::get<packet::SocketPacket>(parsed);
  if (socket_packet.nsp != "/") {
    Log(eng::LogLevel::Warning, "socket.io: packet for namespace " + Excerpt(socket_packet.nsp) + " dropped");
    return;
  }
  switch (socket_packet.type) {
    case packet::SocketType::Connect: OnJoined(socket_packet.data); break;
    case packet::SocketType::Disconnect:
      if (state_ == State::Open) {
        Log(eng::LogLevel::Warning, "socket.io: link closed by the server (a namespace disconnect)");
        // Stop() comes before the report and schedules no retry: after a server's disconnect the
        // session stays Closed until Open() is called. The same holds for a refused namespace
        // below.
        Stop();
        Report("disconnect", Json{{"reason", "io server disconnect"}});
      } else {
        Log(eng::LogLevel::Warning, "socket.io: the server refused the connection (a disconnect before the join)");
        Stop();
        Report("error", Json{{"message", "server refused the connection"}});
      }
      break;
    case packet::SocketType::ConnectError: {
      const Json& body = socket_packet.data;
      // The reason may be a bare string or an object's "message" string; any other shape keeps the
      // general text.
      std::string message = body.is_string() ? body.get<std::string>() : "connection refused";
      if (body.is_object()) {
        auto it = body.find("message");
        if (it != body.end() && it->is_string()) message = it->get<std::string>();
      }
      Log(eng::LogLevel::Warning, "socket.io: server refused the namespace: " + Excerpt(message));
      Stop();
      Report("error", Json{{"message", message}});
      break;
    }
    case packet::SocketType::Event: OnEvent(socket_packet); break;
    case packet::SocketType::Ack:
    case packet::SocketType::BinaryEvent:
    case packet::SocketType::BinaryAck:
      Log(eng::LogLevel::Warning, "socket.io: acknowledgement or binary packet dropped (not used)");
      break;
  }
}

void Session::OnJoined(const Json& data) {
  if (state_ != State::Joining) {
    Log(eng::LogLevel::Warning, "socket.io: unexpected connect packet dropped");
    return;
  }
  std::string sid;
  if (data.is_object()) {
    auto it = data.find("sid");
    if (it != data.end() && it->is_string()) sid = it->get<std::string>();
  }
  // Without a session id the join is treated as a failed attempt, so the usual retry rules apply.
  if (sid.empty()) {
    transport_.Abort();
    AttemptFailed("connect packet without sid");
    return;
  }
  if (connect_timer_) transport_.Cancel(connect_timer_);
  connect_timer_ = 0;
  state_ = State::Open;
  // Reported while attempts_ still holds the number of the retry that succeeded; it is zeroed just
  // after, so the next loss starts again from the shortest delay.
  if (reconnecting_) Report("reconnect", Json{{"attempt", attempts_}});
  reconnecting_ = false;
  attempts_ = 0;
  Report("connect", Json{{"sid", sid}});
  // Sent in the order they were emitted, after state_ became Open and the connect event went to
  // the sink.
  while (!buffered_.empty()) {
    transport_.Send(std::move(buffered_.front()));
    buffered_.pop_front();
  }
}

void Session::OnEvent(const packet::SocketPacket& socket_packet) {
  if (state_ != State::Open) {
    Log(eng::LogLevel::Warning, "socket.io: event before the connection dropped");
    return;
  }
  auto parsed = packet::ReadEvent(socket_packet);
  if (auto* error = std::get_if<packet::ParseError>(&parsed)) {
    Refuse("event dropped: " + error->message);
    return;
  }
  auto& event = std::get<packet::Event>(parsed);
  // Without this check a server could send an event called "disconnect" that handlers could not
  // tell from the session's own report.
  if (IsReserved(event.name)) {
    Refuse("event dropped: \"" + Excerpt(event.name) + "\" is a reserved name");
    return;
  }
  if (!event.argument.is_object()) {
    Refuse("event \"" + Excerpt(event.name) + "\" dropped: payload is not a JSON object but " +
           Excerpt(event.argument.dump(-1, ' ', false, kReplace)));
    return;
  }
  Report(std::move(event.name), std::move(event.argument));
}

void Session::StartWatchdog() {
  if (watchdog_) transport_.Cancel(watchdog_);
  last_heard_ = std::chrono::steady_clock::now();
  watchdog_grace_used_ = false;
  watchdog_ = transport_.After(watchdog_delay_, [this] { CheckWatchdog(); });
}

// One timer is re-armed for the remaining silence instead of being reset on every frame. With
// 45000 ms allowed and the last frame 30000 ms ago, it is set for another 15000 ms. Rounding up
// keeps it from firing just short of the limit.
void Session::CheckWatchdog() {
  using namespace std::chrono;
  watchdog_ = 0;
  if (state_ != State::Open && state_ != State::Joining) return;
  auto silent = steady_clock::now() - last_heard_;
  if (silent < watchdog_delay_) {
    watchdog_ = transport_.After(ceil<milliseconds>(watchdog_delay_ - silent), [this] { CheckWatchdog(); });
    return;
  }
  // Frames that arrived while the owner was not running the loop are read
  // before the link is judged (once per silence).
  if (!watchdog_grace_used_ && transport_.InputPending()) {
    watchdog_grace_used_ = true;
    watchdog_ = transport_.After(milliseconds(100), [this] { CheckWatchdog(); });
    return;
  }
  Log(eng::LogLevel::Warning, "socket.io: no heartbeat from the server, link declared lost");
  transport_.Abort();
  LinkLost("ping timeout");
}

// A link that was open reports "disconnect" and then schedules a retry; one lost earlier counts as
// a failed attempt and reports "error" instead. The old state is noted first because the steps
// below overwrite it.
void Session::LinkLost(const std::string& reason, const std::string& description) {
  bool was_open = state_ == State::Open;
  transport_.Abort();
  CancelTimers();
  if (was_open) {
    state_ = State::WaitingRetry;
    Json payload{{"reason", reason}};
    if (!description.empty()) payload["description"] = description;
    Report("disconnect", std::move(payload));
    ScheduleRetry();
  } else {
    AttemptFailed(description.empty() ? reason : description);
  }
}

// endpoint_ can be dereferenced here because Open() starts no attempt without one.
void Session::AttemptFailed(const std::string& reason, CloseKind kind) {
  // A certificate refused by this side goes to the error log with the
  // verifier's reason; other failures of an attempt are routine on a bad network.
  Log(kind == CloseKind::Refused ? eng::LogLevel::Error : eng::LogLevel::Warning,
      std::string(kConnectionFailedLog) + reason + " (" + endpoint_->host + ":" + std::to_string(endpoint_->port) +
          ")");
  CancelTimers();
  state_ = State::WaitingRetry;
  Report("error", Json{{"message", reason}});
  ScheduleRetry();
}

void Session::ScheduleRetry() {
  if (!options_.reconnection) {
    state_ = State::Closed;
    return;
  }
  // A negative limit means no limit. With a limit of 3, the first connection and three retries may
  // fail; the fourth failure finds attempts_ at 3 and reports "reconnect_failed".
  if (options_.reconnection_attempts >= 0 && attempts_ >= options_.reconnection_attempts) {
    state_ = State::Closed;
    reconnecting_ = false;
    Report("reconnect_failed", Json::object());
    return;
  }
  double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
  // The delay is computed from the count before it is raised, so the first retry passes 0, while
  // the events below report that retry as attempt 1.
  auto delay = BackoffDelay(attempts_, options_.reconnection_delay, options_.reconnection_delay_max,
                            options_.randomization_factor, draw);
  ++attempts_;
  state_ = State::WaitingRetry;
  retry_timer_ = transport_.After(delay, [this] {
    retry_timer_ = 0;
    if (state_ != State::WaitingRetry) return;
    reconnecting_ = true;
    Report("reconnect_attempt", Json{{"attempt", attempts_}});
    Report("reconnecting", Json{{"attempt", attempts_}});
    StartAttempt();
  });
}

// An id of 0 means no timer is pending, which is why each timer callback zeroes its own id when it
// fires.
void Session::CancelTimers() {
  for (auto* timer : {&watchdog_, &connect_timer_, &retry_timer_}) {
    if (*timer) transport_.Cancel(*timer);
    *timer = 0;
  }
}

void Session::Stop() {
  CancelTimers();
  transport_.Abort();
  // Makes callbacks of the dropped connection stale even if a new Open() follows at once.
  ++generation_;
  state_ = State::Closed;
  reconnecting_ = false;
}

void Session::Report(std::string name, Json payload) {
  if (!sink_) return;
  QueueItem item;
  item.kind = QueueItem::Kind::Event;
  item.name = std::move(name);
  item.payload = std::move(payload);
  sink_(std::move(item));
}

void Session::Log(eng::LogLevel level, std::string text) {
  if (!sink_) return;
  QueueItem item;
  item.kind = QueueItem::Kind::Log;
  item.level = level;
  item.text = std::move(text);
  sink_(std::move(item));
}

// Refusals travel as their own kind of item, without a log level, so the receiver can tell them
// from log lines.
void Session::Refuse(std::string text) {
  if (!sink_) return;
  QueueItem item;
  item.kind = QueueItem::Kind::Refused;
  item.text = "socket.io: " + std::move(text);
  sink_(std::move(item));
}

}  // namespace plat::sio
