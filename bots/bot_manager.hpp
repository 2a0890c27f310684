#pragma once
// Two scene helpers a map may carry. BotManager: on the master client that
// owns it, five networked bots from its template list at random spawn
// points, and their removal by position. SetWaypointLine: a path object
// moved round its waypoints, one lap in 16 s, forever.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

class BotManager : public eng::Component {
 public:
  std::vector<std::string> bots;  // template names
  std::vector<eng::Ref<eng::GameObject>> spawnPoints;
  std::vector<eng::Ref<eng::GameObject>> botInGames;

  void CreateBots(int count);
  // Removes the bot at one-based `index`; out of range: logged, nothing done.
  void DeleteBotAt(int index);
};

class SetWaypointLine : public eng::Component {
 public:
  static constexpr float kLapSeconds = 16;
  std::vector<eng::Ref<eng::GameObject>> waypoints;
  eng::Ref<eng::GameObject> pathObject;

  void OnEnable() override;

 private:
  bool started_ = false;
};
