#pragma once
// What the tasks screen and its rows ask of the menu shell: the click and
// claim sounds, the data-loading panel, the gem balance and the wallet
// labels, the reward popup, the menu's task badge, the 2-s lock of a panel,
// the screens a daily task's go button leads to, the home's reveal of
// trophy chests and the chosen language's code. The menu registers it at
// composition; `Current()` is null while the shell is not up.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/view_link.hpp"
#include "data/records/account_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/ui/canvas.hpp"

class TasksMenu : public ViewLink<TasksMenu> {
 public:
  virtual ~TasksMenu() = default;
  virtual bool Up() const { return false; }

  virtual void ClickButton() {}
  virtual void ButtonClaimClicked() {}
  virtual void ShowLoadingDataPanel(bool /*isShow*/) {}
  virtual std::int64_t UserGems() const { return 0; }
  // The wallet labels from a reply's wallet record.
  virtual void UpdateUserData(const std::shared_ptr<GameData>& /*gameData*/) {}
  virtual void ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& /*list*/, int /*type*/) {}
  virtual void SetupMissionNoti() {}
  virtual void DisableInterableForSeconds(eng::ui::CanvasGroup* /*group*/) {}

  // The go button's destinations.
  virtual void ButtonShowShop(int /*tab*/) {}
  virtual void ButtonShowFriendList() {}
  virtual void ButtonShowHome() {}
  virtual void ButtonShowCarList(int /*filter*/) {}
  virtual void ButtonCreateMatch() {}

  // Reveals the next queued trophy chest on the home screen, or reopens the
  // trophy road once none is left.
  virtual void CollectTrophyBoxes() {}
  // The code of the language chosen on the settings screen.
  virtual std::string LanguageCode() const { return "en"; }
};
