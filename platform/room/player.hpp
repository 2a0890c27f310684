#pragma once
// What a client knows of its room: the players in join order, the room's
// options and properties, and the room list of the master server.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/room/value.hpp"

namespace plat::room {

struct Player {
  int actorNumber = 0;
  std::string nickName;
  std::string userId;
  bool isLocal = false;
  bool isInactive = false;  // left keeping its slot; removed after the disconnect time-out
  bool isMasterClient = false;
  Properties customProperties;

  // The property as T, or nullopt when absent or of another type.
  template <class T>
  std::optional<T> Property(const std::string& key) const {
    auto it = customProperties.find(key);
    if (it == customProperties.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
  }
  bool HasProperty(const std::string& key) const { return customProperties.count(key) != 0; }
};

struct RoomOptions {
  int maxPlayers = 0;  // 0: the server's limit
  bool isVisible = true;
  bool isOpen = true;
};

struct RoomInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool isOpen = true;
};

struct Room {
  std::string name;
  int maxPlayers = 0;
  bool isVisible = true;
  bool isOpen = true;
  int masterActor = 0;
  Properties customProperties;
  std::vector<std::unique_ptr<Player>> players;  // join order, inactive ones included

  int playerCount() const {
    int n = 0;
    for (const auto& p : players) n += p->isInactive ? 0 : 1;
    return n;
  }
  Player* Find(int actor) const {
    for (const auto& p : players)
      if (p->actorNumber == actor) return p.get();
    return nullptr;
  }
};

}  // namespace plat::room
