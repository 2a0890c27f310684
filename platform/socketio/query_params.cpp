/*
 * Keeps string pairs in a map behind one mutex and tells an observer which key was set or removed.
 * Reads return copies, so no reference into the map outlives the lock.
 */
#include "platform/socketio/socket_client.hpp"

namespace plat::sio {

void QueryParams::Set(const std::string& key, const std::string& value) {
  std::function<void(const std::string&)> observer;
  {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    // Copied under the lock but called after its release, so the observer can call back into this
    // object without waiting on a mutex its own thread holds.
    observer = observer_;
  }
  if (observer) observer(key);
}

bool QueryParams::Remove(const std::string& key) {
  std::function<void(const std::string&)> observer;
  {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) == 0) return false;
    observer = observer_;
  }
  if (observer) observer(key);
  return true;
}

bool QueryParams::Contains(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.count(key) != 0;
}

// An absent key and an empty value both give an empty string; Contains() tells them apart.
std::string QueryParams::Get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

std::size_t QueryParams::Size() const {
  std::lock_guard lock(mutex_);
  return values_.size();
}

void QueryParams::Clear() {
  std::lock_guard lock(mutex_);
  values_.clear();
}

std::map<std::string, std::string> QueryParams::Snapshot() const {
  std::lock_guard lock(mutex_);
  return values_;
}

void QueryParams::SetObserver(std::function<void(const std::string& key)> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

}  // namespace plat::sio
