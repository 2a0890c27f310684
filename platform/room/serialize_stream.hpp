#pragma once
// The periodic state of one networked object: the owner writes typed items
// in order, the others read them back in the same order. A read of another
// type than was written throws StreamTypeError, which ends that record.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/room/value_convert.hpp"

namespace plat::room {

class NetworkView;

struct StreamTypeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// About a received call or record.
struct MessageInfo {
  const Player* sender = nullptr;
  int sentServerTimestamp = 0;  // milliseconds of the server clock
  NetworkView* view = nullptr;
  double SentServerTime() const { return static_cast<std::uint32_t>(sentServerTimestamp) / 1000.0; }
};

class SerializeStream {
 public:
  // A writing stream.
  SerializeStream() = default;
  // A reading stream over received items.
  SerializeStream(std::vector<Value> items, PlayerLookup players)
      : writing_(false), items_(std::move(items)), players_(std::move(players)) {}

  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }

  template <class T>
  void SendNext(const T& value) {
    if (writing_) items_.push_back(ToValue(value));
  }
  // The next item as T; throws StreamTypeError when it is missing or another type.
  template <class T>
  T ReceiveNext() {
    T out{};
    if (!TryReceiveNext(out))
      throw StreamTypeError(next_ < items_.size()
                                ? std::string("item ") + std::to_string(next_) + " is " + TypeName(items_[next_])
                                : "no more items");
    return out;
  }
  // The same without throwing: false (and nothing consumed) on a mismatch.
  template <class T>
  bool TryReceiveNext(T& out) {
    if (writing_ || next_ >= items_.size()) return false;
    if (!FromValue(items_[next_], out, players_)) return false;
    ++next_;
    return true;
  }
  std::size_t Count() const { return items_.size(); }
  std::size_t position() const { return next_; }
  const std::vector<Value>& items() const { return items_; }
  std::vector<Value> TakeItems() { return std::move(items_); }

 private:
  bool writing_ = true;
  std::vector<Value> items_;
  std::size_t next_ = 0;
  PlayerLookup players_;
};

// A component that writes and reads its state through a networked object.
class SerializeObserver {
 public:
  virtual ~SerializeObserver() = default;
  virtual void OnSerializeView(SerializeStream& stream, const MessageInfo& info) = 0;
};

}  // namespace plat::room
