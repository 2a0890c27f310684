#pragma once
// One row of a team battle's result panel: the member's best car large, the
// other cars as small cards, kills, deaths, supports, an MVP badge for the
// first two places and an add-friend button. A row whose data has not come
// yet waits for it up to 5 s.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class FrItemTeam : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgItem, imgMVP;
  eng::Ref<eng::ui::Text> txtKill, txtDead, txtSupport, txtScoreMVP;
  eng::Ref<eng::GameObject> panelHaveData, panelNoData, panelLoading;
  eng::Ref<eng::GameObject> panelStat, panelCar, panelAddFr, titleMVP;
  std::vector<eng::ui::Sprite> spriteMVPs;
  std::string userID;
  bool isBot = false;

  void InitInfor(bool isBot_, const std::string& userID_, int carIDMaxScore, const std::vector<std::int16_t>& listCarID,
                 const std::vector<std::int16_t>& listStar, int kill, int dead, int support, int score, int indexInteam,
                 bool isFriended);
  void WaitData(int index, const std::string& userID_, bool isFriended);
  void LoadingInfor();
  void ShowCar(bool isShowCar);
  void ShowNoData() {}
  void AddFriend();

 private:
  eng::Routine IEWaitData(int index, std::string uid, bool isFriended);
};
