#pragma once
// Client messages of the car profile, wallet refresh, home chest slots,
// profile history and favourites, rename and the skill list.
#include "net/cs_message.hpp"

#include <cstdint>
#include <utility>

namespace OSNet {

struct CSCarProfile {
  CB_CS_MESSAGE(CSCarProfile, "car_profile",
    F(Text, uid))
};

struct CSSkillConfig {
  CB_CS_MESSAGE(CSSkillConfig, "skillconfig")
};

struct CSGameData {
  CB_CS_MESSAGE(CSGameData, "gamedata",
    F(Text, uid))

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
};

struct CSBoxList {
  CB_CS_MESSAGE(CSBoxList, "boxlist",
    F(Text, uid))

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
};

// Carries only the slot: the server knows the user by the connection.
struct CSBoxDetail {
  CB_CS_MESSAGE(CSBoxDetail, "box_detail",
    F(int, slotId))

  int getSlotId() const { return slotId; }
  void setSlotId(int value) { slotId = value; }
};

struct CSStartOpenBox {
  CB_CS_MESSAGE(CSStartOpenBox, "startopenbox",
    F(Text, uid),
    F(int, slotId))
};

// `type` 1 opens a finished box, 2 unlocks it with gems.
struct CSEndOpenBox {
  CB_CS_MESSAGE(CSEndOpenBox, "endopenbox",
    F(Text, uid),
    F(int, slotId),
    F(int, type))
};

// The page size is a public constant, so it travels: {"uid", "page", "PAGE_SIZE": 10}.
struct CSBattleHistory {
  CB_CS_MESSAGE(CSBattleHistory, "battle_history",
    F(Text, uid),
    F(int, page),
    CONSTANT(std::uint8_t, PAGE_SIZE, 10))

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
  int getPage() const { return page; }
  void setPage(int value) { page = value; }
};

struct CSFavorite {
  CB_CS_MESSAGE(CSFavorite, "favorite",
    F(Text, uid))

  const Text& getUid() const { return uid; }
  void setUid(Text value) { uid = std::move(value); }
};

struct CSRename {
  CB_CS_MESSAGE(CSRename, "rename",
    F(Text, uid),
    F(Text, newname))
};

}  // namespace OSNet
