#pragma once
// The parts of a bot's car that the match reads: its controller, profile,
// health part and brain. The bot behaviour fills them in; the match needs
// only what is declared here.
#include <algorithm>
#include <vector>

#include "data/records/match_records.hpp"
#include "engine/core/world.hpp"

// The driving part of a bot; its presence marks a car as a bot.
class BotController : public eng::Component {
 public:
  bool isDie = false;
};

// The health part every bot car carries; its presence marks a car as a bot.
class HealthBot : public eng::Component {};

// The bot's profile: the record it plays and the hide layers its team holds.
class ProfileBotController : public eng::Component {
 public:
  BotInfor::PlayerBot Bot{};
  // True once the bot's profile has arrived and been applied.
  bool isReady = false;
  // Hide layers occupied by the bot's team; one entry per car inside.
  std::vector<int> listHide;

  void AddListHide(int layer) { listHide.push_back(layer); }
  void RemoveListHide(int layer) {
    if (auto it = std::find(listHide.begin(), listHide.end(), layer); it != listHide.end()) listHide.erase(it);
  }
};

// The bot's decision making: which cars are its mates and which its enemies.
class DecisionBot : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> listMates;
  std::vector<eng::Ref<eng::GameObject>> listEnemies;

  // Refills mates and enemies from the match's player registry by the bot's
  // team; nothing before the bot has a profile or when there is no registry.
  virtual void UpdateListObject();
};
