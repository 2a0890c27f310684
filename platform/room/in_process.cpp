/*
 * Runs one server core and the links of its clients behind a single mutex. Send calls straight
 * into the core, whose hooks queue frames in the receiving links' inboxes, and Poll ticks the core
 * before it drains its own inbox. The hooks take no lock, because the methods here hold the mutex
 * when they call the core and it cannot be locked twice by one thread. Hub and transports share
 * ownership of this state, so a transport stays usable after the hub object is gone.
 */
#include "platform/room/in_process.hpp"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>

#include "engine/core/log.hpp"

namespace plat::room {

// The room client is built on the engine: its types by their plain names.
using namespace eng;

struct InProcessHub::Impl {
  struct Link {
    std::deque<TransportEvent> inbox;
    bool vanished = false;
    // Set once the server has closed the link. The entry stays, so the client can still poll the
    // waiting frames, with the Closed event last.
    bool closed = false;
  };

  explicit Impl(ServerConfig config)
      : start(std::chrono::steady_clock::now()),
        core(std::move(config),
             ServerHooks{
                 [this](ConnectionId id, std::span<const std::uint8_t> message) {
                   auto it = links.find(id);
                   if (it != links.end() && !it->second.vanished && !it->second.closed)
                     it->second.inbox.push_back(
                         {TransportEvent::Kind::Frame, Bytes(message.begin(), message.end()), {}, false});
                 },
                 [this](ConnectionId id) {
                   auto it = links.find(id);
                   // A second close is ignored, so a client gets at most one Closed event. A
                   // vanished link is marked too, but hears nothing.
                   if (it == links.end() || it->second.closed) return;
                   it->second.closed = true;
                   if (!it->second.vanished)
                     it->second.inbox.push_back({TransportEvent::Kind::Closed, {}, "closed by the server", false});
                 },
                 [](std::string_view text) { Log::Warning(text); },
             }) {}

  // The caller holds the mutex. Real time counts from the construction of the hub, not from any
  // calendar date.
  std::int64_t Now() const {
    if (manual) return manualMs;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  }

  mutable std::mutex mutex;
  std::chrono::steady_clock::time_point start;
  bool manual = false;
  std::int64_t manualMs = 0;
  std::map<ConnectionId, Link> links;
  // Declared last, so links is built before the core and destroyed after it; the core's hooks use
  // links.
  ServerCore core;
};

InProcessHub::InProcessHub(ServerConfig config) : impl_(std::make_shared<Impl>(std::move(config))) {}
InProcessHub::~InProcessHub() = default;

void InProcessHub::UseManualClock(std::int64_t startMs) {
  std::lock_guard lock(impl_->mutex);
  impl_->manual = true;
  impl_->manualMs = startMs;
}

// After UseManualClock(1000), a step of 250 makes the time 1250. Time-outs run only at the next
// Tick or Poll.
void InProcessHub::AdvanceClock(std::int64_t ms) {
  std::lock_guard lock(impl_->mutex);
  impl_->manualMs += ms;
}

std::int64_t InProcessHub::NowMs() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->Now();
}

std::unique_ptr<ClientTransport> InProcessHub::Connect() {
  std::lock_guard lock(impl_->mutex);
  ConnectionId id = impl_->core.Open(impl_->Now());
  // Creates the empty link; the hooks drop whatever is meant for an id without one.
  impl_->links[id];
  return std::make_unique<InProcessTransport>(impl_, id);
}

TransportFactory InProcessHub::Factory() {
  // Captures the plain hub pointer, so the hub must outlive the factory, unlike the transports it
  // makes.
  return [this] { return Connect(); };
}

void InProcessHub::Tick() {
  std::lock_guard lock(impl_->mutex);
  impl_->core.Tick(impl_->Now());
}

std::vector<ServerCore::RoomSummary> InProcessHub::Rooms() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->core.Rooms();
}

std::size_t InProcessHub::connectionCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->core.connectionCount();
}

InProcessTransport::InProcessTransport(std::shared_ptr<InProcessHub::Impl> hub, ConnectionId id)
    : hub_(std::move(hub)), id_(id) {}

InProcessTransport::~InProcessTransport() { Close(); }

void InProcessTransport::Send(Bytes message) {
  std::lock_guard lock(hub_->mutex);
  auto it = hub_->links.find(id_);
  if (closed_ || it == hub_->links.end() || it->second.vanished || it->second.closed) return;
  hub_->core.Receive(id_, message, hub_->Now());
}

void InProcessTransport::Poll(std::vector<TransportEvent>& out) {
  std::lock_guard lock(hub_->mutex);
  // Ticking first lets a time-out that is due now show up in this same poll.
  hub_->core.Tick(hub_->Now());
  auto it = hub_->links.find(id_);
  if (it == hub_->links.end()) return;
  auto& inbox = it->second.inbox;
  while (!inbox.empty()) {
    out.push_back(std::move(inbox.front()));
    inbox.pop_front();
  }
}

void InProcessTransport::Close() {
  if (closed_) return;
  closed_ = true;
  std::lock_guard lock(hub_->mutex);
  auto it = hub_->links.find(id_);
  if (it == hub_->links.end()) return;
  // A server that closed the link already knows, and a vanished client must be noticed by its
  // silence alone.
  bool tellServer = !it->second.vanished && !it->second.closed;
  // The link goes before the core is told, so anything the core sends to this id meanwhile is
  // dropped.
  hub_->links.erase(it);
  if (tellServer) hub_->core.Closed(id_, hub_->Now());
}

std::int64_t InProcessTransport::NowMs() const {
  std::lock_guard lock(hub_->mutex);
  return hub_->Now();
}

void InProcessTransport::Vanish() {
  std::lock_guard lock(hub_->mutex);
  auto it = hub_->links.find(id_);
  if (it == hub_->links.end()) return;
  it->second.vanished = true;
  // Frames queued but not yet polled are lost as well.
  it->second.inbox.clear();
}

}  // namespace plat::room
