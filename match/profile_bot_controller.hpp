#pragma once
// The profile of a bot's car: the bot record the master client gives it when
// it spawns or respawns the bot, and whether the bot is set up.
#include "data/records/match_records.hpp"
#include "engine/core/world.hpp"

class ProfileBotController : public eng::Component {
 public:
  BotInfor::PlayerBot Bot;
  bool isReady = false;

  void SetBot(const BotInfor::PlayerBot& bot) { Bot = bot; }
};
