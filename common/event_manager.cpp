#include "common/event_manager.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/per_world.hpp"

namespace DravonixSDK::Others {

std::string EventTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string EventListenerBase::ToString() const { return EventTypeName(typeid(*this)); }

std::unordered_map<std::type_index, EventManager::Subscribers>& EventManager::_subscribersList() {
  static eng::PerWorld<std::unordered_map<std::type_index, Subscribers>> table;
  return *table;
}

std::uint64_t EventManager::NextVersion() {
  static eng::PerWorld<std::uint64_t> counter{0};
  return ++*counter;
}

bool EventManager::SubscriptionExists(const std::type_info& type, const EventListenerBase* receiver) {
  auto& table = _subscribersList();
  auto it = table.find(type);
  if (it == table.end()) return false;
  const auto& l = it->second.listeners;
  return std::find(l.begin(), l.end(), receiver) != l.end();
}

void EventManager::RemoveListener(const std::type_info& type, EventListenerBase* listener) {
  auto& table = _subscribersList();
  auto it = table.find(type);
  if (it == table.end()) {
    throw std::invalid_argument("Removing listener \"" + listener->ToString() + "\", but the event type \"" +
                                EventTypeName(type) + "\" isn't registered.");
  }
  auto& list = it->second.listeners;
  auto found = std::find(list.begin(), list.end(), listener);
  if (found == list.end()) {
    throw std::invalid_argument("Removing listener, but the supplied receiver isn't subscribed to event type \"" +
                                EventTypeName(type) + "\".");
  }
  list.erase(found);
  it->second.version = NextVersion();
  if (list.empty()) table.erase(it);
}

}  // namespace DravonixSDK::Others
