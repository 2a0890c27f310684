#pragma once
// Keeps parts of a bot hidden until its profile has arrived. A bot whose
// profile has not arrived within TIMEWAITPROFILE seconds is handed to the
// match manager, which removes it on the master client; a client that is not
// the master watches on and shows the bot once the profile arrives, or hands
// it over again once it becomes the master.
#include <functional>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class BotLife;
class ProfileBotController;

class ShowHideManager : public eng::Component {
 public:
  static constexpr float TIMEWAITPROFILE = 2.0f;
  // Takes the place of the match manager's NumberBotManager for the bot
  // hand-over when set (a test watching the hand-over sets it).
  static inline eng::PerWorld<std::function<void(eng::GameObject*)>> numberBotManager;

  // The bot's parts shown only once its profile is ready; set by the scene.
  std::vector<eng::Ref<eng::GameObject>> hideObjects;
  eng::Ref<ProfileBotController> profile;
  eng::Ref<BotLife> botContrl;
  float timeCount = 0;

  void Awake() override;
  void Start() override;
  // Switches every hidden part on or off, while the bot lives.
  void ShowHideObject(bool show);

 private:
  bool ProfileReady() const;
  bool IsMasterClient() const;
  eng::Routine UpdateProfile();
  eng::Routine LoopCheckProfile();
  eng::Routine WaitGameManager();
};
