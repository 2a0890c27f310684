#pragma once
// The profile tab with the battle history and favourite cars. Binds
// `instance` while it lives; the profile flow fills it in.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class TabMenuProfile : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<TabMenuProfile>> instance;

  std::string history, favorite, currentDate;
  // The open tab: 1 career stats, 2 battle history, 3 favourite cars, 4 user rank.
  int tabIndex = 1;

  void Awake() override { instance = this; }
  // The profile shows the signed-in user (the profile flow fills it in).
  void ShowUserProfile() {}
  void initHistory(const std::string& date, const std::string& historyJson) {
    currentDate = date;
    history = historyJson;
  }
  void initFavorite(const std::string& date, const std::string& favoriteJson) {
    currentDate = date;
    favorite = favoriteJson;
  }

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
  eng::Routine ShowRenameFail(int type);
};
