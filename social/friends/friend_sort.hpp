#pragma once
// The friends screen's four sorts: by name, solo score (combo), team score
// and rank level. Names compare in one fixed English culture: letters
// without regard to case first, a lower-case letter before its upper case
// on a tie; other bytes by value. The sort is not stable.
#include <string_view>
#include <vector>

#include "data/records/progression_records.hpp"

enum class FriendSortKey { Name, Solo, Team, Rank };

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareNames(std::string_view a, std::string_view b);

void SortFriends(std::vector<RovarkGenericInfor::UserInfor>& list, FriendSortKey key, bool ascending);
