#pragma once
// The event bus: typed event records travel from a raiser to every listener
// subscribed to that record type, in subscription order.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace DravonixSDK::Others {

class EventListenerBase {
 public:
  virtual ~EventListenerBase() = default;
  // Text form used in error messages.
  virtual std::string ToString() const;
};

template <class T>
class EventListener : public virtual EventListenerBase {
 public:
  virtual void OnEvent(T eventType) = 0;
};

// Short name of an event type ("EventPurchase").
std::string EventTypeName(const std::type_info& type);

class EventManager {
 public:
  template <class T>
  static void AddListener(EventListener<T>* listener) {
    auto& list = _subscribersList()[typeid(T)];
    if (!SubscriptionExists(typeid(T), listener)) {
      list.listeners.push_back(listener);
      list.version = NextVersion();
    }
  }

  // Throws std::invalid_argument when the type has no entry or the listener
  // is not in its list; the table is then unchanged.
  template <class T>
  static void RemoveListener(EventListener<T>* listener) {
    RemoveListener(typeid(T), listener);
  }

  // Calls OnEvent on each listener in order. An error thrown by a listener
  // ends the trigger and reaches the raiser; so does a change of the list
  // from inside OnEvent.
  template <class T>
  static void TriggerEvent(T newEvent) {
    auto& table = _subscribersList();
    auto it = table.find(typeid(T));
    if (it == table.end()) return;
    Subscribers& list = it->second;
    const std::uint64_t version = list.version;
    for (std::size_t i = 0; i < list.listeners.size(); ++i) {
      auto* listener = dynamic_cast<EventListener<T>*>(list.listeners[i]);
      if (listener) listener->OnEvent(newEvent);
      auto again = table.find(typeid(T));
      if (again == table.end() || &again->second != &list || again->second.version != version)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
  }

  static bool SubscriptionExists(const std::type_info& type, const EventListenerBase* receiver);

 private:
  struct Subscribers {
    std::vector<EventListenerBase*> listeners;
    std::uint64_t version = 0;  // changes with every add or remove, unique across entries
  };
  static std::uint64_t NextVersion();
  static void RemoveListener(const std::type_info& type, EventListenerBase* listener);
  // One table per client; lives as long as the client's thread.
  static std::unordered_map<std::type_index, Subscribers>& _subscribersList();
};

struct EventRegister {
  template <class T>
  static void EventStartListening(EventListener<T>* listener) {
    EventManager::AddListener<T>(listener);
  }
  template <class T>
  static void EventStopListening(EventListener<T>* listener) {
    EventManager::RemoveListener<T>(listener);
  }
};

}  // namespace DravonixSDK::Others
