/*
 * Sorts friend records in place, by name through CompareNames or by the number KeyOf reads for the
 * chosen key, and reverses the test for descending order.
 */
#include "social/friends/friend_sort.hpp"

#include <algorithm>

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }

int KeyOf(const RovarkGenericInfor::UserInfor& user, FriendSortKey key) {
  switch (key) {
    case FriendSortKey::Solo: return user.combo;
    case FriendSortKey::Team: return user.score;
    default: return user.rank;
  }
}

}  // namespace

// "Bob" and "bobby" agree on three folded letters, so the shorter goes first: -1. "bob" and "Bob"
// tie until the last loop, where 'b' (98) beats 'B' (66): also -1.
int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = Fold(static_cast<unsigned char>(a[i]));
    const auto y = Fold(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Same letters: lower case first.
  for (std::size_t i = 0; i < common; ++i)
    if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
  return 0;
}

void SortFriends(std::vector<RovarkGenericInfor::UserInfor>& list, FriendSortKey key, bool ascending) {
  const auto order = [&](const RovarkGenericInfor::UserInfor& a, const RovarkGenericInfor::UserInfor& b) {
    const int c = key == FriendSortKey::Name ? CompareNames(rec::TextView(a.name), rec::TextView(b.name))
                                             : (KeyOf(a, key) < KeyOf(b, key) ? -1 : KeyOf(a, key) > KeyOf(b, key));
    // Equal keys give c = 0 and so false in both directions; std::sort requires such a strict
    // order.
    return ascending ? c < 0 : c > 0;
  };
  std::sort(list.begin(), list.end(), order);
}
