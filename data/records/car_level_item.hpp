#pragma once
// One row of a car's level table, as the match reads it: the car's
// statistics and, for attacks 1 to 4, their cooldowns, ranges and areas.
struct CarLevelItem {
  int damage = 0;
  int HP = 0;
  float speed = 0, def = 0, size = 0, armorBreak = 0, critical = 0, rank = 0;
  float delaySkill1 = 0, rankSkill1 = 0;
  float delaySkill2 = 0, rankSkill2 = 0, active_areaSkill2 = 0, active_duration2 = 0;
  float delaySkill3 = 0, rankSkill3 = 0, active_areaSkill3 = 0, active_duration3 = 0;
  float delaySkill4 = 0, rankSkill4 = 0, active_areaSkill4 = 0, active_duration4 = 0;
  bool operator==(const CarLevelItem&) const = default;
};
