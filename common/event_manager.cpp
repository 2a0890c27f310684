/*
 * Keeps, for each event type, the ordered list of listeners that TriggerEvent walks. Adding and
 * removing stamp the list with a fresh version, which is how a running trigger notices that a
 * listener changed the list under it. Entries of destroyed listeners are not removed at once; they
 * read as null and are dropped at the next change of their list.
 */
#include "common/event_manager.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/per_world.hpp"

namespace DravonixSDK::Others {

std::string EventTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. On failure the
  // mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Keeps what follows the last "::", so "DravonixSDK::Others::EventPurchase" becomes
  // "EventPurchase".
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string EventListenerBase::ToString() const { return EventTypeName(typeid(*this)); }

std::unordered_map<std::type_index, EventManager::Subscribers>& EventManager::_subscribersList() {
  static eng::PerWorld<std::unordered_map<std::type_index, Subscribers>> table;
  return *table;
}

std::uint64_t EventManager::NextVersion() {
  // One counter serves all the lists, so a list erased and created again during a trigger cannot
  // repeat the version that trigger remembered.
  static eng::PerWorld<std::uint64_t> counter{0};
  return ++*counter;
}

bool EventManager::DropDestroyed(Subscribers& list) {
  return std::erase_if(list.listeners, [](const Entry& e) { return e.get() == nullptr; }) > 0;
}

namespace {
// The receiver must not be null: a destroyed listener's entry also reads as null and would match.
// The callers test for that first.
template <class Entries>
auto FindLive(Entries& list, const EventListenerBase* receiver) {
  return std::find_if(list.begin(), list.end(), [receiver](const auto& e) { return e.get() == receiver; });
}
}  // namespace

bool EventManager::SubscriptionExists(const std::type_info& type, const EventListenerBase* receiver) {
  if (!receiver) return false;
  const auto& table = _subscribersList();
  auto it = table.find(type);
  if (it == table.end()) return false;
  const auto& l = it->second.listeners;
  return FindLive(l, receiver) != l.end();
}

void EventManager::AddListener(const std::type_info& type, EventListenerBase* listener) {
  if (!listener) return;
  auto& list = _subscribersList()[type];
  if (FindLive(list.listeners, listener) != list.listeners.end()) return;  // already in: no change
  // The list changes anyway: the entries of destroyed listeners go with it.
  DropDestroyed(list);
  list.listeners.push_back(Entry{listener, listener->listenerLifetime()});
  list.version = NextVersion();
}

void EventManager::RemoveListener(const std::type_info& type, EventListenerBase* listener) {
  auto& table = _subscribersList();
  auto it = table.find(type);
  const auto notRegistered = [&] {
    return std::invalid_argument("Removing listener \"" + (listener ? listener->ToString() : std::string("null")) +
                                 "\", but the event type \"" + EventTypeName(type) + "\" isn't registered.");
  };
  if (it == table.end()) throw notRegistered();
  auto& list = it->second.listeners;
  auto found = listener ? FindLive(list, listener) : list.end();
  if (found == list.end()) {
    // A type whose listeners are all destroyed reads as unregistered.
    if (std::none_of(list.begin(), list.end(), [](const Entry& e) { return e.get() != nullptr; })) {
      // Only dead entries are left, so the type is dropped before the error is thrown.
      table.erase(it);
      throw notRegistered();
    }
    throw std::invalid_argument("Removing listener, but the supplied receiver isn't subscribed to event type \"" +
                                EventTypeName(type) + "\".");
  }
  // This erase must come before DropDestroyed, which moves entries and would invalidate the
  // iterator.
  list.erase(found);
  DropDestroyed(it->second);
  it->second.version = NextVersion();
  if (list.empty()) table.erase(it);
}

}  // namespace DravonixSDK::Others
