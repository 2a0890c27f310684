/*
 * Carries calls from the owner to a Socket.IO session and brings the session's events back to the
 * owner's handlers. Open(), Close() and Emit() reach the session through OnLoop(), which runs them
 * in place or posts them to the loop thread. The session answers through Enqueue(), which fills
 * the queue and rings the doorbell. Dispatch() empties that queue on the caller's thread, where
 * Deliver() updates the visible state and then runs the handlers. Only the queue is guarded by the
 * mutex; handlers, tokens, the open flag and the id belong to the owner's thread.
 */
#include "platform/socketio/socket_client.hpp"

#include "engine/core/log.hpp"
#include "platform/socketio/doorbell.hpp"
#include "platform/socketio/packet.hpp"
#include "platform/socketio/session.hpp"
#include "platform/socketio/transport.hpp"

#include <nlohmann/json.hpp>

#include <deque>
#include <utility>
#include <vector>

namespace plat::sio {

class Manager::Impl {
 public:
  Impl(std::string uri, Options options) : options_(std::move(options)), threaded_(options_.io_thread) {
    // A caller may pass a null map, but Query() dereferences the pointer, so it is filled in here.
    if (!options_.query) options_.query = std::make_shared<QueryParams>();
    const LoopMode mode = threaded_ ? LoopMode::Thread : LoopMode::Owner;
    transport_ = options_.make_transport ? options_.make_transport(mode) : Transport::Create(mode);
    // The session holds a reference to the transport, so transport_ is declared first and
    // destroyed last of the two.
    session_ = std::make_unique<Session>(*transport_, std::move(uri), options_,
                                         [this](QueueItem&& item) { Enqueue(std::move(item)); });
  }

  ~Impl() {
    Session* session = session_.get();
    // Shutdown() has to reach the loop before Stop() ends it. Once Stop() returns, no loop code
    // can call Enqueue() on members that are being destroyed.
    OnLoop([session] { session->Shutdown(); });
    transport_->Stop();
  }

  void Open() {
    Session* session = session_.get();
    OnLoop([session] { session->Open(); });
  }

  void Close() {
    Session* session = session_.get();
    OnLoop([session] { session->Close(); });
  }

  bool Emit(std::string_view event, const Json& payload) {
    if (!payload.is_object()) {
      eng::Log::Warning("socket.io: emit of \"" + std::string(event) + "\" refused: payload is not a JSON object");
      return false;
    }
    // The raw pointer stays valid inside a posted task, because the destructor stops the loop
    // before session_ goes.
    Session* session = session_.get();
    // The frame is encoded here, on the caller's thread, so the posted task owns its text and
    // holds no reference to the payload.
    OnLoop([session, frame = packet::EncodeEvent(event, payload)]() mutable { session->Emit(std::move(frame)); });
    return true;
  }

  int On(const std::string& event, EventHandler handler) {
    // One counter serves all event names, so a token is never shared by two names. The first one
    // is 1.
    int token = ++next_token_;
    handlers_[event].emplace_back(token, std::make_shared<const EventHandler>(std::move(handler)));
    return token;
  }

  void Off(const std::string& event, int token) {
    auto it = handlers_.find(event);
    if (it == handlers_.end()) return;
    std::erase_if(it->second, [token](const auto& entry) { return entry.first == token; });
  }

  void Off(const std::string& event) { handlers_.erase(event); }

  int Dispatch() {
    using Clock = std::chrono::steady_clock;
    const bool bounded = options_.dispatch_budget.count() > 0;
    const auto start = Clock::now();
    const auto deadline = bounded ? start + options_.dispatch_budget : Clock::time_point::max();
    // Right after a Wait() that found events the I/O has just run.
    if (!threaded_ && !std::exchange(just_waited_, false))
      transport_->Poll(bounded ? start + options_.dispatch_budget / 2 : Clock::time_point::max());
    int handled = 0;
    for (bool first = true;; first = false) {
      QueueItem item;
      {
        std::lock_guard lock(mutex_);
        // The deadline is not checked for the first item, so the queue shrinks even when the I/O
        // has used up the whole budget.
        if (queue_.empty() || (!first && Clock::now() >= deadline)) break;
        // The item is moved out and the lock released before any handler runs, so a handler may
        // emit or dispatch again without blocking on mutex_.
        item = std::move(queue_.front());
        queue_.pop_front();
      }
      switch (item.kind) {
        case QueueItem::Kind::Log: eng::Log::Write(item.level, item.text); break;
        case QueueItem::Kind::Refused: Report(item.text); break;
        case QueueItem::Kind::Event:
          Deliver(item);
          // Log lines and refusals are not counted, so a result of 0 does not mean that the queue
          // was empty.
          ++handled;
          break;
      }
    }
    return handled;
  }

  bool Wait(std::chrono::milliseconds timeout) {
    if (threaded_) return doorbell_.Wait([this] { return Queued(); }, timeout);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      // Set only when something is queued; the next Dispatch() then goes straight to the queue.
      if (Queued()) return just_waited_ = true;
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) return false;
      // Rounded up, since a rest of 0.4 ms cut to 0 would make this loop spin until the deadline.
      transport_->RunOne(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
    }
  }

  Options options_;
  std::function<void(const std::string&)> exception_hook_;
  bool open_ = false;
  std::string id_;

 private:
  // The session's members run where the loop runs: here, or posted to the
  // socket's own thread.
  template <typename Task>
  void OnLoop(Task&& task) {
    if (threaded_) {
      transport_->Post(std::forward<Task>(task));
    } else {
      task();
    }
  }

  bool Queued() {
    std::lock_guard lock(mutex_);
    return !queue_.empty();
  }

  void Enqueue(QueueItem&& item) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(item));
    }
    // Rung after the lock is released, so a woken Wait() can take the mutex at once in Queued().
    doorbell_.Ring();
  }

  void Deliver(const QueueItem& item) {
    // The state changes before the handlers run, so a "connect" handler already sees IsOpen() true
    // and the new Id().
    if (item.name == "connect") {
      open_ = true;
      id_ = item.payload.value("sid", std::string());
    } else if (item.name == "disconnect") {
      open_ = false;
      id_.clear();
    }
    auto it = handlers_.find(item.name);
    if (it == handlers_.end()) return;
    // A handler may add or remove handlers: run the ones registered now, each
    // kept alive while it runs. The list is reused from event to event (a
    // handler that dispatches again gets a list of its own).
    std::vector<std::shared_ptr<const EventHandler>> nested;
    // During a nested Dispatch() the outer loop is still walking running_, so the inner call must
    // not clear it.
    auto& running = delivering_ ? nested : running_;
    running.clear();
    // Copies the pointers, not the handlers. The iterator is not used after this loop, so a
    // handler may even erase its own event name.
    for (const auto& entry : it->second) running.push_back(entry.second);
    ++delivering_;
    for (const auto& handler : running) {
      try {
        (*handler)(item.payload);
      } catch (const std::exception& error) {
        Report("socket.io: handler of \"" + item.name + "\" failed: " + error.what());
      } catch (...) {
        Report("socket.io: handler of \"" + item.name + "\" failed");
      }
    }
    --delivering_;
    running.clear();  // a removed handler goes now, not at the next event
  }

  void Report(const std::string& what) {
    eng::Log::Error(what);
    if (!exception_hook_) return;
    // An exception from the hook stops here; otherwise it would leave Deliver() with delivering_
    // still raised.
    try {
      exception_hook_(what);
    } catch (...) {
      eng::Log::Error("socket.io: exception hook failed");
    }
  }

  const bool threaded_;
  bool just_waited_ = false;
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<Session> session_;
  std::mutex mutex_;
  Doorbell doorbell_;  // the socket thread wakes a Wait()
  std::deque<QueueItem> queue_;
  std::map<std::string, std::vector<std::pair<int, std::shared_ptr<const EventHandler>>>> handlers_;
  std::vector<std::shared_ptr<const EventHandler>> running_;
  int delivering_ = 0;
  int next_token_ = 0;
};

Manager::Manager(std::string uri, Options options)
    : impl_(std::make_unique<Impl>(std::move(uri), std::move(options))) {}
Manager::~Manager() = default;

void Manager::Open() { impl_->Open(); }
void Manager::Close() { impl_->Close(); }
bool Manager::Emit(std::string_view event, const Json& payload) { return impl_->Emit(event, payload); }
int Manager::On(const std::string& event, EventHandler handler) { return impl_->On(event, std::move(handler)); }
void Manager::Off(const std::string& event, int token) { impl_->Off(event, token); }
void Manager::Off(const std::string& event) { impl_->Off(event); }
void Manager::SetExceptionHook(std::function<void(const std::string&)> hook) {
  impl_->exception_hook_ = std::move(hook);
}
int Manager::Dispatch() { return impl_->Dispatch(); }
bool Manager::Wait(std::chrono::milliseconds timeout) { return impl_->Wait(timeout); }
bool Manager::IsOpen() const { return impl_->open_; }
const std::string& Manager::Id() const { return impl_->id_; }
const Options& Manager::GetOptions() const { return impl_->options_; }
QueryParams& Manager::Query() { return *impl_->options_.query; }

}  // namespace plat::sio
