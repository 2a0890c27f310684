#pragma once
// Client messages of the car profile, wallet refresh, home chest slots,
// profile history and favourites, rename and the skill list.
#include "net/cs_message.hpp"

#include <cstdint>
#include <utility>

namespace OSNet {

struct CSCarProfile {
  // clang-format off
  CB_CS_MESSAGE(CSCarProfile, "car_profile",
    F(Text, uid))
  // clang-format on
};

struct CSSkillConfig {
  CB_CS_MESSAGE(CSSkillConfig, "skillconfig")
};

struct CSGameData {
  // clang-format off
  CB_CS_MESSAGE(CSGameData, "gamedata",
    F(Text, uid))
  // clang-format on

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
};

struct CSBoxList {
  // clang-format off
  CB_CS_MESSAGE(CSBoxList, "boxlist",
    F(Text, uid))
  // clang-format on

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
};

// Carries only the slot: the server knows the user by the connection.
struct CSBoxDetail {
  // clang-format off
  CB_CS_MESSAGE(CSBoxDetail, "box_detail",
    F(int, slotId))
  // clang-format on

  int getSlotId() const { return slotId; }
  void setSlotId(int value) { slotId = value; }
};

struct CSStartOpenBox {
  // clang-format off
  CB_CS_MESSAGE(CSStartOpenBox, "startopenbox",
    F(Text, uid),
    F(int, slotId))
  // clang-format on
};

// `type` 1 opens a finished box, 2 unlocks it with gems.
struct CSEndOpenBox {
  // clang-format off
  CB_CS_MESSAGE(CSEndOpenBox, "endopenbox",
    F(Text, uid),
    F(int, slotId),
    F(int, type))
  // clang-format on
};

// The page size is a public constant, so it travels: {"uid", "page", "PAGE_SIZE": 10}.
struct CSBattleHistory {
  // clang-format off
  CB_CS_MESSAGE(CSBattleHistory, "battle_history",
    F(Text, uid),
    F(int, page),
    CONSTANT(std::uint8_t, PAGE_SIZE, 10))
  // clang-format on

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
  int getPage() const { return page; }
  void setPage(int value) { page = value; }
};

struct CSFavorite {
  // clang-format off
  CB_CS_MESSAGE(CSFavorite, "favorite",
    F(Text, uid))
  // clang-format on

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
};

struct CSRename {
  // clang-format off
  CB_CS_MESSAGE(CSRename, "rename",
    F(Text, uid),
    F(Text, newname))
  // clang-format on
};

}  // namespace OSNet
