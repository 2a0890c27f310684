/*
 * Wraps a Socket.IO transport so that tests can count the events a client sends and drive its
 * polling. Factory hands the same ClientLinks to each transport it makes; a transport lists itself
 * there while it lives and adds to the shared count in Send. Flush polls the listed transports.
 */
#include "tests/support/counting_transport.hpp"

#include <algorithm>
#include <string_view>

namespace cbtest {

void ClientLinks::Flush() {
  std::vector<CountingTransport*> live;
  {
    // The list is copied so that the lock is free during polling; a callback that creates or
    // destroys a transport takes the same mutex.
    std::lock_guard lock(mutex_);
    live = live_;
  }
  for (CountingTransport* t : live)
    if (t->mode_ == plat::sio::LoopMode::Owner)
      t->inner_->Poll(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
}

std::function<std::unique_ptr<plat::sio::Transport>(plat::sio::LoopMode)> ClientLinks::Factory(
    std::shared_ptr<ClientLinks> links) {
  return [links](plat::sio::LoopMode mode) -> std::unique_ptr<plat::sio::Transport> {
    return std::make_unique<CountingTransport>(plat::sio::Transport::Create(mode), links, mode);
  };
}

CountingTransport::CountingTransport(std::unique_ptr<plat::sio::Transport> inner, std::shared_ptr<ClientLinks> links,
                                     plat::sio::LoopMode mode)
    : inner_(std::move(inner)), links_(std::move(links)), mode_(mode) {
  std::lock_guard lock(links_->mutex_);
  links_->live_.push_back(this);
}

CountingTransport::~CountingTransport() {
  std::lock_guard lock(links_->mutex_);
  std::erase(links_->live_, this);
}

void CountingTransport::Connect(plat::sio::TransportRequest request, plat::sio::TransportEvents events) {
  open_->store(false);
  // The callbacks hold their own copy of the flag and do not touch the wrapper itself.
  auto open = open_;
  auto opened = std::move(events.opened);
  auto closed = std::move(events.closed);
  events.opened = [open, opened] {
    // Set before the caller's callback, so events sent from inside it are counted.
    open->store(true);
    if (opened) opened();
  };
  events.closed = [open, closed](const std::string& reason, plat::sio::CloseKind kind) {
    open->store(false);
    if (closed) closed(reason, kind);
  };
  inner_->Connect(std::move(request), std::move(events));
}

void CountingTransport::Send(std::string text) {
  // Engine.IO message "4" carrying a Socket.IO event "2" (or a binary event "5").
  const std::string_view frame = text;
  // The frame is a view into text, so it is checked before text is moved away.
  if (open_->load() && (frame.starts_with("42") || frame.starts_with("45"))) links_->sent_.fetch_add(1);
  inner_->Send(std::move(text));
}

}  // namespace cbtest
