#pragma once
// The bonus tab of a chest reveal: the reward rows and three claim buttons,
// one shown per reveal (a plain close, the next daily box, the next trophy
// box). Hiding the tab gives the menu back.
#include "engine/core/world.hpp"

class TabBonus : public eng::Component {
 public:
  eng::Ref<eng::GameObject> btnClaim, btnClaimDailyBox, btnClaimTrophyBox;

  // Shows exactly the given button.
  void ShowOnly(const eng::Ref<eng::GameObject>& button);
  void OnDisable() override;
};
