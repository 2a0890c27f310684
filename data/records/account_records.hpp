#pragma once
// The logged-in player's records: the wallet-and-level record with its two
// per-mode statistics (the only nested records of the wire protocol), the
// tracked statistics of the offer conditions, the battle history, the
// favourite cars and the supported languages.
#include "data/fields/field_table.hpp"

#include <cstdint>
#include <memory>

// Statistics of one game mode.
struct GameModeData {
  // clang-format off
  CB_RECORD(GameModeData,
    F(int, battleNumber),
    F(int, killNumber),
    F(int, winNumber),
    F(int, score))
  // clang-format on

  int getBattleNumber() const { return battleNumber; }
  void setBattleNumber(int value) { battleNumber = value; }
  int getKillNumber() const { return killNumber; }
  void setKillNumber(int value) { killNumber = value; }
  int getWinNumber() const { return winNumber; }
  void setWinNumber(int value) { winNumber = value; }
  int getScore() const { return score; }
  void setScore(int value) { score = value; }
};

// The player's wallet, level and lifetime counters. A new record has both
// per-mode records null. Coins and gems are 64-bit everywhere.
struct GameData {
  // clang-format off
  CB_RECORD(GameData,
    F(std::int64_t, coin),
    F(std::int64_t, gem),
    F(int, currentExp),
    F(int, upgradeExp),
    F(int, level),
    F(std::uint8_t, serverId),
    F(int, doubleKillCount),
    F(int, tripleKillCount),
    F(int, quartaKillCount),
    F(int, pentaKillCount),
    F(int, megaKillCount),
    F(int, carNumber),
    F(int, skinNumber),
    F(std::shared_ptr<GameModeData>, ioData),
    F(std::shared_ptr<GameModeData>, teamData))
  // clang-format on

  std::int64_t getCoin() const { return coin; }
  void setCoin(std::int64_t value) { coin = value; }
  std::int64_t getGem() const { return gem; }
  void setGem(std::int64_t value) { gem = value; }
  int getCurrentExp() const { return currentExp; }
  void setCurrentExp(int value) { currentExp = value; }
  int getUpgradeExp() const { return upgradeExp; }
  void setUpgradeExp(int value) { upgradeExp = value; }
  int getLevel() const { return level; }
  void setLevel(int value) { level = value; }
  std::uint8_t getServerId() const { return serverId; }
  void setServerId(std::uint8_t value) { serverId = value; }
  int getDoubleKillCount() const { return doubleKillCount; }
  void setDoubleKillCount(int value) { doubleKillCount = value; }
  int getTripleKillCount() const { return tripleKillCount; }
  void setTripleKillCount(int value) { tripleKillCount = value; }
  int getQuartaKillCount() const { return quartaKillCount; }
  void setQuartaKillCount(int value) { quartaKillCount = value; }
  int getPentaKillCount() const { return pentaKillCount; }
  void setPentaKillCount(int value) { pentaKillCount = value; }
  int getMegaKillCount() const { return megaKillCount; }
  void setMegaKillCount(int value) { megaKillCount = value; }
  int getCarNumber() const { return carNumber; }
  void setCarNumber(int value) { carNumber = value; }
  int getSkinNumber() const { return skinNumber; }
  void setSkinNumber(int value) { skinNumber = value; }
  const std::shared_ptr<GameModeData>& getIoData() const { return ioData; }
  void setIoData(std::shared_ptr<GameModeData> value) { ioData = std::move(value); }
  const std::shared_ptr<GameModeData>& getTeamData() const { return teamData; }
  void setTeamData(std::shared_ptr<GameModeData> value) { teamData = std::move(value); }
};

// One owned car as tracked for the offer conditions.
struct InfoCar {
  // clang-format off
  CB_RECORD(InfoCar,
    F(int, id),
    F(int, carId),
    F(int, num),
    F(int, upgradeNum),
    F(int, nextUpgradeCoin),
    F(int, star),
    F(rec::Text, createDate),
    F(int, durability),
    F(int, timeSubtractDurability),
    F(int, status),
    F(rec::List<int>, skin))
  // clang-format on
};

// The tracked statistics that the package-offer conditions test; a plain
// record (the menu store makes a new one with each decode and never attaches
// it to a scene object).
struct PlayerInfo {
  // clang-format off
  CB_RECORD(PlayerInfo,
    F(int, mpvLose),
    F(int, mpvWin),
    F(int, winContinues),
    F(int, loseContinues),
    F(int, freeFightBattle),
    F(int, teamBattle),
    F(int, ioKillMore5),
    F(int, ioKillLess2),
    F(int, playerLevel),
    F(int, rankUser),
    F(int, loginDay),
    F(std::int64_t, curentCoin),
    F(std::int64_t, curentGem),
    F(rec::List<InfoCar>, infoCars))
  // clang-format on
};

// One car's result inside a battle-history entry.
struct carList {
  // clang-format off
  CB_RECORD(carList,
    F(int, kill),
    F(int, die),
    F(int, support),
    F(int, score),
    F(int, carId))
  // clang-format on
};

// One battle of the profile's battle history; starts with an empty car list.
struct ItemHistoryInfor {
  // clang-format off
  CB_RECORD(ItemHistoryInfor,
    F(int, result),
    F(rec::DateTime, createDate),
    F(rec::List<carList>, listCarPlay, std::vector<carList>{}))
  // clang-format on
};

// One favourite car of the profile tab.
struct ItemfavorityInfor {
  // clang-format off
  CB_RECORD(ItemfavorityInfor,
    F(int, carid),
    F(rec::Text, playingTime),
    F(rec::DateTime, lasttime),
    F(int, kill),
    F(int, die),
    F(int, support),
    F(int, battle),
    F(int, win))
  // clang-format on
};

// One language the server supports.
struct LanguageInfor {
  // clang-format off
  CB_RECORD(LanguageInfor,
    F(int, id),
    F(rec::Text, name),
    F(rec::Text, code))
  // clang-format on
};
