/*
 * Chooses the claim button for a reveal, and restores the menu whenever the tab is disabled,
 * whichever path hid it.
 */
#include "menu/home/tab_bonus.hpp"

#include "common/screen_widgets.hpp"
#include "menu/ui_control.hpp"

void TabBonus::ShowOnly(const eng::Ref<eng::GameObject>& button) {
  for (const auto* b : {&btnClaim, &btnClaimDailyBox, &btnClaimTrophyBox}) screen::Show(*b, b->get() == button.get());
}

void TabBonus::OnDisable() {
  if (UIcontrol* shell = UIcontrol::_uiControl.get()) shell->RestoreMenu();
}
