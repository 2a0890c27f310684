#pragma once
// A bot's behaviour by IQ tier (ProfileAI) and the strength of the car it
// drives (ProfileBot), read by the bot controller, its decisions and its
// health manager.
#include <vector>

#include "data/records/car_level_item.hpp"
#include "data/records/match_records.hpp"

class ProfileAI {
 public:
  int percentHealth = 0;  // at or below this health percentage the bot retreats
  int rateFight = 0;      // percent: a bot about to run away fights instead
  int rateShoot = 0;      // percent: a shot misses when a 0..99 draw exceeds it
  float delayAttack = 0;  // seconds between shooting turns
  int rateChooseTarget = 0;
  bool isDodge = false, isGetHealth = false, isShootCombo = false;

  // Stores the IQ and sets the tier's values; an IQ outside 0..100 changes
  // nothing but the stored IQ.
  void SetBot(int AILevel);
  int GetIQ() const { return IQ; }

 private:
  int IQ = 0;
};

class ProfileBot {
 public:
  int level = 0;
  CarLevelItem leveItem;

  // Statistics from the match's server record of the bot's car, else from
  // the local car table.
  void SetProfileBot(int botID, int carID, int numberDie, int level_);
  void SetProfileLocal(int carID, int numberDie, int level_);
  void SetProifleBotTutorial(bool isAttacked);

  // The server's car record (numbers scaled by 1000) turned into a level row.
  static CarLevelItem FromServer(const GenericCar& car, const std::vector<GenericCarSkills>& skills, int numberDie);
  // The hit points left after `numberDie` deaths (each costs 15 % of `hp`).
  static int AfterDeaths(int hp, int numberDie);
};
