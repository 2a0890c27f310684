#pragma once
// The profile tab with the battle history and favourite cars. Binds
// `instance` while it lives; the profile flow fills it in.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class TabMenuProfile : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<TabMenuProfile>> instance;

  std::string history, favorite, currentDate;

  void Awake() override { instance = this; }
  // The profile shows the signed-in user (the profile flow fills it in).
  void ShowUserProfile() {}
  void initHistory(const std::string& date, const std::string& historyJson) {
    currentDate = date;
    history = historyJson;
  }
  void initFavorite(const std::string& date, const std::string& favoriteJson) {
    currentDate = date;
    favorite = favoriteJson;
  }
};
