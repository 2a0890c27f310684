#pragma once
// The uid an "addfriend" reply names, without the white space around it.
#include <string>
#include <string_view>

#include "net/messages/sc_social.hpp"

inline std::string AddedFriendUid(const OSNet::SCAddFriend& m) {
  const std::string_view text = rec::TextView(m.friendUid);
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return std::string(text.substr(first, last - first + 1));
}
