// A WebSocket over plain TCP, framed here: Asio resolves, connects and reads
// into the connection's one buffer (a read that did not fill it has drained
// the socket, so the next read waits for readiness instead of finding the
// socket empty); writes go straight to the socket, and wait for room only
// when it is full. The read and write buffers live as long as the connection.
// On the owner's loop a drained socket is parked: the loop polls it itself
// rather than have the reactor re-arm it for every message.
#include "platform/socketio/connection.hpp"
#include "platform/socketio/ws_frames.hpp"
#include "platform/socketio/ws_handshake.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace plat::sio {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::size_t kMaxReplyHead = 8 * 1024;
constexpr std::size_t kKeptWriteCapacity = 256 * 1024;
constexpr std::uint16_t kNormalClosure = 1000;

std::string SystemError(int error) { return std::system_category().message(error); }

class PlainConnection final : public ConnectionBase, public std::enable_shared_from_this<PlainConnection> {
 public:
  PlainConnection(asio::io_context& io, TransportRequest request, TransportEvents events, bool owner_waits)
      : owner_waits_(owner_waits),
        resolver_(io),
        socket_(io),
        deadline_(io),
        request_(std::move(request)),
        events_(std::move(events)),
        reader_(request_.max_message_bytes),
        masks_(std::random_device{}()) {}

  void Start() override {
    auto self = shared_from_this();
    deadline_.expires_after(request_.timeout);
    deadline_.async_wait([self](ErrorCode error) {
      if (error || !self->alive_ || self->open_) return;
      self->Finish(self->stage_ + ": timed out", CloseKind::Error);
    });
    resolver_.async_resolve(
        request_.endpoint.host, std::to_string(request_.endpoint.port),
        [self](ErrorCode error, tcp::resolver::results_type results) { self->OnResolved(error, std::move(results)); });
  }

  void Send(std::string text) override {
    if (finished_ || closing_) return;
    ws::AppendClientFrame(open_ ? out_ : before_open_, ws::Opcode::Text, text, masks_());
    if (open_ && !write_waiting_) Flush();
  }

  void Close() override {
    if (finished_ || closing_) return;
    closing_ = true;
    if (!open_) {
      Abort();
      Finish("closed before it opened", CloseKind::Orderly, true);
      return;
    }
    if (!write_waiting_) Flush();  // the close frame follows the queued ones
  }

  void Abort() override {
    alive_ = false;
    resolver_.cancel();
    deadline_.cancel();
    ErrorCode ignored;
    socket_.close(ignored);
  }

  // Bytes the kernel holds for this connection (a partial message already
  // read into the buffer does not count: it may never be completed).
  bool InputPending() override {
    if (finished_ || !open_) return false;
    ErrorCode error;
    std::size_t waiting = socket_.available(error);
    return !error && waiting > 0;
  }

  int ParkedReadFd() override { return parked_ && alive_ && !write_waiting_ && !write_failed_ ? fd_ : -1; }

  void ReadParked() override {
    if (!parked_ || !alive_) return;
    parked_ = false;
    auto self = shared_from_this();  // a callback may drop the transport's hold on this connection
    ReadReady();
  }

  void UnparkRead() override {
    if (!parked_ || !alive_) return;
    parked_ = false;
    WaitReadable();
  }

 private:
  void OnResolved(ErrorCode error, tcp::resolver::results_type results) {
    if (!alive_) return;
    if (error) return Finish("resolve: " + error.message(), CloseKind::Error);
    stage_ = "connect";
    auto self = shared_from_this();
    asio::async_connect(socket_, results,
                        [self](ErrorCode connect_error, const tcp::endpoint&) { self->OnConnected(connect_error); });
  }

  void OnConnected(ErrorCode error) {
    if (!alive_) return;
    if (error) return Finish("connect: " + error.message(), CloseKind::Error);
    ErrorCode ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    // Registered anew for reading only: the reactor re-arms the descriptor
    // at every wait, and with the write interest the connect left it would
    // wake once more for the always writable socket.
    const tcp socket_protocol = socket_.local_endpoint(error).protocol();
    if (!error) fd_ = socket_.release(error);
    if (!error) {
      socket_.assign(socket_protocol, fd_, error);
      if (error) ::close(fd_);  // released, so nobody else closes it
    }
    if (!error) socket_.native_non_blocking(true, error);
    if (error) return Finish("connect: " + error.message(), CloseKind::Error);
    stage_ = "websocket handshake";
    key_ = ws::NewHandshakeKey();
    out_ = ws::UpgradeRequest(HostHeader(request_.endpoint), request_.target, key_, kUserAgent);
    Flush();
    if (alive_) WaitReadable();
  }

  // Waits for readiness, then reads until a read does not fill the buffer:
  // that one has drained the socket, so no read finds it empty. (Asio's own
  // reads try once more at once after every read.)
  void WaitReadable() {
    auto self = shared_from_this();
    socket_.async_wait(tcp::socket::wait_read, [self](ErrorCode error) {
      if (!self->alive_) return;
      if (error) return self->Finish("read: " + error.message(), CloseKind::Error);
      self->ReadReady();
    });
  }

  void ReadReady() {
    for (;;) {
      std::span<char> space = reader_.Space();
      const ssize_t got = ::recv(fd_, space.data(), space.size(), 0);
      if (got > 0) {
        reader_.Commit(static_cast<std::size_t>(got));
        if (!Consume()) return;
        if (static_cast<std::size_t>(got) < space.size()) break;  // drained
        continue;
      }
      if (got == 0) return PeerClosed();
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      return Finish("read: " + SystemError(errno), CloseKind::Error);
    }
    if (owner_waits_ && open_) {
      parked_ = true;
      return;
    }
    WaitReadable();
  }

  // Hands out what the buffer holds; false once the connection is done.
  bool Consume() {
    if (!open_ && !ReadHandshakeReply()) return false;
    if (!open_) return true;
    for (;;) {
      switch (reader_.Next()) {
        case ws::FrameReader::Kind::None: return true;
        case ws::FrameReader::Kind::Message:
          if (reader_.IsText()) {
            if (events_.text) events_.text(std::move(reader_.Message()));
          } else if (events_.binary) {
            events_.binary(reader_.Message().size());
          }
          break;
        case ws::FrameReader::Kind::Ping:
          ws::AppendClientFrame(out_, ws::Opcode::Pong, reader_.Control(), masks_());
          if (!write_waiting_) Flush();
          break;
        case ws::FrameReader::Kind::Pong: break;
        case ws::FrameReader::Kind::Close:
          if (!close_sent_) {
            // The answer echoes the peer's code; written if the socket takes it now.
            std::string_view code = reader_.Control().substr(0, 2);
            out_.clear();
            ws::AppendClientFrame(out_, ws::Opcode::Close, code, masks_());
            ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
          }
          Finish("transport close", CloseKind::Orderly);
          return false;
        case ws::FrameReader::Kind::TooBig:
          Finish("message too large (limit " + std::to_string(request_.max_message_bytes) + " bytes)",
                 CloseKind::Refused);
          return false;
        case ws::FrameReader::Kind::ProtocolError:
          Finish("read: websocket protocol error: " + reader_.Error(), CloseKind::Error);
          return false;
      }
      if (!alive_) return false;
    }
  }

  // False when the reply refused the upgrade (the connection is finished).
  bool ReadHandshakeReply() {
    ws::HandshakeReply reply = ws::ReadHandshakeReply(reader_.Buffered(), key_, kMaxReplyHead);
    if (reply.status == ws::HandshakeReply::Status::Incomplete) return true;
    if (reply.status == ws::HandshakeReply::Status::Refused) {
      std::string reason = "websocket handshake: " + reply.error;
      if (reply.http_status != 0) reason += " (HTTP " + std::to_string(reply.http_status) + ")";
      Finish(reason, CloseKind::Error);
      return false;
    }
    reader_.Drop(reply.head_bytes);
    open_ = true;
    deadline_.cancel();
    if (events_.opened) events_.opened();
    if (!alive_) return false;
    out_ += before_open_;
    std::string().swap(before_open_);
    if (!write_waiting_) Flush();
    return alive_;
  }

  void PeerClosed() {
    if (!open_) return Finish("websocket handshake: the server closed the connection", CloseKind::Error);
    if (!reader_.AtBoundary()) return Finish("read: the server closed the link mid-frame", CloseKind::Error);
    Finish("transport close", CloseKind::Orderly);
  }

  // Writes what is queued until the socket is full; then waits for room.
  void Flush() {
    if (write_failed_) return;
    for (;;) {
      while (sent_ < out_.size()) {
        const ssize_t put = ::send(fd_, out_.data() + sent_, out_.size() - sent_, MSG_NOSIGNAL);
        if (put > 0) {
          sent_ += static_cast<std::size_t>(put);
        } else if (put < 0 && errno == EINTR) {
          continue;
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
          return WaitWritable();
        } else {
          return FailWrite("write: " + SystemError(put < 0 ? errno : EPIPE));
        }
      }
      sent_ = 0;
      if (out_.capacity() > kKeptWriteCapacity) {
        std::string().swap(out_);
      } else {
        out_.clear();
      }
      if (!closing_ || close_sent_ || !open_) return;
      ws::AppendClientFrame(out_, ws::Opcode::Close, ws::ClosePayload(kNormalClosure), masks_());
      close_sent_ = true;  // then the peer's close frame or end of stream finishes
    }
  }

  // Send() and Close() write at once, so a failed write is reported from the
  // loop: the closed() callback never runs inside the caller's Send().
  void FailWrite(std::string reason) {
    write_failed_ = true;
    asio::post(socket_.get_executor(),
               [self = shared_from_this(), reason = std::move(reason)] { self->Finish(reason, CloseKind::Error); });
  }

  void WaitWritable() {
    write_waiting_ = true;
    auto self = shared_from_this();
    socket_.async_wait(tcp::socket::wait_write, [self](ErrorCode error) {
      self->write_waiting_ = false;
      if (!self->alive_) return;
      if (error) return self->Finish("write: " + error.message(), CloseKind::Error);
      self->Flush();
    });
  }

  void Finish(const std::string& reason, CloseKind kind, bool keep_dead = false) {
    if (finished_) return;
    finished_ = true;
    bool was_alive = alive_ || keep_dead;
    Abort();
    if (was_alive && events_.closed) events_.closed(reason, kind);
  }

  const bool owner_waits_;
  tcp::resolver resolver_;
  tcp::socket socket_;
  asio::steady_timer deadline_;  // TCP connect + WebSocket handshake
  TransportRequest request_;
  TransportEvents events_;
  ws::FrameReader reader_;
  std::mt19937 masks_;  // frame masks
  std::string key_;
  std::string stage_ = "resolve";
  std::string out_;  // frames not yet written, from sent_ on
  std::size_t sent_ = 0;
  std::string before_open_;  // frames sent before the handshake ended
  int fd_ = -1;
  bool alive_ = true;
  bool open_ = false;
  bool parked_ = false;  // drained, the read left to the owner's loop
  bool write_waiting_ = false;
  bool closing_ = false;
  bool close_sent_ = false;
  bool write_failed_ = false;
  bool finished_ = false;
};

}  // namespace

std::shared_ptr<ConnectionBase> MakePlainConnection(asio::io_context& io, TransportRequest request,
                                                    TransportEvents events, bool owner_waits) {
  return std::make_shared<PlainConnection>(io, std::move(request), std::move(events), owner_waits);
}

}  // namespace plat::sio
