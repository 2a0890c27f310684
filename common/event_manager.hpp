#pragma once
// The event bus: typed event records travel from a raiser to every listener
// subscribed to that record type, in subscription order. The bus holds its
// listeners by weak handle: a listener destroyed without unsubscribing reads
// as absent (it is skipped by a trigger and no longer counts as subscribed).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"

namespace DravonixSDK::Others {

class EventListenerBase {
 public:
  EventListenerBase() = default;
  // A copy is a listener of its own: it shares no subscription.
  EventListenerBase(const EventListenerBase&) : EventListenerBase() {}
  EventListenerBase& operator=(const EventListenerBase&) { return *this; }
  virtual ~EventListenerBase() { life_->alive = false; }

  // Text form used in error messages.
  virtual std::string ToString() const;

  // What the bus's entries watch: it reads as gone once this listener is destroyed.
  const std::shared_ptr<eng::Lifetime>& listenerLifetime() const { return life_; }

 private:
  std::shared_ptr<eng::Lifetime> life_ = std::make_shared<eng::Lifetime>();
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
    AddListener(typeid(T), listener);
  }

  // Throws std::invalid_argument when the type has no live listener or the
  // listener is not in its list; the live listeners are then unchanged.
  template <class T>
  static void RemoveListener(EventListener<T>* listener) {
    RemoveListener(typeid(T), listener);
  }

  // Calls OnEvent on each live listener in order; destroyed ones are
  // skipped. An error thrown by a listener ends the trigger and reaches the
  // raiser; so does an add or remove from inside OnEvent.
  template <class T>
  static void TriggerEvent(T newEvent) {
    auto& table = _subscribersList();
    auto it = table.find(typeid(T));
    if (it == table.end()) return;
    Subscribers& list = it->second;
    const std::uint64_t version = list.version;
    for (std::size_t i = 0; i < list.listeners.size(); ++i) {
      auto* listener = dynamic_cast<EventListener<T>*>(list.listeners[i].get());
      if (!listener) continue;
      listener->OnEvent(newEvent);
      auto again = table.find(typeid(T));
      if (again == table.end() || &again->second != &list || again->second.version != version)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
  }

  // Whether the receiver is a live listener of the type.
  static bool SubscriptionExists(const std::type_info& type, const EventListenerBase* receiver);

 private:
  // A weak handle to a listener: null once the listener is destroyed.
  struct Entry {
    EventListenerBase* listener = nullptr;
    std::weak_ptr<eng::Lifetime> life;
    EventListenerBase* get() const {
      const auto alive = life.lock();
      return alive && alive->alive ? listener : nullptr;
    }
  };
  struct Subscribers {
    std::vector<Entry> listeners;
    std::uint64_t version = 0;  // changes with every change of the list, unique across entries
  };
  static std::uint64_t NextVersion();
  static void AddListener(const std::type_info& type, EventListenerBase* listener);
  static void RemoveListener(const std::type_info& type, EventListenerBase* listener);
  // Drops the entries of destroyed listeners; true when there were any.
  static bool DropDestroyed(Subscribers& list);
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
