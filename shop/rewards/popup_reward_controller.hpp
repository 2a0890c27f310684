#pragma once
// The menu's reward popup: flies one item per reward from a start mark to a
// centre mark, then to its landing place, and files it into the row. Hiding
// the popup ends the flight and resets the row.
#include <vector>

#include "data/records/shop_records.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"

class PopupRewardController : public eng::Component {
 public:
  bool isScale = false;
  eng::Template rewardItem;           // carries a DailyRewardItem
  eng::Ref<eng::GameObject> content;  // the row (a grid layout)
  eng::Ref<eng::GameObject> confirmButton;
  eng::Ref<eng::ui::ScrollRect> rewardScrollView;
  eng::Ref<eng::GameObject> startPos, centerPos;
  std::vector<eng::Ref<eng::GameObject>> listTransformTarget;  // landing places
  eng::Ref<eng::ui::Text> txtTitle;
  // From the row when the popup is created.
  float deltaX = 0;
  eng::Vector3 defaultPosition;
  float defaultContentX = 0, targetContentX = 0;

  void Awake() override;
  void OnDisable() override;

  // Types: 0 rewards, 1 auto bonus. Nothing for an empty list.
  void GenerateReward(const std::vector<RovarkGenericInfor::RewardDetail>& listReward, int type);
  void SetupTitle(int type);
  eng::Routine IEGenerateReward(std::vector<RovarkGenericInfor::RewardDetail> list);
  void ClosePopupReward();

  // The landing place of the i-th reward: entries 0, 2, 3, 4, then 4.
  static int LandingIndex(int i);

 private:
  void MoveRow(float by, float duration);
  void ResetRow();
  eng::Vector3 Landing(int i) const;

  eng::tween::Tween rowTween_;
  std::vector<eng::Ref<eng::GameObject>> flying_;  // items not yet in the row
};
