#pragma once
// A player car's match profile: who drives it (user, team), which car type
// and star level it is, and its level table, whose entry 0 holds every
// statistic that driving, weapons and combat read. Entry 0 is filled once per
// car and client: from the match's records of the players' cars (values in
// thousandths) or, when none arrives in time, from the menu's car catalogue
// with the star growth applied. The profile also registers the car with the
// scoreboard, asks the game server for the car records it lacks, and sets the
// model's look for its star tier.
//
// The owner's copy learns its car from the spawn code; the other copies learn
// it from the car's attribute record (DecodeReceiveData).
#include <cstdint>
#include <string>
#include <vector>

#include "car/level_controller.hpp"
#include "data/records/car_level_item.hpp"
#include "data/records/match_records.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

class ProfilePlayer : public eng::Component {
 public:
  // One row of the level table; skill fields are numbered from 1 (the
  // basic attack's are `...Skill1`).
  using LevelItem = CarLevelItem;

  int carID = 0;
  std::string userID;
  int teamID = 0;  // 0 team A, 1 team B
  std::vector<LevelItem> listLevels;
  int level = 0;          // the entry combat reads
  int numberRespawn = 0;  // earlier respawns of this player in a team match
  int star = 1;
  bool isReady = false;     // entry 0 is filled
  bool isAddScore = false;  // registered with the scoreboard
  eng::Ref<LevelController> levelController;
  bool isCarInfoplayer = false;  // statistics loaded and cooldowns handed over
  float timeout = 1.5f;          // seconds left to wait for the match records
  std::string sendProfileData;

  void Awake() override;
  void Start() override;

  // Skill range and active area by skill index; 5 and 2 without a table.
  float GetRangeSkill(int index) const;
  float GetActiveArea(int index) const;

  // Fills entry 0 from the match records, else from the catalogue.
  void SetInfor(int carID_);
  // The catalogue fill; nothing when the catalogue has no such car.
  void SetInforLocal(int carID_);
  // The own car, from the spawn code: its star is at least 1.
  void SetPlayer(const UserCar& userCar);
  void SetProfilePlayer(const std::string& jUserId, const UserCar& userCar);
  // The look of the star tier star / 5.
  void SetLeveCar(int star_);
  // The owner's car data from the attribute record: taken (and onceReceive
  // set) only when the user id is not empty, the car id not negative and the
  // star above 0.
  void DecodeReceiveData(std::int16_t carID_, std::int16_t star_, const std::vector<std::uint8_t>& userID_,
                         bool& onceReceive);

 private:
  LevelItem& Entry0();
  eng::Routine CountDownTimeout();
  eng::Routine WaitCarInfo();
  eng::Routine AddToScoreboard();
  bool waitDone_ = false;  // the waiting routine has made its fill
};
