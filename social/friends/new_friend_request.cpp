/*
 * Keeps two request badges in step with the store: a counter that holds its own total, and a menu
 * notice that is drawn from the given or stored values.
 */
#include "social/friends/new_friend_request.hpp"

#include <string>

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"

void NewFriendRequest::Start() {
  if (instance.get() && instance.get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  const auto& requests = MenuData::_menuData->listRequestedAddFriends;
  totalRequest = MenuData::_menuData && requests ? static_cast<int>(requests->size()) : 0;
  ShowOrHideNotice();
}

// `value` is the new total, not a change: updateRequest(2) after 3 shows 2.
void NewFriendRequest::updateRequest(int value) {
  totalRequest = value;
  ShowOrHideNotice();
}

void NewFriendRequest::ShowOrHideNotice() { screen::Badge(imgRequestNotice, txtRequest, totalRequest); }

// Starts from the values the store kept, so a notice raised before this object started still
// appears.
void MenuRequestNotice::Start() {
  const MenuDataStore& store = *MenuData::_menuData;
  screen::Show(imgNotice, store.imgHadRequestedStatus);
  screen::ShowText(txtNumber, store.txtMumberRequest);
}

void MenuRequestNotice::Show(bool isShow, int value) {
  screen::Show(imgNotice, isShow);
  screen::ShowText(txtNumber, std::to_string(value));
}
