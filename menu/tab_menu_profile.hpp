#pragma once
// The profile screen of the menu (screen 10) with four tabs: career stats (1),
// battle history (2), favourite cars with the selected car's model (3) and
// the rank ladder (4). Binds `Instance` when it starts. The history and the
// favourites come from the "battle_history" and "favorite" replies, the
// career stats from every wallet refresh of the menu shell.
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/text/date_time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "menu/profile/item_favority.hpp"
#include "menu/profile/item_history.hpp"
#include "menu/profile/profile_records.hpp"

class TabMenuProfile : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<TabMenuProfile>> Instance;
  // The rows made when the screen starts.
  static constexpr int kRowCount = 30;

  int tabIndex = 1;  // the open tab, 1 to 4
  std::vector<eng::Ref<ItemHistory>> listItemhistory;
  std::vector<eng::Ref<ItemFavority>> listitemfavority;
  std::vector<RovarkGenericInfor::ItemHistoryInfor> listitemhistoryinfo;
  std::vector<RovarkGenericInfor::ItemfavorityInfor> listitemfavorityinfo;
  // The server's current date of the last history and favourite replies.
  eng::text::DateTime curentTime, curentTimeFavotite;
  // The selected favourite row and the car model shown for it.
  eng::Ref<ItemFavority> curentitemfavority;
  eng::Ref<eng::GameObject> curentCarItem;

  // Scene-supplied: the tab buttons and their pictures, the tab panels, the
  // backdrop of the history and rank tabs, the row templates and parents.
  eng::Ref<eng::ui::Button> btnTabCarrerStats, btnTabHistory, btnTabFavority, btnTabUserRank;
  eng::ui::Sprite activeSp, deactiveSp;
  eng::Ref<eng::GameObject> TapProfile, TapHistory, Tapfavority, TapUserRank;
  eng::Ref<eng::GameObject> background;
  eng::Template itemHistory, itemFavority;  // carry an ItemHistory, an ItemFavority
  eng::Ref<eng::GameObject> parentItem, parentItemFavorite;
  // Career stats.
  eng::Ref<eng::ui::Text> txtBattleTeam, txtWinrateTeam, txtPointTeam, txtBattleIO, txtKillIO, txtComboIO, txtCarAll,
      txtSkinsAll, txtDoublekill, txtTriplekill, txtQuartarkill, txtPentarkill, txtMagarkill;
  // The selected favourite's statistics.
  eng::Ref<eng::ui::Text> txtKillFavorite, txtDieFavorite, txtBattleFavorite, txtSupportFavorite, txtWinrateFavorite;

  // The screen wakes with the menu, behind the home: it puts itself away as
  // the shell puts away its tab screens, until the shell opens it.
  void Awake() override;
  void Start() override;

  // Career stats from the wallet record; nothing without team statistics.
  // The name is not shown.
  void InitInfor(const std::string& strUserName, const std::shared_ptr<GameData>& gameData);
  // The rows of the "battle_history" reply. A date that does not parse
  // refuses the reply (MenuDecodeError) with the list and rows unchanged.
  void initHistory(const std::string& curentdate, const std::string& history);
  void DecodeHistory(const std::string& time, const std::string& jsonhistorty);
  // The rows of the "favorite" reply; an entry that does not read is skipped.
  void initFavorite(const std::string& curentdate, const std::string& favorite);
  void DecodeFavority(const std::string& time, const std::string& jsonfavority);

  void TabCarrerStats();
  void TabHistory();
  void TabFavority();
  void TabUserRank();
  // Reopens the tab of `tabIndex` (the shell shows the screen).
  void ShowUserProfile();
  // The close button: back to tab 1, then the shell's back navigation.
  void HiddenFormProfile();
  // Shows one favourite's statistics and its car's model.
  void ClickSetdataitem(int idcar, int battle, int die, int kill, int support, int win);
  void EnableCarObj(int carID);

  // The rename flow (tab_menu_profile_rename.cpp). Scene-supplied: the rename
  // dialog's panel, the floating notice of a new name (it carries a
  // ChangeNameItem) and the failure notice with its text.
  eng::Ref<eng::GameObject> panelchangeName;
  eng::Template changeNameItemTemplate;
  eng::Ref<eng::GameObject> panelRenameFail;
  eng::Ref<eng::ui::Text> txtRenameFail;
  // Opens (true) or closes the rename dialog; while it is open the favourite
  // tab's car models and the rank tab's medals are hidden.
  void ClickChangeName(bool valueChangename);
  // The buttons' form: 0 closes, anything else opens.
  void ClickChangeName(int valueChangename) { ClickChangeName(valueChangename != 0); }
  // A notice of the new name rises over the screen.
  void NoticeChangeNameSuccess();
  // After 0.2 s the failure notice shows the text of the server's error type.
  void RenameFail(int type);
  void CloseRenameFail();

 private:
  // Lights the tab's button and shows its panel alone.
  void SelectTab(int index);
  void CreateRows();
  void ShowHistoryRows();
  void SelectFirstFavorite();
  void ShowFavoriteStats(const std::string& kill, const std::string& die, const std::string& battle,
                         const std::string& support, const std::string& winrate);
  void HideShownCar();
  void ShowCarModels(bool shown);
  eng::Routine ShowRenameFail(int type);
};
