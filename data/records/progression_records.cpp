/*
 * Fills a friend row from separate arguments, the base part first.
 */
#include "data/records/progression_records.hpp"

#include <utility>

namespace RovarkGenericInfor {

// avatarURL comes last in the arguments but belongs to the base, which is filled by position and
// so depends on UserInfor's field order.
UserTeamInfor::UserTeamInfor(rec::Text uid, rec::Text name, int rank, int score, int combo, int exp, int num,
                             std::uint8_t state, std::uint8_t userStatus, rec::DateTime lastOnline, bool canInvite,
                             rec::Text avatarURL)
    : UserInfor{std::move(uid), std::move(name), rank, score, combo, exp, num, state, std::move(avatarURL)},
      userStatus(userStatus),
      lastOnline(lastOnline),
      canInvite(canInvite) {}

}  // namespace RovarkGenericInfor
