#pragma once
// Server messages of the car-profile check, the wallet, the chest slots, the
// profile tab, renaming, level-up, the skill list and the task badges.
#include "data/records/account_records.hpp"
#include "data/records/car_records.hpp"
#include "engine/core/per_world.hpp"
#include "net/sc_message.hpp"

#include <memory>

namespace OSNet {

// Success: checks the car-profile file, then asks for the package offers, the
// offer tracking and registers the push token. Failure: decodes the file kept
// from an earlier run.
class SCCarProfile final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCCarProfile, "car_profile",
    F(rec::Text, hash),
    F(rec::Text, url))
  // clang-format on
  void OnData() override;
};

class SCGameData final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCGameData, "gamedata",
    F(std::shared_ptr<GameData>, gameData))
  // clang-format on
  void OnData() override;
};

class SCBoxList final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCBoxList, "boxlist",
    F(rec::Text, boxList))
  // clang-format on
  void OnData() override;
};

class SCBoxDetail final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCBoxDetail, "box_detail",
    F(rec::Text, box))
  // clang-format on
  void OnData() override;
};

class SCStartOpenBox final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCStartOpenBox, "startopenbox")
  void OnData() override;
};

class SCEndOpenBox final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCEndOpenBox, "endopenbox",
    F(rec::Text, gifts),
    F(std::shared_ptr<GameData>, gameData),
    F(int, slotId))
  // clang-format on
  void OnData() override;
};

// Reports to the rename dialog whatever the status.
class SCRename final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRename, "rename",
    F(int, typeError))
  // clang-format on
  void OnData() override;
};

class SCBattleHistory final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCBattleHistory, "battle_history",
    F(rec::Text, history),
    F(rec::Text, currentDate))
  // clang-format on
  void OnData() override;
};

class SCFavorite final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCFavorite, "favorite",
    F(rec::Text, favorite),
    F(rec::Text, currentDate))
  // clang-format on
  void OnData() override;
};

class SCLevelUp final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCLevelUp, "level_up",
    F(rec::Text, nextLevel))
  // clang-format on
  void OnData() override;
};

// `listSkills` stays null until the first successful reply and lives as long
// as the client; each successful reply replaces it whole.
class SCSkillConfig final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCSkillConfig, "skillconfig",
    F(rec::Text, skillConfig))
  // clang-format on
  void OnData() override;

  static inline eng::PerWorld<rec::List<SkillInfor>> listSkills;
};

class SCMainNoti final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCMainNoti, "main_noti",
    F(int, numberFinishDaily),
    F(int, numberFinishWeekly),
    F(int, numberFinishMain),
    F(int, numberFinishSeasonDailyOrSeasonArchive),
    F(int, numberFinishTrophies))
  // clang-format on
  void OnData() override;
};

}  // namespace OSNet
