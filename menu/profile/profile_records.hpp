#pragma once
// The profile's decoded entries: one battle of the history and one car of the
// favourites, as the "battle_history" and "favorite" replies give them.
#include <string>
#include <vector>

#include "engine/text/date_time.hpp"

namespace RovarkGenericInfor {

// One car of a battle.
struct carList {
  int carId = 0, kill = 0, die = 0, support = 0, score = 0;
};

// One battle: `result` 0 is a loss, anything else a win.
struct ItemHistoryInfor {
  int result = 0;
  eng::text::DateTime createDate;
  std::vector<carList> listCarPlay;
};

// One favourite car; `playingTime` is shown as it comes.
struct ItemfavorityInfor {
  int carid = 0;
  std::string playingTime;
  eng::text::DateTime lasttime;
  int kill = 0, die = 0, support = 0, battle = 0, win = 0;
};

}  // namespace RovarkGenericInfor

namespace profile_records {
// A reply's list text that holds no entry.
inline bool NoEntries(const std::string& text) { return text.empty() || text == "[]"; }
}  // namespace profile_records
