/*
 * Draws one member slot of the team lobby and sends the kick and add-friend requests for the
 * member in it. InitData fills the slot from a room-status record, SetRoomMaster fills it for the
 * user's own room before such a record is there, and SetNoData turns it back into an empty slot,
 * also whenever the row is disabled. DrawCars serves both fills. The uid stored by InitData is
 * what the two requests name, so it has to belong to the member on show.
 */
#include "match/lobby/lobby_team.hpp"

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "match/launcher_menu.hpp"
#include "match/lobby/auto_bonus_car_select.hpp"
#include "match/lobby/matches.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"

namespace {

void ShowSlotImage(const eng::Ref<eng::ui::Image>& image, bool shown) {
  if (eng::ui::Image* i = image.get()) i->gameObject().SetActive(shown);
}

void HideChildren(eng::GameObject* parent) {
  if (!parent) return;
  eng::Transform& at = parent->transform();
  for (int i = 0; i < at.childCount(); ++i) at.GetChild(i)->gameObject().SetActive(false);
}

// Gives -1 when no lobby is bound, the same value the lobby uses for no room.
int LobbyRoomId() {
  const Matches* lobby = Matches::instance.get();
  return lobby ? lobby->roomID : -1;
}

}  // namespace

void LobbyTeam::SetNameColor(const eng::Color& color) {
  if (eng::ui::Text* name = txtName.get()) name->color = color;
}

void LobbyTeam::InitData(const RovarkGenericInfor::UserTeamStatusInfor& member, bool isOwnMaster, bool isOwn) {
  uid = rec::TextString(member.uid);
  if (isOwn) {
    screen::Show(effectOwn, true);
  } else {
    screen::Show(effectOwn, false);
    // Without menu data nobody counts as a known friend, so the add-friend button shows.
    const bool known = MenuData::_menuData && MenuData::_menuData->CheckFriendOrRequestedFriend(uid);
    screen::Show(btnAddFriend, !known);
  }
  if (member.isMaster) {
    screen::Show(panelGB, true);
    screen::Show(panelGBOwn, true);
    screen::Show(panelBGEmpty, false);
    ShowSlotImage(imgMaster, true);
    SetNameColor(colorMaster);
  } else {
    SetNameColor(colorNormal);
    screen::Show(panelGB, false);
    // Kicking is offered to the room's owner only, and only on rows of members who are not the
    // owner.
    screen::Show(btnKick, isOwnMaster);
  }
  ShowSlotImage(imgItem, true);
  screen::Show(panelAvt, true);
  LauncherMenu* menu = LauncherMenu::Current();
  if (isOwn) {
    if (eng::ui::Image* avatar = imgAvt.get(); avatar && menu) avatar->SetSprite(menu->OwnAvatarSprite());
    screen::ShowText(txtName, *NetwowkData::userName);
  } else {
    if (menu) menu->SetAvatarImg(rec::TextString(member.avt), imgAvt);
    screen::ShowText(txtName, rec::TextString(member.userName));
  }
  // DrawCars only switches tiles on, so the tiles of the previous drawing have to be hidden first.
  // A member with fewer cars than before would otherwise keep old ones.
  HideChildren(panelListCar.get());
  if (member.carsList && !member.carsList->empty()) DrawCars(*member.carsList);
  screen::Show(btnMoreFriend, false);
  screen::Show(panelReady, member.status == 1);
}

// The first car becomes the large picture and the others fill the small tiles. With cars 3, 7 and
// 9 the large picture is index 2 of the sprite list, 7 goes to child 0 and 9 to child 1. If 7 is
// skipped, child 0 stays as it was and 9 still uses child 1. Cars beyond the number of tiles are
// not drawn.
void LobbyTeam::DrawCars(const std::vector<int>& cars) {
  if (cars.empty()) return;
  const int first = cars.front();
  if (const MenuSprites* sprites = MenuSprites::Current()) {
    const auto& large = sprites->Tables().listLongSpriteCars;
    if (eng::ui::Image* item = imgItem.get(); item && first > 0 && static_cast<std::size_t>(first) <= large.size())
      item->SetSprite(large[static_cast<std::size_t>(first - 1)]);
  }
  eng::GameObject* small = panelListCar.get();
  if (!small || !MenuData::_menuData) return;
  const auto& owned = MenuData::_menuData->listUserCarsDetails;
  for (std::size_t i = 1; i < cars.size() && static_cast<int>(i) <= small->transform().childCount(); ++i) {
    const auto car = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.car_id == cars[i]; });
    if (car == owned.end()) continue;  // a car the user does not own is not shown
    eng::GameObject& slot = small->transform().GetChild(static_cast<int>(i) - 1)->gameObject();
    slot.SetActive(true);
    if (auto* tile = slot.GetComponent<AutoBonusCarSelect>()) tile->InitItemCar(cars[i], car->star);
  }
}

// Takes avatar and name from the local user rather than from a member record. An empty car list
// leaves the car pictures as they are.
void LobbyTeam::SetRoomMaster(const std::vector<int>& listCars) {
  screen::Show(effectOwn, true);
  screen::Show(panelGB, true);
  screen::Show(panelGBOwn, true);
  screen::Show(panelAvt, true);
  screen::Show(panelBGEmpty, false);
  LauncherMenu* menu = LauncherMenu::Current();
  if (eng::ui::Image* avatar = imgAvt.get(); avatar && menu) avatar->SetSprite(menu->OwnAvatarSprite());
  screen::ShowText(txtName, *NetwowkData::userName);
  screen::Show(btnMoreFriend, false);
  ShowSlotImage(imgMaster, true);
  screen::Show(panelReady, false);
  SetNameColor(colorMaster);
  ShowSlotImage(imgItem, true);
  if (!listCars.empty()) DrawCars(listCars);
}

void LobbyTeam::SetNoData() {
  screen::Show(effectOwn, false);
  if (eng::ui::Image* item = imgItem.get()) {
    // The sprite is replaced as well as hidden, because InitData shows this image even for a
    // member without cars; the car of the slot's last member would reappear there.
    item->SetSprite(spTrans);
    item->gameObject().SetActive(false);
  }
  screen::Show(panelCars, true);
  screen::Show(panelGB, true);
  screen::Show(panelBGEmpty, true);
  screen::Show(btnMoreFriend, true);
  screen::Show(panelButton, true);
  screen::Show(panelGBOwn, false);
  screen::Show(panelAvt, false);
  HideChildren(panelListCar.get());
  screen::Show(panelReady, false);
  ShowSlotImage(imgMaster, false);
  screen::Show(btnKick, false);
  screen::Show(btnAddFriend, false);
}

// Only the button goes at once. The row itself is redrawn by a later room status, which shows the
// button again if the member is still there and this user owns the room.
void LobbyTeam::KickPlayer() {
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->ClickButton();
  OSNet::CSTeamKickUser{*NetwowkData::uid, LobbyRoomId(), uid}.Send();
  screen::Show(btnKick, false);
}

void LobbyTeam::AddFriend() {
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->ClickButton();
  OSNet::CSAddFriend{*NetwowkData::uid, uid}.Send();
  screen::Show(btnAddFriend, false);
}
