#pragma once
// One member slot of the team lobby: a member's name, avatar, owner and
// ready marks and selected cars (the first one large), the owner's kick
// button and an add-friend button for members who are no friends yet; or
// an empty slot. The lobby decides what each row shows.
#include <string>
#include <vector>

#include "data/records/match_records.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/graphic.hpp"

class LobbyTeam : public eng::Component {
 public:
  // Scene-supplied.
  eng::Ref<eng::GameObject> panelGB, panelGBOwn, panelBGEmpty, panelAvt, panelCars, panelButton;
  eng::Ref<eng::GameObject> btnKick, btnMoreFriend, btnAddFriend, panelReady, effectOwn;
  eng::Ref<eng::ui::Image> imgItem, imgAvt, imgMaster;
  eng::ui::Sprite spTrans;
  eng::Ref<eng::ui::Text> txtName;
  eng::Ref<eng::GameObject> panelListCar;
  eng::Color colorMaster{235 / 255.0f, 230 / 255.0f, 125 / 255.0f, 1};
  eng::Color colorNormal{187 / 255.0f, 222 / 255.0f, 228 / 255.0f, 1};
  // The member shown, for the kick and add-friend requests.
  std::string uid;

  // A member; `isOwnMaster`: this user owns the room; `isOwn`: the member is the user.
  void InitData(const RovarkGenericInfor::UserTeamStatusInfor& member, bool isOwnMaster, bool isOwn);
  // The owner's own row as he enters his room, from his local car choice.
  void SetRoomMaster(const std::vector<int>& listCars);
  void SetNoData();
  void OnDisable() override { SetNoData(); }
  void KickPlayer();
  void AddFriend();

 private:
  void DrawCars(const std::vector<int>& cars);
  void SetNameColor(const eng::Color& color);
};
