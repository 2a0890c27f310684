#pragma once
// The match's kill notices: the own-kill banner shown at the killer's car and
// the notice broadcast to the room. Binds `instance` while it lives. This
// holds what the car managers call on it and what it was asked to show; the
// HUD's notice display fills in the look.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class NoticeManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<NoticeManager>> instance;
  // Streak notice types: 1 kill, 2 double, 3 triple, 4 quadra, 5 penta, 6 mega kill.
  struct Notice {
    std::string killer, victim;
    int type = 0;
    bool operator==(const Notice&) const = default;
  };
  static constexpr std::size_t kKept = 64;

  void Awake() override { instance = this; }

  // The banner at the own car that made the kill.
  virtual void ShowOwnKill(eng::GameObject& car, const std::string& victim, int type) {
    Keep(ownKills, {car.name(), victim, type});
  }
  // The notice for every player of the room.
  virtual void SendNotice(const std::string& killer, const std::string& victim, int type) {
    Keep(sent, {killer, victim, type});
  }

  // The latest notices, oldest first (at most kKept of each).
  std::vector<Notice> ownKills, sent;

 private:
  static void Keep(std::vector<Notice>& list, Notice notice) {
    if (list.size() >= kKept) list.erase(list.begin());
    list.push_back(std::move(notice));
  }
};
