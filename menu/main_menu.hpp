#pragma once
// The home screen: the chest-slot carousel and the chest reveal (a 3D chest
// plays its opening, then the bonus tab shows the chest's contents as reward
// rows). Binds `_mainMenu` while it lives.
#include <string>
#include <vector>

#include "common/screen_widgets.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"

class BoxBonusItem;
class HomeCarousel;

class MainMenu : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<MainMenu>> _mainMenu;
  // True while some slot is unlocking with time left.
  static inline eng::PerWorld<bool> isCountDown;

  std::vector<RovarkGenericInfor::BoxInfor> listBonusBoxes;  // the decoded slot list, in list order
  std::vector<eng::Ref<BoxBonusItem>> listbox;               // one item per child of listBoxesItems
  bool isFirstInitBox = false;                               // the tap-to-unlock hint was shown once
  int boxSlotID = 0;                                         // the slot whose unlock or opening was asked for last
  int boxIndex = 0;                                          // the carousel's current slot position, from 0
  int typebox = 0;                                           // the chest type the next reveal shows

  // Scene-supplied.
  eng::Ref<eng::GameObject> ListBoxes;       // holder of the 3D chests (with an animator)
  eng::Ref<eng::GameObject> listBoxesItems;  // carousel content: one slot item per child
  eng::Ref<eng::GameObject> buttonNextBox, buttonPreBox;
  eng::Ref<eng::GameObject> tapBonuses;  // the bonus tab (carries TabBonus)
  eng::Template itemBonus;               // one reward row (carries ItemBonus)
  eng::Ref<eng::GameObject> objItemsUpParent, objItemsDownParent;
  eng::Ref<eng::ui::ScrollRect> scrollRect;
  // Per chest type t at t - 1: chest, glow and header sprites.
  std::vector<eng::ui::Sprite> listspBox, listBoxEffect, listspDotBox;
  std::vector<eng::Ref<eng::GameObject>> ListBox3d;  // the 3D chest of type t at t - 1
  // The carousel's unlock and open-now buttons.
  eng::Ref<eng::GameObject> objTapUnlock, objBreakButton;

  void Awake() override;
  void OnEnable() override;

  // Carousel.
  void ButtonNextBox();
  void ButtonPreBox();
  void OnBoxIndexChanged();
  int getBoxIndex() const { return boxIndex; }
  void MoveToSlot(int index);
  HomeCarousel* carousel() const { return carousel_.get(); }

  // Chest slots.
  void ActiveMainMenu(const std::string& jsonString);
  void InitBonusesList();
  void StartOpenBoxFinished();
  void SetDetailGem(int slotID, float remainTime, float maxTime, int maxGem);

  // The reveal.
  void ShowOpenBox3d(int indexBox);
  void StartShowingBonus();
  void DecodeGiftInfor(const std::string& strGift, int slotId);
  void showBox(const RovarkGenericInfor::BoxRewardDetail& rewardDetail);
  void collectDailyBoxes();
  // Reveals the next chest won on the trophy road; once none is left, the
  // tasks screen opens again on its trophy tab.
  void CollectTrophyBoxes();
  void DiableBonusMenu();
  void DestroyAllBonusesItems();

  // The entry of a per-type table for chest type `type`; a type outside the
  // table takes its first entry (empty when the table is).
  template <class T>
  static const T* ForType(const std::vector<T>& table, int type) {
    if (table.empty()) return nullptr;
    const bool inside = type >= 1 && static_cast<std::size_t>(type) <= table.size();
    return &table[inside ? static_cast<std::size_t>(type - 1) : 0];
  }

 private:
  eng::Routine BindItems();
  void AddRow(eng::GameObject* parent, int kind, std::int64_t quantity, int carId);
  eng::Ref<HomeCarousel> carousel_;
  eng::RoutineHandle binding_;
};
