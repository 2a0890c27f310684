#pragma once
// The poison car's bot: the frame's whole attack path with its four shots.
#include "bots/cars/bot_car_frame.hpp"

class PoisonBotController : public BotCarFrame {
 public:
  PoisonBotController() : BotCarFrame(bot_kinds::Poison()) {}
};
