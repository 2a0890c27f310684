#include "social/friends.hpp"

#include "data/menu/menu_data.hpp"

void Friends::BindFriendsList() {
  const auto& store = *MenuData::_menuData;
  const std::size_t online = store.listFriendsOnline ? store.listFriendsOnline->size() : 0;
  const std::size_t offline = store.listFriendsOffline ? store.listFriendsOffline->size() : 0;
  screen::Fill(listFriends, online + offline);
}
