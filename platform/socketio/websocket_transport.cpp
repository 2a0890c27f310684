// The event loop (an Asio io_context, run by the owner or by a thread of its
// own) and the WebSocket connection over TLS, through Beast and OpenSSL. Plain
// connections read and write their socket themselves (plain_connection.cpp).
#include "engine/web/tls_client.hpp"
#include "platform/socketio/connection.hpp"
#include "platform/socketio/transport.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <map>
#include <thread>

namespace plat::sio {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// One connection attempt and the link that follows it, used once. Each pending operation holds a
// shared pointer to the object, so it lives until its last handler has run, even after the
// transport has let go of it. Handlers therefore check alive_ before they touch the stream or
// report anything.
template <typename Stream>
class Connection final : public ConnectionBase, public std::enable_shared_from_this<Connection<Stream>> {
 public:
  // The stream arguments may refer to the context owned by tls_. That member is declared before
  // ws_, so the context is there before the stream and outlives it.
  template <typename... StreamArgs>
  Connection(asio::io_context& io, TransportRequest request, TransportEvents events,
             std::unique_ptr<asio::ssl::context> tls, StreamArgs&&... stream_args)
      : resolver_(io),
        tls_(std::move(tls)),
        ws_(std::forward<StreamArgs>(stream_args)...),
        request_(std::move(request)),
        events_(std::move(events)) {}

  void Start() override {
    auto self = this->shared_from_this();
    resolver_.async_resolve(
        request_.endpoint.host, std::to_string(request_.endpoint.port),
        [self](ErrorCode error, tcp::resolver::results_type results) { self->OnResolved(error, std::move(results)); });
  }

  void Send(std::string text) override {
    // Text sent after Close() or after the end is dropped. Text sent before the link is open waits
    // in queue_ until the handshake is done.
    if (finished_ || closing_) return;
    queue_.push_back(std::move(text));
    if (open_ && !writing_) WriteNext();
  }

  void Close() override {
    if (finished_ || closing_) return;
    closing_ = true;
    if (!open_) {
      // Abort() clears alive_, which would silence the report, so Finish() is told to report
      // anyway. The closed callback then runs inside this call.
      Abort();
      Finish("closed before it opened", CloseKind::Orderly, true);
      return;
    }
    // With a write in flight, OnWritten() starts the close once the queue is empty.
    if (!writing_) CloseNow();
  }

  void Abort() override {
    // Closing the socket makes pending operations complete with an error. Their handlers still run
    // later, and this flag makes them return without a callback.
    alive_ = false;
    resolver_.cancel();
    ErrorCode ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }

  // Bytes the kernel holds for this connection (a partial message already
  // read into the buffer does not count: it may never be completed).
  bool InputPending() override {
    if (finished_ || !open_) return false;
    if constexpr (kTls) {
      // Bytes that OpenSSL has already decrypted no longer show up in the kernel's count, so they
      // are asked for first.
      if (SSL_pending(ws_.next_layer().native_handle()) > 0) return true;
    }
    ErrorCode error;
    std::size_t waiting = beast::get_lowest_layer(ws_).socket().available(error);
    return !error && waiting > 0;
  }

 private:
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

  void OnResolved(ErrorCode error, tcp::resolver::results_type results) {
    if (!alive_) return;
    if (error) return Finish("resolve: " + error.message(), CloseKind::Error);
    // This deadline covers both the TCP connect and the TLS handshake; name resolution is already
    // over when it starts.
    beast::get_lowest_layer(ws_).expires_after(request_.timeout);
    auto self = this->shared_from_this();
    beast::get_lowest_layer(ws_).async_connect(
        results, [self](ErrorCode connect_error, const tcp::endpoint&) { self->OnConnected(connect_error); });
  }

  void OnConnected(ErrorCode error) {
    if (!alive_) return;
    if (error) return Finish("connect: " + error.message(), CloseKind::Error);
    ErrorCode ignored;
    // Sends small frames at once instead of holding them back to be merged. The link works without
    // the option, so a failure is ignored.
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (kTls) {
      // The expected host must be set before the handshake that checks it. On false, Finish() has
      // already reported the failure.
      if (!PrepareTls()) return;
      auto self = this->shared_from_this();
      ws_.next_layer().async_handshake(asio::ssl::stream_base::client,
                                       [self](ErrorCode tls_error) { self->OnTlsHandshake(tls_error); });
    } else {
      WebSocketHandshake();
    }
  }

  // Server name for SNI, and the host name or IP address the certificate
  // must carry (checked by OpenSSL during the handshake).
  bool PrepareTls() {
    // Only a TLS stream has an OpenSSL handle below the WebSocket layer, so this branch is left
    // out when a plain stream is compiled.
    if constexpr (kTls) {
      if (!eng::tls::ExpectPeer(ws_.next_layer().native_handle(), request_.endpoint.host)) {
        Finish("tls: cannot set the expected host", CloseKind::Error);
        return false;
      }
    }
    return true;
  }

  void OnTlsHandshake(ErrorCode error) {
    if (!alive_) return;
    if (error) {
      if constexpr (kTls) {
        // A refused certificate says why (OpenSSL's text: unknown issuer,
        // host name or IP address mismatch, expired, ...).
        if (const std::string refusal = eng::tls::CertificateRefusal(ws_.next_layer().native_handle());
            !refusal.empty())
          return Finish("tls handshake: certificate refused: " + refusal, CloseKind::Refused);
      }
      return Finish("tls handshake: " + error.message(), CloseKind::Error);
    }
    WebSocketHandshake();
  }

  void WebSocketHandshake() {
    // Ends the TCP stream's own deadline, which would otherwise cut the open link. From here the
    // WebSocket layer's timeouts apply.
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = request_.timeout;
    timeouts.idle_timeout = websocket::stream_base::none();  // the Engine.IO heartbeat watches the link
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    ws_.set_option(websocket::stream_base::decorator(
        [](websocket::request_type& req) { req.set(http::field::user_agent, kUserAgent); }));
    // A larger message fails the read with message_too_big, which OnRead() reports as Refused.
    ws_.read_message_max(request_.max_message_bytes);
    // Each queued text goes out as a single WebSocket frame.
    ws_.auto_fragment(false);
    auto self = this->shared_from_this();
    ws_.async_handshake(response_, HostHeader(request_.endpoint), request_.target,
                        [self](ErrorCode error) { self->OnWebSocketHandshake(error); });
  }

  void OnWebSocketHandshake(ErrorCode error) {
    if (!alive_) return;
    if (error) {
      std::string reason = "websocket handshake: " + error.message();
      if (response_.result_int() != 0) reason += " (HTTP " + std::to_string(response_.result_int()) + ")";
      return Finish(reason, CloseKind::Error);
    }
    // Set before the callback, so a Send() made inside opened() is written at once.
    open_ = true;
    if (events_.opened) events_.opened();
    // The callback may have aborted the connection.
    if (!alive_) return;
    Read();
    // A Send() inside opened() may have started a write already, and the stream allows only one at
    // a time.
    if (!queue_.empty() && !writing_) WriteNext();
  }

  void Read() {
    auto self = this->shared_from_this();
    ws_.async_read(buffer_, [self](ErrorCode error, std::size_t bytes) { self->OnRead(error, bytes); });
  }

  void OnRead(ErrorCode error, std::size_t bytes) {
    if (!alive_) return;
    if (error) {
      // A WebSocket close and a plain end of the TCP stream both count as an orderly close.
      if (error == websocket::error::closed || error == asio::error::eof) {
        return Finish("transport close", CloseKind::Orderly);
      }
      if (error == websocket::error::message_too_big) {
        return Finish("message too large (limit " + std::to_string(request_.max_message_bytes) + " bytes)",
                      CloseKind::Refused);
      }
      return Finish("read: " + error.message(), CloseKind::Error);
    }
    if (ws_.got_text()) {
      std::string text = beast::buffers_to_string(buffer_.data());
      // The text has been copied out, so the buffer is emptied before the callback and the next
      // message starts clean.
      buffer_.consume(buffer_.size());
      if (events_.text) events_.text(std::move(text));
    } else {
      buffer_.consume(buffer_.size());
      if (events_.binary) events_.binary(bytes);
    }
    // The next read starts only after the callback returns, so messages are handed over one at a
    // time and in order. A callback that aborted ends the loop here.
    if (alive_) Read();
  }

  void WriteNext() {
    writing_ = true;
    ws_.text(true);
    auto self = this->shared_from_this();
    // The buffer points into the front string, which therefore stays in the queue until
    // OnWritten(). Adding to the back of a deque does not move it.
    ws_.async_write(asio::buffer(queue_.front()), [self](ErrorCode error, std::size_t) { self->OnWritten(error); });
  }

  void OnWritten(ErrorCode error) {
    writing_ = false;
    if (!alive_) return;
    if (error) return Finish("write: " + error.message(), CloseKind::Error);
    queue_.pop_front();
    if (!queue_.empty()) return WriteNext();
    // Reached only with an empty queue: if Close() comes while two texts are queued, both are
    // written before the close frame.
    if (closing_) CloseNow();
  }

  void CloseNow() {
    auto self = this->shared_from_this();
    ws_.async_close(websocket::close_code::normal, [self](ErrorCode error) {
      // The read loop sees the close as well; whichever comes first reports.
      if (!self->alive_) return;
      if (error) return self->Finish("close: " + error.message(), CloseKind::Error);
      self->Finish("transport close", CloseKind::Orderly);
    });
  }

  // Ends the connection and reports it at most once. finished_ is set first, so a second ending,
  // or a call made from the closed callback, does nothing.
  void Finish(const std::string& reason, CloseKind kind, bool keep_dead = false) {
    if (finished_) return;
    finished_ = true;
    // Read before Abort(), which clears alive_. An ending after a plain Abort() thus stays silent,
    // unless keep_dead asks for the report.
    bool was_alive = alive_ || keep_dead;
    Abort();
    if (was_alive && events_.closed) events_.closed(reason, kind);
  }

  tcp::resolver resolver_;
  std::unique_ptr<asio::ssl::context> tls_;
  websocket::stream<Stream> ws_;
  TransportRequest request_;
  TransportEvents events_;
  websocket::response_type response_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  bool alive_ = true;
  bool open_ = false;
  bool writing_ = false;
  bool closing_ = false;
  bool finished_ = false;
};

// Owns the loop, its timers and the current connection. With a loop thread, Asio's run() drives
// everything. In owner mode, Poll() and RunOne() drive it, and a connection may leave its read
// "parked": the transport then watches that socket with poll() itself and leaves Asio's reactor
// out of it.
class WebSocketTransport final : public Transport {
 public:
  // The work guard keeps the loop from stopping when it is idle. Without it the thread would end
  // at once, and an owner's loop would need a restart after running dry.
  explicit WebSocketTransport(LoopMode mode) : owner_loop_(mode == LoopMode::Owner), work_(asio::make_work_guard(io_)) {
    if (mode == LoopMode::Thread) thread_ = std::thread([this] { io_.run(); });
  }

  ~WebSocketTransport() override { Stop(); }

  void Post(std::function<void()> task) override { asio::post(io_, std::move(task)); }

  void Stop() override {
    if (stopped_) return;
    stopped_ = true;
    auto drop_all = [this] {
      Abort();
      // Each wait's handler holds its timer, so clearing the map does not destroy a timer under a
      // pending wait. A cancelled handler sees an error and skips its task.
      for (auto& [id, timer] : timers_) timer->cancel();
      timers_.clear();
      work_.reset();
    };
    if (thread_.joinable()) {
      // Runs behind the tasks posted earlier, and on the loop's own thread, where timers_ and
      // connection_ are used. With the work guard gone, run() returns after the last cancelled
      // handler, and join() waits for that.
      asio::post(io_, drop_all);
      thread_.join();
      return;
    }
    // The owner's loop: let the cancelled operations finish here, so that
    // they release the connection before the loop goes.
    drop_all();
    // poll() runs nothing on a loop that is marked as stopped, so the mark is cleared first.
    io_.restart();
    io_.poll();
  }

  void Poll(std::chrono::steady_clock::time_point deadline) override {
    if (stopped_) return;
    if (const int fd = ParkedReadFd(); fd >= 0) {
      // A wait of zero only asks whether the socket is readable, so this does not block.
      ReadIfReady(fd, std::chrono::milliseconds(0));
    } else if (connection_) {
      connection_->UnparkRead();  // waiting for something else too: the reactor watches both
    }
    // The clock is checked after a callback has run, so a deadline already passed still lets one
    // through.
    while (!stopped_ && io_.poll_one() > 0 && std::chrono::steady_clock::now() < deadline) {
    }
  }

  // With the connection's read parked, waits in one poll() on its socket,
  // bounded by the next timer; anything else waits in Asio's reactor.
  bool RunOne(std::chrono::milliseconds timeout) override {
    if (stopped_) return false;
    if (const int fd = ParkedReadFd(); fd >= 0) {
      // A cancelled wait leaves a handler ready inside Asio, and poll() on the socket would not
      // notice it. Such handlers run first, and running one counts as this call's callback.
      if (std::exchange(stale_handlers_, 0) > 0 && io_.poll() > 0) return true;
      const auto now = std::chrono::steady_clock::now();
      const auto until = now + timeout;
      const auto timer_due = NextTimerDue();
      // With a timeout of 50 ms and a timer due in 20 ms, the socket is watched for 20 ms; the
      // remaining 30 ms then go to Asio, which runs the timer. With the timer due in 80 ms, the
      // socket is watched for the full 50 ms and the call returns false.
      if (timer_due > now) {
        const int ready =
            ReadIfReady(fd, std::chrono::ceil<std::chrono::milliseconds>(std::min(until, timer_due) - now));
        if (ready > 0) return true;
        if (ready < 0 && errno == EINTR) return true;  // woken early: the caller checks its own deadline
        if (timer_due >= until) return false;
      }
      timeout = std::max(std::chrono::milliseconds(0),
                         std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
    }
    // Asio must watch the socket as well here, or incoming data would not end the wait below.
    if (connection_) connection_->UnparkRead();
    return io_.run_one_for(timeout) > 0;
  }

  bool InputPending() override { return connection_ && connection_->InputPending(); }

  TimerId After(std::chrono::milliseconds delay, std::function<void()> task) override {
    // Numbering starts at 1, so 0 is never the id of a timer.
    TimerId id = ++next_timer_;
    auto timer = std::make_shared<asio::steady_timer>(io_, delay);
    timers_.emplace(id, timer);
    timer->async_wait([this, id, timer, task = std::move(task)](ErrorCode error) {
      if (error) return;
      // Removed before the task runs, so a task that cancels its own id finds nothing, and one
      // that sets a new timer does not disturb this entry.
      timers_.erase(id);
      task();
    });
    return id;
  }

  void Cancel(TimerId timer) override {
    auto it = timers_.find(timer);
    // A timer that has already run, or an unknown id, is ignored.
    if (it == timers_.end()) return;
    it->second->cancel();
    timers_.erase(it);
    ++stale_handlers_;  // the cancelled wait's handler is now ready in Asio
  }

  void Connect(TransportRequest request, TransportEvents events) override {
    // The old connection goes silent first, so its closed callback cannot be mistaken for the new
    // one's.
    Abort();
    if (!request.endpoint.tls) {
      connection_ = MakePlainConnection(io_, std::move(request), std::move(events), owner_loop_);
      connection_->Start();
      return;
    }
    eng::tls::ClientContext made = eng::tls::MakeVerifyingClient(request.ca_file);
    if (!made.context) {
      std::string reason = "tls setup: " + made.error.message();
      if (!request.ca_file.empty()) reason += " (CA file " + request.ca_file + ")";
      auto closed = std::move(events.closed);
      // Posted rather than called, so the caller does not get closed() while it is still inside
      // Connect(). The handler owns all it needs and does not use this object.
      asio::post(io_, [closed = std::move(closed), reason] {
        if (closed) closed(reason, CloseKind::Error);
      });
      return;
    }
    // Taken before made.context is moved. The move hands over the pointer and leaves the context
    // where it is, so the reference stays good for the stream.
    asio::ssl::context& context = *made.context;
    connection_ = std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(
        io_, std::move(request), std::move(events), std::move(made.context), io_, context);
    connection_->Start();
  }

  void Send(std::string text) override {
    if (connection_) connection_->Send(std::move(text));
  }

  void Close() override {
    if (connection_) connection_->Close();
  }

  void Abort() override {
    if (connection_) {
      connection_->Abort();
      // Drops only the transport's share. A connection that aborts itself from a callback is still
      // held by the handler that is running.
      connection_.reset();
    }
  }

 private:
  int ParkedReadFd() const { return connection_ ? connection_->ParkedReadFd() : -1; }

  // Polls the parked socket up to `wait`; reads it when it is readable.
  // poll()'s result: > 0 read, 0 timed out, < 0 failed (errno).
  int ReadIfReady(int fd, std::chrono::milliseconds wait) {
    pollfd watched{fd, POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(wait.count()));
    // poll() also returns a positive result for a hang-up or an error on the socket, so the read
    // is attempted then too.
    if (ready > 0) connection_->ReadParked();
    return ready;
  }

  std::chrono::steady_clock::time_point NextTimerDue() const {
    // With no timers the result is the largest time point, so RunOne() is bounded by its timeout
    // alone.
    auto due = std::chrono::steady_clock::time_point::max();
    for (const auto& [id, timer] : timers_) due = std::min(due, timer->expiry());
    return due;
  }

  const bool owner_loop_;
  asio::io_context io_{1};  // one thread runs it: lighter locking
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::map<TimerId, std::shared_ptr<asio::steady_timer>> timers_;  // a handful at most
  TimerId next_timer_ = 0;
  int stale_handlers_ = 0;  // cancelled waits not yet run by Asio
  // Null before the first Connect() and after Abort(). A connection that ended by itself stays
  // here until then and ignores Send() and Close().
  std::shared_ptr<ConnectionBase> connection_;
  bool stopped_ = false;
  std::thread thread_;  // LoopMode::Thread; started once every other member is ready
};

}  // namespace

std::string HostHeader(const Endpoint& endpoint) {
  // Only an IPv6 address has a colon in the host, and it needs its brackets back. "::1" on port
  // 443 with TLS gives "[::1]"; without TLS, the same port gives "[::1]:443".
  bool ipv6 = endpoint.host.find(':') != std::string::npos;
  std::string host = ipv6 ? "[" + endpoint.host + "]" : endpoint.host;
  bool default_port = endpoint.port == (endpoint.tls ? 443 : 80);
  return default_port ? host : host + ":" + std::to_string(endpoint.port);
}

std::unique_ptr<Transport> Transport::Create(LoopMode mode) { return std::make_unique<WebSocketTransport>(mode); }

}  // namespace plat::sio
