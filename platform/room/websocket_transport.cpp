// The one file of the room service that includes Boost (Asio, Beast): the
// WebSocket server around the server core, and the client's WebSocket link.
// A binary frame carries one or more length-prefixed messages: each end packs
// what it sends in one pass (the server: what a connection's outbox gathered
// until its I/O thread drains it; the client: one send tick) into one frame
// and splits the frames it receives.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/log.hpp"
#include "platform/room/room_client.hpp"
#include "platform/room/websocket.hpp"
#include "platform/room/websocket_frame.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// How a link ended: an orderly close, a failure, or dropped for not keeping up with its writes.
enum class LinkEnd { Closed, Failed, Dropped };

// What a link may owe its peer before it is dropped (0: no limit).
struct WriteLimits {
  std::size_t maxQueuedBytes = 0;
  std::chrono::milliseconds timeout{0};  // one frame's write
};

// What the links of one I/O thread wrote and freed unwritten; read from any thread.
struct LinkCounters {
  std::atomic<std::uint64_t> messagesWritten{0}, writes{0}, freedUnsent{0}, dropped{0};
  void Freed(std::uint64_t messages) { freedUnsent.fetch_add(messages, std::memory_order_relaxed); }
};

// A client's WebSocket to the server, with a write queue (one asynchronous
// write at a time). Queued messages are packed into frames until Flush hands
// them to the write queue. All members run on the io thread.
class Link : public std::enable_shared_from_this<Link> {
 public:
  struct Events {
    std::function<void()> opened;
    std::function<void(std::span<const std::uint8_t>)> frame;  // valid during the call
    std::function<void(const std::string&, LinkEnd)> closed;   // once
  };

  Link(asio::io_context& io, Events events, std::size_t maxFrame) : ws_(io), events_(std::move(events)) {
    ws_.read_message_max(maxFrame);
  }

  void Connect(const std::string& host, int port) {
    auto resolver = std::make_shared<tcp::resolver>(ws_.get_executor());
    auto self = shared_from_this();
    resolver->async_resolve(
        host, std::to_string(port), [self, resolver, host](ErrorCode e, tcp::resolver::results_type r) {
          if (self->finished_) return;
          if (e) return self->Finish("resolve: " + e.message(), LinkEnd::Failed);
          beast::get_lowest_layer(self->ws_).expires_after(std::chrono::seconds(10));
          beast::get_lowest_layer(self->ws_).async_connect(r, [self, host](ErrorCode ce, const tcp::endpoint& ep) {
            if (self->finished_) return;
            if (ce) return self->Finish("connect: " + ce.message(), LinkEnd::Failed);
            ErrorCode ignored;
            beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true), ignored);
            beast::get_lowest_layer(self->ws_).expires_never();
            self->ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            self->ws_.async_handshake(host + ":" + std::to_string(ep.port()), "/",
                                      [self](ErrorCode he) { self->OnOpen(he); });
          });
        });
  }

  // Adds a message to the frame being packed (none once the link is closing or has ended).
  void Queue(std::span<const std::uint8_t> message) {
    if (!finished_ && !closing_) packer_.Add(message);
  }

  // Adds frames packed elsewhere and sends them (once the link is up; none
  // once it is closing or has ended).
  void QueueFrames(std::vector<PackedFrame> frames) {
    if (!finished_ && !closing_) Push(std::move(frames));
  }

  // Sends the packed frames (once the link is up).
  void Flush() {
    if (finished_) return;
    Push(packer_.TakePacked());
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
    Finish("aborted", LinkEnd::Closed);
  }

 private:
  // A frame joins the last one waiting (not the one being written) while
  // both fit in one frame: what piled up during a write leaves in one write.
  void Push(std::vector<PackedFrame> frames) {
    for (auto& frame : frames) {
      bool waiting = queue_.size() > (writing_ ? 1u : 0u);
      if (waiting && queue_.back().bytes.size() + frame.bytes.size() <= kFrameFillBytes) {
        Bytes& last = queue_.back().bytes;
        last.insert(last.end(), frame.bytes.begin(), frame.bytes.end());
        queue_.back().messages += frame.messages;
      } else {
        queue_.push_back(std::move(frame));
      }
    }
    if (open_ && !writing_ && !queue_.empty()) WriteNext();
  }

  void OnOpen(ErrorCode e) {
    if (e) return Finish("handshake: " + e.message(), LinkEnd::Failed);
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
                            e == websocket::error::closed ? LinkEnd::Closed : LinkEnd::Failed);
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
    ws_.async_write(asio::buffer(queue_.front().bytes), [self](ErrorCode e, std::size_t) {
      self->writing_ = false;
      if (self->finished_) return self->queue_.clear();  // the link ended while this frame was on its way
      if (e) return self->Finish("write: " + e.message(), LinkEnd::Failed);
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
    ws_.async_close(websocket::close_code::normal, [self](ErrorCode) { self->Finish("closed", LinkEnd::Closed); });
  }

  void Finish(const std::string& reason, LinkEnd end) {
    if (finished_) return;
    finished_ = true;
    // A frame being written stays until its write completes: the write reads from it.
    auto unwritten = writing_ ? queue_.begin() + 1 : queue_.begin();
    packer_.TakePacked();
    queue_.erase(unwritten, queue_.end());
    queue_.shrink_to_fit();
    if (events_.closed) events_.closed(reason, end);
    events_ = {};
  }

  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  Events events_;
  FramePacker packer_;
  std::deque<PackedFrame> queue_;  // packed frames, written in order
  bool open_ = false, writing_ = false, closing_ = false, finished_ = false;
};

// A client's connection on the server. The upgrade goes through Beast; then
// the link reads and writes the socket itself: a read takes whatever the
// socket holds and hands over every whole message in it, and a write goes
// out on the spot, header and payload in one gather write, with no
// completion handler; only what the socket does not take at once waits for it
// to become writable. All members run on the connection's I/O thread.
class ServerLink : public std::enable_shared_from_this<ServerLink> {
  static constexpr std::size_t kReadBytes = 8 * 1024;  // the least room a read is given
  static constexpr std::chrono::seconds kHandshakeTimeout{30};
  static constexpr std::chrono::milliseconds kCloseTimeout{500};  // for the client's answer to our close

 public:
  struct Events {
    std::function<void(std::span<const std::uint8_t>)> frame;  // valid during the call
    std::function<void(const std::string&, LinkEnd)> closed;   // once
  };

  ServerLink(tcp::socket socket, Events events, std::size_t maxFrame, WriteLimits limits, LinkCounters* counters)
      : socket_(std::move(socket)),
        timer_(socket_.get_executor()),
        events_(std::move(events)),
        limits_(limits),
        counters_(counters),
        reader_(maxFrame) {}

  void Accept() {
    ErrorCode ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    auto self = shared_from_this();
    Arm(kHandshakeTimeout, [](ServerLink& link) { link.Fail("handshake: timed out"); });
    http::async_read(socket_, handshakeBuffer_, request_, [self](ErrorCode e, std::size_t) {
      if (self->finished_) return;
      if (e) return self->Fail("handshake: " + e.message());
      self->upgrade_.emplace(self->socket_);
      self->upgrade_->async_accept(self->request_, [self](ErrorCode ae) { self->OnOpen(ae); });
    });
  }

  // Adds a message to the frame being packed; true when it is the first since the last flush.
  // A message refused because the link is closing or has ended is counted as freed.
  bool Queue(std::span<const std::uint8_t> message) {
    if (finished_ || closing_) return Freed(1), false;
    bool first = !std::exchange(queued_, true);
    std::size_t needed = kFrameLengthBytes + message.size();
    if (!packing_.empty() && packing_.size() + needed > kFrameFillBytes) PushPacking();  // that frame is full
    ByteWriter out(packing_);
    out.U32(static_cast<std::uint32_t>(message.size()));
    out.Raw(message);
    ++packingMessages_;
    return first;
  }

  // Sends the packed frames (once the link is up). With nothing waiting
  // before it, the frame being packed is written from where it was packed.
  void Flush() {
    queued_ = false;
    if (finished_) return;
    if (!packing_.empty() && (!queue_.empty() || !open_ || waiting_ || closeSent_ || !WriteDirect())) PushPacking();
    Send();
  }

  // Closes once the queued messages are written (each write within the time limit).
  void Close() {
    if (finished_ || closing_) return;
    Flush();
    if (finished_) return;  // dropped: it owed too much, or the socket failed
    closing_ = true;
    if (!open_) return Abort();
    Push(ws::Opcode::Close, ws::ClosePayload(ws::kCloseNormal), 0);
    Send();
  }

  void Abort() { End("aborted", LinkEnd::Closed); }

  // The link that took over the connection on its new thread; nullptr when
  // the connection stayed and ended here.
  using HandOver = std::function<void(std::shared_ptr<ServerLink>)>;

  // Hands the connection to another I/O thread once the read in progress has
  // come back (what it read is taken here first): a link there with this
  // one's socket, what it read but did not take yet and what it still owes,
  // which the new thread starts with Resume(). This link is then done
  // without ending (no closed event). A link that is closing or not up stays
  // and ends here.
  void MoveWhenIdle(asio::io_context& io, Events events, LinkCounters* counters, HandOver handOver) {
    if (!open_ || closing_ || finished_ || move_) return handOver(nullptr);
    move_ = PendingMove{&io, std::move(events), counters, std::move(handOver)};
    if (!reading_) return CompleteMove();
    ErrorCode ignored;
    socket_.cancel(ignored);  // the read comes back now (and a wait for writing, which the new link redoes)
  }

  // On the new thread: adds what came for the link on its way here, then
  // reads what the socket holds and writes what the link owes.
  void Resume(FramePacker&& meanwhile) {
    if (!packing_.empty()) PushPacking();
    for (auto& frame : meanwhile.TakePacked()) Push(ws::Opcode::Binary, std::move(frame.bytes), frame.messages);
    Read();
    Send();
  }

 private:
  struct PendingMove {
    asio::io_context* io = nullptr;
    Events events;
    LinkCounters* counters = nullptr;
    HandOver handOver;
  };

  void CompleteMove() {
    PendingMove move = std::move(*move_);
    move_.reset();
    if (closing_ || finished_) return move.handOver(nullptr);  // it ends here
    move.handOver(MoveTo(*move.io, std::move(move.events), move.counters));
  }

  // The link on the other thread, or nullptr when the socket could not be
  // handed over (this link has then ended).
  std::shared_ptr<ServerLink> MoveTo(asio::io_context& io, Events events, LinkCounters* counters) {
    ErrorCode e;
    auto protocol = socket_.local_endpoint(e).protocol();
    tcp::socket socket(io);
    if (!e) {
      auto fd = socket_.release(e);  // this thread's waits on it end, aborted
      if (!e) socket.assign(protocol, fd, e);
      if (e && fd >= 0) ::close(fd);
    }
    if (!e) socket.non_blocking(true, e);
    if (e) {
      End("handing over to another thread: " + e.message(), LinkEnd::Failed);
      return nullptr;
    }
    auto moved = std::make_shared<ServerLink>(std::move(socket), std::move(events), 0, limits_, counters);
    moved->reader_ = std::move(reader_);
    moved->packing_ = std::move(packing_);
    moved->packingMessages_ = std::exchange(packingMessages_, 0);
    moved->queue_ = std::move(queue_);
    moved->queuedBytes_ = std::exchange(queuedBytes_, 0);
    moved->sentOfFront_ = std::exchange(sentOfFront_, 0);
    moved->header_ = header_;
    moved->open_ = true;
    finished_ = true;
    events_ = {};
    Disarm();
    return moved;
  }

  struct Outgoing {
    ws::Opcode op = ws::Opcode::Binary;
    Bytes payload;
    std::uint32_t messages = 0;
  };

  void OnOpen(ErrorCode e) {
    // Beast's stream is done with the socket; it goes once its own handler has returned.
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->upgrade_.reset(); });
    if (finished_) return;
    if (e) return Fail("handshake: " + e.message());
    open_ = true;
    Disarm();
    ErrorCode ignored;
    socket_.non_blocking(true, ignored);
    // What the client sent behind its upgrade request is already in the handshake's buffer.
    if (auto early = handshakeBuffer_.cdata(); early.size() > 0) {
      auto space = reader_.Space(early.size());
      std::memcpy(space.data(), early.data(), early.size());
      reader_.Commit(early.size());
    }
    handshakeBuffer_ = {};
    request_ = {};
    if (!TakeFrames()) return;
    Read();
    Write();
  }

  // One read at a time, of whatever the socket holds (Asio tries it at once
  // when the socket may have data, else when it becomes readable).
  void Read() {
    auto space = reader_.Space(kReadBytes);
    reading_ = true;
    socket_.async_read_some(asio::buffer(space.data(), space.size()),
                            [self = shared_from_this()](ErrorCode e, std::size_t n) { self->OnRead(e, n); });
  }

  void OnRead(ErrorCode e, std::size_t n) {
    reading_ = false;
    if (finished_) return;
    if (!e) {
      reader_.Commit(n);
      if (!TakeFrames()) return;
    } else if (e != asio::error::operation_aborted || !move_) {
      return Fail(e == asio::error::eof ? "read: the client ended the stream" : "read: " + e.message());
    }
    if (move_) CompleteMove();  // this link is done once the connection has moved
    if (!finished_) Read();
  }

  // Hands every whole message read to the server; false once the link has ended.
  bool TakeFrames() {
    using Kind = ws::ClientFrameReader::Event::Kind;
    while (auto e = reader_.Next()) {
      switch (e->kind) {
        case Kind::Message:
          if (!closing_ && events_.frame) events_.frame(e->payload);
          break;
        case Kind::Ping:
          if (closing_) break;  // nothing follows our close
          Push(ws::Opcode::Pong, Bytes(e->payload.begin(), e->payload.end()), 0);
          Send();
          break;
        case Kind::Pong: break;
        case Kind::Close:
          // Our own close went out already: this is the answer. Otherwise answer it.
          if (!closeSent_) SendLast(ws::Opcode::Close, ws::ClosePayload(e->code));
          End("closed", LinkEnd::Closed);
          break;
        case Kind::Error:
          SendLast(ws::Opcode::Close, ws::ClosePayload(e->code));
          Fail("read: " + e->error);
          break;
      }
      if (finished_) return false;
    }
    return true;
  }

  // A frame joins the last one waiting (not one partly written) while both
  // are messages that fit in one frame: what piled up while the socket was
  // full leaves in one write.
  void Push(ws::Opcode op, Bytes payload, std::uint32_t messages) {
    queuedBytes_ += payload.size();
    bool started = sentOfFront_ > 0 || waiting_;
    bool joinable = queue_.size() > (started ? 1u : 0u) && op == ws::Opcode::Binary &&
                    queue_.back().op == ws::Opcode::Binary &&
                    queue_.back().payload.size() + payload.size() <= kFrameFillBytes;
    if (joinable) {
      Bytes& last = queue_.back().payload;
      last.insert(last.end(), payload.begin(), payload.end());
      queue_.back().messages += messages;
    } else {
      queue_.push_back({op, std::move(payload), messages});
    }
  }

  // The frame being packed goes to the back of the queue.
  void PushPacking() {
    Push(ws::Opcode::Binary, std::exchange(packing_, std::move(spare_)), std::exchange(packingMessages_, 0));
    spare_ = {};
    packing_.clear();
  }

  // Writes the frame being packed at once; false when the socket did not
  // take all of it (what it took counts as the start of that frame's write).
  bool WriteDirect() {
    header_ = ws::ServerFrameHeader(ws::Opcode::Binary, packing_.size());
    std::array<asio::const_buffer, 2> parts{asio::buffer(header_.bytes.data(), header_.size), asio::buffer(packing_)};
    ErrorCode e;
    std::size_t n = socket_.write_some(parts, e);
    if (e && e != asio::error::would_block && e != asio::error::try_again) {
      Fail("write: " + e.message());
      return true;  // the link has ended: nothing to queue
    }
    if (e || n < header_.size + packing_.size()) {
      sentOfFront_ = e ? 0 : n;  // the queue is empty: this frame becomes its front
      return false;
    }
    Written(std::exchange(packingMessages_, 0));
    packing_.clear();  // its room serves the next frame
    return true;
  }

  // Drops the link when it owes past its bound; else writes.
  void Send() {
    if (finished_) return;
    if (limits_.maxQueuedBytes > 0 && queuedBytes_ > limits_.maxQueuedBytes)
      return Drop("slow reader: " + std::to_string(queuedBytes_) + " bytes queued, past the bound of " +
                  std::to_string(limits_.maxQueuedBytes));
    Write();
  }

  // Writes what the socket takes now; waits for it to become writable for the rest.
  void Write() {
    if (!open_ || finished_ || waiting_ || closeSent_) return;
    while (!queue_.empty()) {
      Outgoing& out = queue_.front();
      if (sentOfFront_ == 0) header_ = ws::ServerFrameHeader(out.op, out.payload.size());
      std::size_t total = header_.size + out.payload.size();
      std::size_t headerLeft = sentOfFront_ < header_.size ? header_.size - sentOfFront_ : 0;
      std::size_t payloadSent = sentOfFront_ - (header_.size - headerLeft);
      std::array<asio::const_buffer, 2> parts{
          asio::buffer(header_.bytes.data() + (header_.size - headerLeft), headerLeft),
          asio::buffer(out.payload.data() + payloadSent, out.payload.size() - payloadSent)};
      ErrorCode e;
      std::size_t n = socket_.write_some(parts, e);
      if (e == asio::error::would_block || e == asio::error::try_again) return WaitWritable();
      if (e) return Fail("write: " + e.message());
      sentOfFront_ += n;
      if (sentOfFront_ < total) continue;  // the socket took part of it: it is likely full now
      if (!FrameWritten()) return;
    }
  }

  // The front frame is out; false when it was our close (nothing follows it).
  bool FrameWritten() {
    Outgoing done = std::move(queue_.front());
    queue_.pop_front();
    queuedBytes_ -= done.payload.size();
    sentOfFront_ = 0;
    if (spare_.capacity() == 0 && done.op == ws::Opcode::Binary) {
      spare_ = std::move(done.payload);  // its room serves a frame to come
      spare_.clear();
    }
    if (stalled_) {
      stalled_ = false;
      Disarm();
    }
    if (done.messages > 0) Written(done.messages);
    if (done.op != ws::Opcode::Close) return true;
    closeSent_ = true;  // now the client's answer, or the time-out, ends the link
    Arm(kCloseTimeout, [](ServerLink& link) { link.End("closed", LinkEnd::Closed); });
    return false;
  }

  void WaitWritable() {
    waiting_ = true;
    if (!stalled_ && limits_.timeout.count() > 0) {
      stalled_ = true;  // this frame's write now takes time: it has the time limit to finish
      Arm(limits_.timeout, [](ServerLink& link) {
        link.Drop("slow reader: a write took longer than " + std::to_string(link.limits_.timeout.count()) + " ms");
      });
    }
    auto self = shared_from_this();
    socket_.async_wait(tcp::socket::wait_write, [self](ErrorCode e) {
      self->waiting_ = false;
      if (self->finished_ || (e == asio::error::operation_aborted && self->move_)) return;
      if (e) return self->Fail("write: " + e.message());
      self->Write();
    });
  }

  // Writes one last frame if the socket takes it whole now (never after a
  // partly written one, which it would break); the link ends right after.
  void SendLast(ws::Opcode op, const Bytes& payload) {
    if (!open_ || waiting_ || sentOfFront_ > 0 || closeSent_) return;
    auto header = ws::ServerFrameHeader(op, payload.size());
    std::array<asio::const_buffer, 2> parts{asio::buffer(header.bytes.data(), header.size), asio::buffer(payload)};
    ErrorCode ignored;
    socket_.write_some(parts, ignored);
  }

  // The one timer: the handshake's, a stalled write's or the close's time limit.
  template <typename OnExpiry>
  void Arm(std::chrono::steady_clock::duration after, OnExpiry onExpiry) {
    const std::uint64_t armed = ++timerArmed_;
    timer_.expires_after(after);
    timer_.async_wait([self = shared_from_this(), armed, onExpiry](ErrorCode e) {
      if (e || self->finished_ || self->timerArmed_ != armed) return;
      onExpiry(*self);
    });
  }
  void Disarm() {
    ++timerArmed_;
    timer_.cancel();
  }

  void Fail(const std::string& reason) { End(reason, closing_ ? LinkEnd::Closed : LinkEnd::Failed); }

  // Ends the link at once, freeing what it still owed the client.
  void Drop(const std::string& reason) {
    if (finished_) return;
    if (counters_) counters_->dropped.fetch_add(1, std::memory_order_relaxed);
    End(reason, LinkEnd::Dropped);
  }

  void End(const std::string& reason, LinkEnd end) {
    if (finished_) return;
    finished_ = true;
    std::optional<PendingMove> move = std::exchange(move_, std::nullopt);
    Disarm();
    ErrorCode ignored;
    socket_.close(ignored);
    std::uint64_t freed = std::exchange(packingMessages_, 0);
    packing_.clear();
    for (const auto& out : queue_) freed += out.messages;
    Freed(freed);
    queue_.clear();
    queue_.shrink_to_fit();
    queuedBytes_ = 0;
    if (events_.closed) events_.closed(reason, end);
    events_ = {};
    if (move) move->handOver(nullptr);  // it ended before it could move
  }

  void Written(std::uint64_t messages) {
    if (!counters_) return;
    counters_->messagesWritten.fetch_add(messages, std::memory_order_relaxed);
    counters_->writes.fetch_add(1, std::memory_order_relaxed);
  }
  void Freed(std::uint64_t messages) {
    if (counters_ && messages > 0) counters_->Freed(messages);
  }

  tcp::socket socket_;
  asio::steady_timer timer_;
  std::uint64_t timerArmed_ = 0;  // so a wait that was due as it was re-armed does nothing
  Events events_;
  WriteLimits limits_;
  LinkCounters* counters_ = nullptr;
  // The upgrade: the request read, what came with it, and Beast's answer to it.
  beast::flat_buffer handshakeBuffer_;
  http::request<http::empty_body> request_;
  std::optional<websocket::stream<tcp::socket&>> upgrade_;
  ws::ClientFrameReader reader_;
  Bytes packing_;                      // the frame being packed: messages, each after its length
  std::uint32_t packingMessages_ = 0;  // in packing_
  Bytes spare_;                        // a written frame's room, for the next one
  bool queued_ = false;                // given messages since the last flush
  std::deque<Outgoing> queue_;         // frames, written in order
  std::size_t queuedBytes_ = 0;        // payload bytes in queue_
  std::size_t sentOfFront_ = 0;        // bytes of the front frame (header and payload) the socket took
  ws::FrameHeader header_;             // the front frame's
  bool open_ = false, closing_ = false, closeSent_ = false, finished_ = false;
  bool waiting_ = false;             // for the socket to become writable
  bool reading_ = false;             // a read is in progress
  std::optional<PendingMove> move_;  // to another thread, once the read in progress is back
  bool stalled_ = false;             // the front frame waited: its time limit runs
};

// ---- server -----------------------------------------------------------

// The server runs its connections on a few I/O threads, each with its own
// io_context, and the server core, which runs one call at a time, on a thread
// of its own. An I/O thread only reads and writes: it queues the frames its
// connections read in one pass (the handlers ready at once) for the core and
// goes back to its sockets; the core thread takes everything queued so far
// in one pass. So the core sees every connection's frames in order, no I/O
// thread ever waits for it, and a busy core never holds up the writes.
//
// What the core sends is packed, as it is sent, per connection and thread;
// after each pass the core adds it to the outboxes of those threads and has
// them drain them, each connection's share leaving in one write as soon as
// the thread gets to it; what a socket does not take at once waits behind,
// joined into one frame, so under load one write carries many messages.
//
// A room's members are served on one thread: the first time a connection
// enters a room its thread hands it to the room's thread. A room's states,
// sent at about the same time, are then read in one pass, relayed in one core
// pass and written to each member together, rather than trickling in from
// every thread.
class Server final : public WebSocketServer {
  // The least time between two drains of a thread's outbox.
  static constexpr std::chrono::microseconds kDrainPause{1000};

 public:
  Server(ServerConfig config, int threads)
      : start_(SteadyMs()),
        // A frame is either filled up to the limit or holds one message;
        // past the margin a message ends the connection, below it the core drops it.
        maxFrame_(std::max(kFrameFillBytes, config.maxMessageBytes + kFrameLengthBytes) + 1024),
        limits_{config.maxQueuedBytes, std::chrono::milliseconds(config.writeTimeoutMs)},
        core_(std::move(config),
              ServerHooks{
                  [this](ConnectionId id, std::span<const std::uint8_t> message) { Stage(id, message, false); },
                  [this](ConnectionId id) { Stage(id, {}, true); },
                  [](std::string_view text) { Log::Warning(text); },
                  [this](std::span<const ConnectionId> ids, std::span<const std::uint8_t> message) {
                    StageForAll(ids, message);
                  },
                  [this](ConnectionId joining, ConnectionId member) { Colocate(joining, member); },
              }) {
    for (int i = 0; i < std::max(1, threads); ++i) workers_.push_back(std::make_unique<Worker>());
    connectionsOn_.resize(workers_.size());
    acceptor_.emplace(workers_[0]->io);
    tick_.emplace(workers_[0]->io);
  }

  ~Server() override { Stop(); }

  bool Listen(const std::string& address, int port, std::string* error) {
    ErrorCode e;
    auto ip = asio::ip::make_address(address, e);
    if (e) return *error = "bad address \"" + address + "\": " + e.message(), false;
    tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    acceptor_->open(endpoint.protocol(), e);
    if (!e) acceptor_->set_option(asio::socket_base::reuse_address(true), e);
    if (!e) acceptor_->bind(endpoint, e);
    if (!e) acceptor_->listen(asio::socket_base::max_listen_connections, e);
    if (e) return *error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + e.message(), false;
    port_ = acceptor_->local_endpoint().port();
    AcceptNext();
    Tick();
    for (std::size_t i = 0; i < workers_.size(); ++i) {
      Worker& w = *workers_[i];
      w.guard.emplace(w.io.get_executor());
      w.thread = std::thread([io = &w.io, name = "room-io-" + std::to_string(i)] {
        pthread_setname_np(pthread_self(), name.c_str());
        io->run();
      });
    }
    coreThread_ = std::thread([this] {
      pthread_setname_np(pthread_self(), "room-core");
      RunCore();
    });
    return true;
  }

  int port() const override { return port_; }

  ServerCounters counters() const override {
    ServerCounters c;
    {
      std::lock_guard lock(coreMutex_);
      const auto& core = core_.counters();
      c.messagesIn = core.messagesIn;
      c.refused = core.refused;
      c.relays = core.relays;
      c.messagesOut = core.sent;
      c.toEndedLinks = stagedToEnded_;
    }
    auto read = [](const std::atomic<std::uint64_t>& n) { return n.load(std::memory_order_relaxed); };
    for (const auto& w : workers_) {
      c.framesRead += read(w->framesRead);
      c.toEndedLinks += read(w->drainedToEnded);
      c.messagesWritten += read(w->linkCounters.messagesWritten);
      c.writes += read(w->linkCounters.writes);
      c.freedUnsent += read(w->linkCounters.freedUnsent);
      c.linksDropped += read(w->linkCounters.dropped);
    }
    return c;
  }

  void Stop() override {
    if (workers_.empty() || !workers_[0]->thread.joinable()) return;
    // From the acceptor's thread, so no accepted connection is handed to a
    // worker after that worker dropped its links.
    asio::post(workers_[0]->io, [this] {
      stopping_ = true;
      ErrorCode ignored;
      acceptor_->close(ignored);
      tick_->cancel();
      for (auto& w : workers_)
        asio::post(w->io, [w = w.get()] {
          w->stopped = true;
          for (auto& [id, link] : std::exchange(w->links, {})) link->Abort();
          if (w->drainTimer) w->drainTimer->cancel();
          w->guard.reset();
        });
    });
    for (auto& w : workers_) w->thread.join();
    {
      std::lock_guard lock(arrivalsMutex_);
      coreStopping_ = true;
    }
    arrivalsReady_.notify_one();
    coreThread_.join();
  }

 private:
  // What a connection read, or its end (no frame).
  struct Arrival {
    ConnectionId id = 0;
    std::optional<Bytes> frame;
  };
  // What the core sent a connection since its thread last drained its outbox:
  // a message (a slice of its pass's bytes) or a close; or the connection
  // moving to another thread (from this one, or to this one).
  struct Staged {
    enum class Kind : std::uint8_t { Message, Close, MoveOut, MoveIn };
    ConnectionId id = 0;
    std::uint32_t offset = 0, size = 0;  // MoveOut: offset is the thread it goes to
    Kind kind = Kind::Message;
  };
  // A link on its way to this thread, and what came for it meanwhile.
  struct Incoming {
    FramePacker meanwhile;
    std::uint64_t messages = 0;
    bool close = false;
  };
  // The thread a connection lives on; it moves to its room's thread once.
  struct Home {
    std::size_t worker = 0;
    bool placed = false;
  };
  // What one pass sent to one thread's connections, in order, and the bytes it points into.
  struct Batch {
    std::shared_ptr<const Bytes> bytes;
    std::vector<Staged> messages;
  };
  struct Worker {
    asio::io_context io{1};
    std::vector<Arrival> inbox;  // this thread only: the pass's frames, in order
    bool submitPosted = false;   // this thread only
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
    std::unordered_map<ConnectionId, std::shared_ptr<ServerLink>> links;  // this thread only
    std::unordered_map<ConnectionId, Incoming> incoming;                  // this thread only
    std::unordered_set<ConnectionId> abandoned;  // this thread only: links that will not come after all
    bool stopped = false;                        // this thread only
    LinkCounters linkCounters;                   // of those links
    std::atomic<std::uint64_t> framesRead{0};
    std::atomic<std::uint64_t> drainedToEnded{0};  // messages drained for a link that had ended
    std::mutex mutex;                              // guards the outbox and drainPosted
    std::vector<Batch> outbox;                     // the passes' output, in order
    bool drainPosted = false;
    // This thread only: when it last drained, and the timer of a drain put off
    // until the pause between drains has passed.
    std::chrono::steady_clock::time_point lastDrain{};
    std::optional<asio::steady_timer> drainTimer;
    // Under coreMutex_: what the current pass sent, handed to the outbox after it.
    std::vector<Staged> staged;
    std::thread thread;
  };

  std::int64_t Now() const { return SteadyMs() - start_; }

  // Under coreMutex_ (the core calls its hooks from inside a call): copies
  // the message to the pass's bytes and notes it for its connection's thread,
  // which packs it into that connection's frame. So the core neither
  // allocates nor packs per recipient; the I/O threads do, in parallel.
  void Stage(ConnectionId id, std::span<const std::uint8_t> message, bool close) {
    auto home = homes_.find(id);
    if (home == homes_.end()) {  // the connection ended while the core ran
      if (!close) ++stagedToEnded_;
      return;
    }
    Staged staged{id, 0, 0, close ? Staged::Kind::Close : Staged::Kind::Message};
    if (!close) std::tie(staged.offset, staged.size) = CopyToPass(message);
    workers_[home->second.worker]->staged.push_back(staged);
  }

  // Under coreMutex_: the same for a message to several connections, copied once.
  void StageForAll(std::span<const ConnectionId> ids, std::span<const std::uint8_t> message) {
    auto [offset, size] = CopyToPass(message);
    for (ConnectionId id : ids) {
      auto home = homes_.find(id);
      if (home == homes_.end()) {
        ++stagedToEnded_;
        continue;
      }
      workers_[home->second.worker]->staged.push_back({id, offset, size, Staged::Kind::Message});
    }
  }

  // Under coreMutex_: the message's place in the pass's bytes.
  std::pair<std::uint32_t, std::uint32_t> CopyToPass(std::span<const std::uint8_t> message) {
    if (!passBytes_) {
      passBytes_ = std::make_shared<Bytes>();
      passBytes_->reserve(lastPassBytes_);
    }
    auto offset = static_cast<std::uint32_t>(passBytes_->size());
    passBytes_->insert(passBytes_->end(), message.begin(), message.end());
    return {offset, static_cast<std::uint32_t>(message.size())};
  }

  // Under coreMutex_: a connection entered the room `member` is in. A room's
  // members are served on one thread: their messages then arrive together,
  // and what one pass relays to a member leaves in one write. The room's
  // thread is picked when its second member comes, the one serving the
  // fewest connections; a connection moves once at most.
  void Colocate(ConnectionId joining, ConnectionId member) {
    auto j = homes_.find(joining), m = homes_.find(member);
    if (j == homes_.end() || m == homes_.end() || j->second.placed) return;
    if (!m->second.placed) {
      auto fewest = std::min_element(connectionsOn_.begin(), connectionsOn_.end()) - connectionsOn_.begin();
      MoveHome(member, m->second, static_cast<std::size_t>(fewest));
    }
    MoveHome(joining, j->second, m->second.worker);
  }

  // Under coreMutex_: the connection's thread hands it over after what it was sent so far.
  void MoveHome(ConnectionId id, Home& home, std::size_t to) {
    home.placed = true;
    if (home.worker == to) return;
    workers_[home.worker]->staged.push_back({id, static_cast<std::uint32_t>(to), 0, Staged::Kind::MoveOut});
    workers_[to]->staged.push_back({id, 0, 0, Staged::Kind::MoveIn});
    --connectionsOn_[home.worker];
    ++connectionsOn_[to];
    home.worker = to;
  }

  // Under coreMutex_, after a pass: adds what it sent to each thread's outbox
  // (after what earlier passes sent) and has that thread drain it. The frames
  // are only moved here; the links join them up on their own threads.
  void HandOver() {
    std::shared_ptr<const Bytes> bytes = std::move(passBytes_);
    passBytes_.reset();
    if (bytes) lastPassBytes_ = bytes->size();
    for (auto& w : workers_) {
      if (w->staged.empty()) continue;
      bool post = false;
      {
        std::lock_guard lock(w->mutex);
        w->outbox.push_back(Batch{bytes, std::move(w->staged)});
        post = !std::exchange(w->drainPosted, true);
      }
      w->staged.clear();
      if (post) asio::post(w->io, [this, w = w.get()] { DrainSoon(*w); });
    }
  }

  // On the worker's thread: drains at once unless it drained less than the
  // pause ago; then once the pause is over, with what came meanwhile. A busy
  // connection so gets its messages of a moment in one write (a room's members
  // tend to send at about the same time), at the cost of that moment at most.
  void DrainSoon(Worker& w) {
    auto due = w.lastDrain + kDrainPause;
    if (std::chrono::steady_clock::now() >= due) return Drain(w);
    if (!w.drainTimer) w.drainTimer.emplace(w.io);
    w.drainTimer->expires_at(due);
    w.drainTimer->async_wait([this, &w](ErrorCode e) {
      if (!e) Drain(w);
    });
  }

  // Runs a call of the core now, waiting for the core thread's pass to end
  // (only for a connection opening).
  template <typename Call>
  void WithCore(Call call) {
    std::lock_guard lock(coreMutex_);
    call();
    HandOver();
  }

  // On the core thread: passes over everything the I/O threads queued, and
  // the ticks, until Stop.
  void RunCore() {
    for (;;) {
      std::vector<Arrival> work;
      bool tick = false;
      {
        std::unique_lock lock(arrivalsMutex_);
        arrivalsReady_.wait(lock, [this] { return !arrivals_.empty() || tickDue_ || coreStopping_; });
        if (arrivals_.empty() && !tickDue_) return;
        work.swap(arrivals_);
        tick = std::exchange(tickDue_, false);
      }
      std::lock_guard core(coreMutex_);
      std::int64_t now = Now();
      if (tick) core_.Tick(now);
      for (auto& r : work) {
        if (r.frame) {
          core_.ReceiveFrame(r.id, *r.frame, now);
        } else {
          core_.Closed(r.id, now);
          if (auto home = homes_.find(r.id); home != homes_.end()) {
            --connectionsOn_[home->second.worker];
            homes_.erase(home);
          }
        }
      }
      HandOver();
    }
  }

  // On the worker's thread: queues what a connection read, and hands it to
  // the core once the handlers ready now have queued theirs.
  void Arrive(Worker& w, ConnectionId id, std::optional<Bytes> frame) {
    w.inbox.push_back({id, std::move(frame)});
    if (w.submitPosted) return;
    w.submitPosted = true;
    asio::post(w.io, [this, &w] {
      w.submitPosted = false;
      Submit(w);
    });
  }

  // On the worker's thread: hands the frames it queued to the core.
  void Submit(Worker& w) {
    if (w.inbox.empty()) return;
    bool wake = false;
    {
      std::lock_guard lock(arrivalsMutex_);
      wake = arrivals_.empty();
      if (wake) {
        arrivals_.swap(w.inbox);
      } else {
        arrivals_.insert(arrivals_.end(), std::make_move_iterator(w.inbox.begin()),
                         std::make_move_iterator(w.inbox.end()));
      }
    }
    w.inbox.clear();
    if (wake) arrivalsReady_.notify_one();
  }

  // On the worker's thread: one frame per connection (more only past the fill size).
  void Drain(Worker& w) {
    w.lastDrain = std::chrono::steady_clock::now();
    std::vector<Batch> outbox;
    {
      std::lock_guard lock(w.mutex);
      outbox.swap(w.outbox);
      w.drainPosted = false;
    }
    std::vector<ServerLink*> packed;                  // links given messages since their last flush
    std::vector<std::shared_ptr<ServerLink>> moving;  // kept until the end: `packed` may point to them
    using Kind = Staged::Kind;
    for (const auto& batch : outbox) {
      for (const auto& m : batch.messages) {
        if (m.kind == Kind::MoveIn) {
          if (!w.links.count(m.id) && !w.abandoned.erase(m.id)) w.incoming.try_emplace(m.id);
          continue;
        }
        auto it = w.links.find(m.id);
        if (m.kind == Kind::MoveOut) {
          if (it != w.links.end()) moving.push_back(it->second);
          MoveOut(w, m.id, *workers_[m.offset]);
          continue;
        }
        if (it == w.links.end()) {
          auto in = w.incoming.find(m.id);
          if (in != w.incoming.end() && m.kind == Kind::Close) {
            in->second.close = true;
          } else if (in != w.incoming.end()) {
            in->second.meanwhile.Add(std::span(*batch.bytes).subspan(m.offset, m.size));
            ++in->second.messages;
          } else if (m.kind == Kind::Message) {
            w.drainedToEnded.fetch_add(1, std::memory_order_relaxed);
          }
          continue;
        }
        ServerLink& link = *it->second;
        if (m.kind == Kind::Close) {
          link.Close();  // after what it was given so far
        } else if (link.Queue(std::span(*batch.bytes).subspan(m.offset, m.size))) {
          packed.push_back(&link);
        }
      }
    }
    for (ServerLink* link : packed) link->Flush();
  }

  // On the worker's thread: hands a link to the thread `to`, after the
  // frames it read here went to the core (so the core sees them in order).
  // A link that is ending stays and ends here; the other thread hears so.
  void MoveOut(Worker& from, ConnectionId id, Worker& to) {
    auto it = from.links.find(id);
    if (it == from.links.end()) return asio::post(to.io, [&to, id] { Abandon(to, id); });
    it->second->MoveWhenIdle(to.io, LinkEvents(to, id), &to.linkCounters,
                             [this, &from, &to, id](std::shared_ptr<ServerLink> link) {
                               if (!link) return asio::post(to.io, [&to, id] { Abandon(to, id); });
                               from.links.erase(id);
                               Submit(from);
                               asio::post(to.io, [&to, id, link] { Adopt(to, id, link); });
                             });
  }

  // On the receiving thread: the link has come; it starts with what came for it meanwhile.
  static void Adopt(Worker& w, ConnectionId id, const std::shared_ptr<ServerLink>& link) {
    if (w.stopped) return link->Abort();
    w.links[id] = link;
    Incoming meanwhile;
    if (auto in = w.incoming.find(id); in != w.incoming.end()) {
      meanwhile = std::move(in->second);
      w.incoming.erase(in);
    }
    link->Resume(std::move(meanwhile.meanwhile));
    if (meanwhile.close) link->Close();
  }

  // On the receiving thread: the link ended before it could move; what came for it is freed.
  static void Abandon(Worker& w, ConnectionId id) {
    auto in = w.incoming.find(id);
    if (in == w.incoming.end()) {
      w.abandoned.insert(id);  // its move has not been drained here yet
      return;
    }
    w.drainedToEnded.fetch_add(in->second.messages, std::memory_order_relaxed);
    w.incoming.erase(in);
  }

  void AcceptNext() {
    Worker& w = *workers_[nextWorker_];
    std::size_t home = nextWorker_;
    nextWorker_ = (nextWorker_ + 1) % workers_.size();
    acceptor_->async_accept(w.io, [this, &w, home](ErrorCode e, tcp::socket socket) {
      if (stopping_) return;
      if (e) {
        if (e != asio::error::operation_aborted) AcceptNext();
        return;
      }
      asio::post(w.io, [this, &w, home, s = std::make_shared<tcp::socket>(std::move(socket))]() mutable {
        Serve(w, home, std::move(*s));
      });
      AcceptNext();
    });
  }

  // On the worker's thread.
  void Serve(Worker& w, std::size_t home, tcp::socket socket) {
    ConnectionId id = 0;
    WithCore([&] {
      id = core_.Open(Now());
      homes_[id] = Home{home, false};
      ++connectionsOn_[home];
    });
    auto link = std::make_shared<ServerLink>(std::move(socket), LinkEvents(w, id), maxFrame_, limits_, &w.linkCounters);
    w.links[id] = link;
    link->Accept();
  }

  // What a link living on `w` tells the server.
  ServerLink::Events LinkEvents(Worker& w, ConnectionId id) {
    ServerLink::Events events;
    events.frame = [this, &w, id](std::span<const std::uint8_t> frame) {
      w.framesRead.fetch_add(1, std::memory_order_relaxed);
      Arrive(w, id, Bytes(frame.begin(), frame.end()));
    };
    events.closed = [this, &w, id](const std::string& reason, LinkEnd end) {
      if (end == LinkEnd::Dropped)
        Log::Warning("room server: connection " + std::to_string(id) + " dropped (" + reason + ")");
      Arrive(w, id, std::nullopt);
      asio::post(w.io, [&w, id] { w.links.erase(id); });
    };
    return events;
  }

  void Tick() {
    tick_->expires_after(std::chrono::milliseconds(20));
    tick_->async_wait([this](ErrorCode e) {
      if (e || stopping_) return;  // a tick already due when Stop cancelled the timer ends here too
      {
        std::lock_guard lock(arrivalsMutex_);
        tickDue_ = true;
      }
      arrivalsReady_.notify_one();
      Tick();
    });
  }

  std::vector<std::unique_ptr<Worker>> workers_;
  std::optional<tcp::acceptor> acceptor_;   // on the first worker
  std::optional<asio::steady_timer> tick_;  // on the first worker
  std::size_t nextWorker_ = 0;              // the acceptor's thread only
  bool stopping_ = false;                   // the acceptor's thread only
  std::int64_t start_;
  std::size_t maxFrame_;
  WriteLimits limits_;
  std::mutex arrivalsMutex_;               // guards arrivals_, tickDue_ and coreStopping_
  std::condition_variable arrivalsReady_;  // the core thread waits on it for arrivals
  std::vector<Arrival> arrivals_;          // frames waiting for the core, in arrival order
  bool tickDue_ = false;                   // the tick timer fired: the core thread runs the core's Tick
  bool coreStopping_ = false;
  std::thread coreThread_;
  mutable std::mutex coreMutex_;  // guards core_, homes_, passBytes_, stagedToEnded_ and the staged output
  ServerCore core_;
  std::uint64_t stagedToEnded_ = 0;               // messages the core sent to a connection already gone
  std::unordered_map<ConnectionId, Home> homes_;  // the worker each connection lives on
  std::vector<std::size_t> connectionsOn_;        // how many of them each worker serves
  std::shared_ptr<Bytes> passBytes_;              // what the current pass sent, staged as slices of it
  std::size_t lastPassBytes_ = 0;                 // the last pass's size, reserved for the next
  int port_ = 0;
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
    events.closed = [this](const std::string& reason, LinkEnd end) {
      {
        std::lock_guard lock(mutex_);
        if (!closing_) inbox_.push_back({TransportEvent::Kind::Closed, {}, reason, end != LinkEnd::Closed});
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
    // The work guard is only touched on the io thread (the closed event
    // resets it too); once the link has finished, run() returns.
    asio::post(io_, [this] {
      Drain();
      link_->Close();
      guard_.reset();
    });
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

// ---- client links for load generators --------------------------------

class LinkPool final : public ClientLinkPool {
 public:
  explicit LinkPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) {
      auto& t = threads_.emplace_back(std::make_unique<IoThread>());
      t->guard.emplace(t->io.get_executor());
      t->thread = std::thread([io = &t->io] { io->run(); });
    }
  }
  ~LinkPool() override { Stop(); }

  int threads() const override { return static_cast<int>(threads_.size()); }

  std::size_t Connect(const std::string& host, int port, MessageHandler onMessage, ClosedHandler onClosed) override {
    std::lock_guard lock(mutex_);
    std::size_t number = links_.size();
    IoThread& t = *threads_[number % threads_.size()];
    Link::Events events;
    events.frame = [onMessage = std::move(onMessage)](std::span<const std::uint8_t> frame) {
      std::string error;
      auto messages = SplitFrame(frame, &error);
      if (!messages) return Log::Warning("room: malformed frame from the server dropped (" + error + ")");
      for (auto m : *messages) onMessage(m);
    };
    events.closed = [onClosed = std::move(onClosed)](const std::string& reason, LinkEnd) {
      if (onClosed) onClosed(reason);
    };
    auto link = std::make_shared<Link>(t.io, std::move(events), 16u << 20);
    links_.push_back({link, &t});
    asio::post(t.io, [link, host, port] { link->Connect(host, port); });
    return number;
  }

  void Send(std::size_t number, std::vector<Bytes> messages) override {
    std::shared_ptr<Link> link;
    IoThread* t = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (number >= links_.size()) return;
      link = links_[number].link;
      t = links_[number].thread;
    }
    FramePacker packer;
    for (const auto& m : messages) packer.Add(m);
    asio::post(t->io, [link, frames = packer.TakePacked()]() mutable { link->QueueFrames(std::move(frames)); });
  }

  void Stop() override {
    std::vector<Entry> links;
    {
      std::lock_guard lock(mutex_);
      links.swap(links_);
    }
    for (auto& e : links) asio::post(e.thread->io, [link = e.link] { link->Close(); });
    for (auto& t : threads_) {
      if (!t->thread.joinable()) continue;
      asio::post(t->io, [t = t.get()] { t->guard.reset(); });
      t->thread.join();
    }
  }

 private:
  struct IoThread {
    asio::io_context io{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;  // its thread only
    std::thread thread;
  };
  struct Entry {
    std::shared_ptr<Link> link;
    IoThread* thread = nullptr;
  };
  std::vector<std::unique_ptr<IoThread>> threads_;
  std::mutex mutex_;  // guards links_
  std::vector<Entry> links_;
};

}  // namespace

std::unique_ptr<WebSocketServer> WebSocketServer::Start(const std::string& address, int port, ServerConfig config,
                                                        std::string* error, int threads) {
  auto server = std::make_unique<Server>(std::move(config), threads);
  std::string ignored;
  if (!server->Listen(address, port, error ? error : &ignored)) return nullptr;
  return server;
}

std::unique_ptr<ClientTransport> ConnectWebSocket(const std::string& host, int port) {
  return std::make_unique<ClientLink>(host, port);
}

std::unique_ptr<ClientLinkPool> ClientLinkPool::Start(int threads) { return std::make_unique<LinkPool>(threads); }

}  // namespace plat::room
