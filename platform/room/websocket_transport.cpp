// The one file of the room service that includes Boost (Asio, Beast): the
// WebSocket server around the server core, and the client's WebSocket link.
// A binary frame carries one or more length-prefixed messages: each end packs
// what it sends in one pass (the server: one turn of its io_context; the
// client: one send tick) into one frame and splits the frames it receives.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "engine/core/log.hpp"
#include "platform/room/room_client.hpp"
#include "platform/room/websocket.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One WebSocket with a write queue (one asynchronous write at a time).
// Queued messages are packed into frames until Flush hands them to the write
// queue. All members run on the io thread.
class Link : public std::enable_shared_from_this<Link> {
 public:
  struct Events {
    std::function<void()> opened;
    std::function<void(std::span<const std::uint8_t>)> frame;    // valid during the call
    std::function<void(const std::string&, bool error)> closed;  // once
  };

  Link(tcp::socket socket, Events events, std::size_t maxFrame) : ws_(std::move(socket)), events_(std::move(events)) {
    ws_.read_message_max(maxFrame);
  }
  Link(asio::io_context& io, Events events, std::size_t maxFrame) : ws_(io), events_(std::move(events)) {
    ws_.read_message_max(maxFrame);
  }

  void Accept() {
    ErrorCode ignored;
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    auto self = shared_from_this();
    ws_.async_accept([self](ErrorCode e) { self->OnOpen(e); });
  }

  void Connect(const std::string& host, int port) {
    auto resolver = std::make_shared<tcp::resolver>(ws_.get_executor());
    auto self = shared_from_this();
    resolver->async_resolve(
        host, std::to_string(port), [self, resolver, host](ErrorCode e, tcp::resolver::results_type r) {
          if (self->finished_) return;
          if (e) return self->Finish("resolve: " + e.message(), true);
          beast::get_lowest_layer(self->ws_).expires_after(std::chrono::seconds(10));
          beast::get_lowest_layer(self->ws_).async_connect(r, [self, host](ErrorCode ce, const tcp::endpoint& ep) {
            if (self->finished_) return;
            if (ce) return self->Finish("connect: " + ce.message(), true);
            ErrorCode ignored;
            beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true), ignored);
            beast::get_lowest_layer(self->ws_).expires_never();
            self->ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            self->ws_.async_handshake(host + ":" + std::to_string(ep.port()), "/",
                                      [self](ErrorCode he) { self->OnOpen(he); });
          });
        });
  }

  // Adds a message to the frame being packed; true when it is the first since the last flush.
  bool Queue(std::span<const std::uint8_t> message) {
    if (finished_ || closing_) return false;
    bool first = packer_.empty();
    packer_.Add(message);
    return first;
  }

  // Sends the packed frames (once the link is up).
  void Flush() {
    if (finished_) return;
    for (auto& frame : packer_.Take()) queue_.push_back(std::move(frame));
    if (open_ && !writing_ && !queue_.empty()) WriteNext();
  }

  // Closes once the queued messages are written.
  void Close() {
    if (finished_ || closing_) return;
    Flush();
    closing_ = true;
    if (!open_) return Abort();
    if (!writing_) CloseNow();
  }

  void Abort() {
    ErrorCode ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    Finish("aborted", false);
  }

 private:
  void OnOpen(ErrorCode e) {
    if (e) return Finish("handshake: " + e.message(), true);
    open_ = true;
    ws_.binary(true);
    if (events_.opened) events_.opened();
    Read();
    if (closing_ && queue_.empty()) return CloseNow();
    if (!queue_.empty() && !writing_) WriteNext();
  }

  void Read() {
    auto self = shared_from_this();
    ws_.async_read(buffer_, [self](ErrorCode e, std::size_t) {
      if (e)
        return self->Finish(e == websocket::error::closed ? "closed" : "read: " + e.message(),
                            e != websocket::error::closed);
      auto data = self->buffer_.cdata();
      std::span<const std::uint8_t> frame(static_cast<const std::uint8_t*>(data.data()), data.size());
      if (!self->finished_ && self->events_.frame) self->events_.frame(frame);
      self->buffer_.consume(self->buffer_.size());
      if (!self->finished_) self->Read();
    });
  }

  void WriteNext() {
    writing_ = true;
    auto self = shared_from_this();
    ws_.async_write(asio::buffer(queue_.front()), [self](ErrorCode e, std::size_t) {
      self->writing_ = false;
      if (e) return self->Finish("write: " + e.message(), true);
      self->queue_.pop_front();
      if (!self->queue_.empty()) return self->WriteNext();
      if (self->closing_) self->CloseNow();
    });
  }

  void CloseNow() {
    websocket::stream_base::timeout limits{};
    limits.handshake_timeout = std::chrono::milliseconds(500);
    limits.idle_timeout = websocket::stream_base::none();
    limits.keep_alive_pings = false;
    ws_.set_option(limits);
    auto self = shared_from_this();
    ws_.async_close(websocket::close_code::normal, [self](ErrorCode) { self->Finish("closed", false); });
  }

  void Finish(const std::string& reason, bool error) {
    if (finished_) return;
    finished_ = true;
    queue_.clear();
    if (events_.closed) events_.closed(reason, error);
    events_ = {};
  }

  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  Events events_;
  FramePacker packer_;
  std::deque<Bytes> queue_;  // packed frames, written in order
  bool open_ = false, writing_ = false, closing_ = false, finished_ = false;
};

// ---- server -----------------------------------------------------------

class Server final : public WebSocketServer {
 public:
  explicit Server(ServerConfig config)
      : io_(1),  // one thread runs the server: no locking inside Asio
        acceptor_(io_),
        tick_(io_),
        start_(SteadyMs()),
        // A frame is either filled up to the limit or holds one message;
        // past the margin a message ends the connection, below it the core drops it.
        maxFrame_(std::max(kFrameFillBytes, config.maxMessageBytes + kFrameLengthBytes) + 1024),
        core_(std::move(config), ServerHooks{
                                     [this](ConnectionId id, std::span<const std::uint8_t> message) {
                                       if (auto it = links_.find(id); it != links_.end() && it->second->Queue(message))
                                         FlushLater(it->second);
                                     },
                                     [this](ConnectionId id) {
                                       if (auto it = links_.find(id); it != links_.end()) it->second->Close();
                                     },
                                     [](std::string_view text) { Log::Warning(text); },
                                 }) {}

  ~Server() override { Stop(); }

  bool Listen(const std::string& address, int port, std::string* error) {
    ErrorCode e;
    auto ip = asio::ip::make_address(address, e);
    if (e) return *error = "bad address \"" + address + "\": " + e.message(), false;
    tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), e);
    if (!e) acceptor_.set_option(asio::socket_base::reuse_address(true), e);
    if (!e) acceptor_.bind(endpoint, e);
    if (!e) acceptor_.listen(asio::socket_base::max_listen_connections, e);
    if (e) return *error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + e.message(), false;
    port_ = acceptor_.local_endpoint().port();
    AcceptNext();
    Tick();
    thread_ = std::thread([this] { io_.run(); });
    return true;
  }

  int port() const override { return port_; }

  void Stop() override {
    if (!thread_.joinable()) return;
    asio::post(io_, [this] {
      ErrorCode ignored;
      acceptor_.close(ignored);
      tick_.cancel();
      for (auto& [id, link] : links_) link->Abort();
      links_.clear();
    });
    thread_.join();
  }

 private:
  std::int64_t Now() const { return SteadyMs() - start_; }

  // The link is flushed once the handlers ready now have run: what several
  // incoming frames of one turn send to a connection leaves as one frame,
  // and nothing waits longer than that turn.
  void FlushLater(std::shared_ptr<Link> link) {
    toFlush_.push_back(std::move(link));
    if (flushPosted_) return;
    flushPosted_ = true;
    asio::post(io_, [this] {
      flushPosted_ = false;
      for (auto& l : std::exchange(toFlush_, {})) l->Flush();
    });
  }

  void AcceptNext() {
    acceptor_.async_accept([this](ErrorCode e, tcp::socket socket) {
      if (e) {
        if (e != asio::error::operation_aborted) AcceptNext();
        return;
      }
      ConnectionId id = core_.Open(Now());
      Link::Events events;
      events.frame = [this, id](std::span<const std::uint8_t> frame) { core_.ReceiveFrame(id, frame, Now()); };
      events.closed = [this, id](const std::string&, bool) {
        core_.Closed(id, Now());
        asio::post(io_, [this, id] { links_.erase(id); });
      };
      auto link = std::make_shared<Link>(std::move(socket), std::move(events), maxFrame_);
      links_[id] = link;
      link->Accept();
      AcceptNext();
    });
  }

  void Tick() {
    tick_.expires_after(std::chrono::milliseconds(20));
    tick_.async_wait([this](ErrorCode e) {
      if (e) return;
      core_.Tick(Now());
      Tick();
    });
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  asio::steady_timer tick_;
  std::int64_t start_;
  std::size_t maxFrame_;
  ServerCore core_;
  std::map<ConnectionId, std::shared_ptr<Link>> links_;
  std::vector<std::shared_ptr<Link>> toFlush_;
  bool flushPosted_ = false;
  int port_ = 0;
  std::thread thread_;
};

// ---- client -----------------------------------------------------------

class ClientLink final : public ClientTransport {
 public:
  ClientLink(const std::string& host, int port) : guard_(asio::make_work_guard(io_)) {
    Link::Events events;
    events.frame = [this](std::span<const std::uint8_t> frame) {
      std::string error;
      auto messages = SplitFrame(frame, &error);
      if (!messages) return Log::Warning("room: malformed frame from the server dropped (" + error + ")");
      std::lock_guard lock(mutex_);
      for (auto m : *messages) inbox_.push_back({TransportEvent::Kind::Frame, Bytes(m.begin(), m.end()), {}, false});
    };
    events.closed = [this](const std::string& reason, bool error) {
      {
        std::lock_guard lock(mutex_);
        if (!closing_) inbox_.push_back({TransportEvent::Kind::Closed, {}, reason, error});
      }
      guard_.reset();
    };
    link_ = std::make_shared<Link>(io_, std::move(events), 16u << 20);
    link_->Connect(host, port);
    thread_ = std::thread([this] { io_.run(); });
  }

  ~ClientLink() override { Close(); }

  void Send(Bytes message) override {
    std::lock_guard lock(mutex_);
    outbox_.push_back(std::move(message));
    PostDrain();
  }

  void SendAll(std::vector<Bytes> messages) override {
    std::lock_guard lock(mutex_);
    for (auto& m : messages) outbox_.push_back(std::move(m));
    PostDrain();
  }

  void Poll(std::vector<TransportEvent>& out) override {
    std::lock_guard lock(mutex_);
    for (auto& e : inbox_) out.push_back(std::move(e));
    inbox_.clear();
  }

  void Close() override {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    asio::post(io_, [this] {
      Drain();
      link_->Close();
    });
    guard_.reset();
    thread_.join();
  }

  std::int64_t NowMs() const override { return SteadyMs(); }

 private:
  // What was sent since the io thread last looked leaves as one frame. Under mutex_.
  void PostDrain() {
    if (drainPosted_) return;
    drainPosted_ = true;
    asio::post(io_, [this] { Drain(); });
  }

  void Drain() {
    std::vector<Bytes> messages;
    {
      std::lock_guard lock(mutex_);
      messages.swap(outbox_);
      drainPosted_ = false;
    }
    for (const auto& m : messages) link_->Queue(m);
    link_->Flush();
  }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_;
  std::shared_ptr<Link> link_;
  std::mutex mutex_;
  std::vector<TransportEvent> inbox_;
  std::vector<Bytes> outbox_;
  bool drainPosted_ = false;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<WebSocketServer> WebSocketServer::Start(const std::string& address, int port, ServerConfig config,
                                                        std::string* error) {
  auto server = std::make_unique<Server>(std::move(config));
  std::string ignored;
  if (!server->Listen(address, port, error ? error : &ignored)) return nullptr;
  return server;
}

std::unique_ptr<ClientTransport> ConnectWebSocket(const std::string& host, int port) {
  return std::make_unique<ClientLink>(host, port);
}

}  // namespace plat::room
