// The card-opening panel: the claimed items in two rows, revealed one card a
// second; a tap during the reveal shows the rest at once and closes the panel
// when the reveal ends.
#include "common/screen_widgets.hpp"
#include "engine/anim/animator.hpp"
#include "menu/ui_control.hpp"
#include "shop/rewards/reward_items.hpp"

// The upper row takes the larger half: 5 cards split 3 and 2, 8 cards split 4 and 4. A count
// outside 2 to 8 puts one card up and the rest down.
int UIcontrol::GetNumberCardUp(int totalCard) {
  switch (totalCard) {
    case 2:
    case 3: return 2;
    case 4:
    case 5: return 3;
    case 6:
    case 7:
    case 8: return 4;
    default: return 1;
  }
}

// Consumes the list: after a combo the caller's vector is empty, while without one it is left
// untouched. An empty list skips the rebuilding of the rows but still opens the panel and starts
// the reveal.
void UIcontrol::SetCanvas(bool hasComboValue, std::vector<RewardInfor>& listClaimItem) {
  if (!hasComboValue) return;
  if (!listClaimItem.empty()) {
    screen::Clear(panelCardUp.get());
    screen::Clear(panelCardDown.get());
    const int count = static_cast<int>(std::min(listClaimItem.size(), screen::kMaxListItems));
    const int up = std::min(GetNumberCardUp(count), count);
    for (int i = 0; i < count; ++i)
      SpawnItem(listClaimItem[static_cast<std::size_t>(i)], i < up ? panelCardUp.get() : panelCardDown.get());
  }
  screen::Show(panelOpenCard, true);
  StartCoroutine(RevealCards());
  // The reveal walks the spawned cards, not the list, so the list can be emptied while it runs.
  listClaimItem.clear();
}

void UIcontrol::SpawnItem(const RewardInfor& claimItem, eng::GameObject* parent) {
  if (!parent) return;
  if (claimItem.type == 4) {
    if (!itemSpecialOpenCardPrefab) return;
    eng::GameObject* card = world().Instantiate(itemSpecialOpenCardPrefab, &parent->transform());
    if (auto* special = card ? card->GetComponent<ItemSpecialOpenCard>() : nullptr)
      special->InitInfor(claimItem.carID, claimItem.value);
    return;
  }
  if (!itemOpenCardPrefab) return;
  eng::GameObject* card = world().Instantiate(itemOpenCardPrefab, &parent->transform());
  if (auto* normal = card ? card->GetComponent<ItemOpenCard>() : nullptr)
    normal->InitInfor(claimItem.type, claimItem.carID, claimItem.value);
}

eng::Routine UIcontrol::RevealCards() {
  co_await eng::WaitSeconds(0.5);
  co_await RevealRow(panelCardUp, false);
  co_await RevealRow(panelCardDown, true);
  // From here a tap closes the panel directly in ClosePanelOpenCard. A tap made earlier only set
  // `isTapClose`, and the panel is closed for it below. Both paths clear the two flags, so the
  // next opening starts fresh.
  isReadClose = true;
  if (isTapClose) {
    screen::Show(panelOpenCard, false);
    isReadClose = false;
    isTapClose = false;
  }
}

eng::Routine UIcontrol::RevealRow(eng::Ref<eng::GameObject> row, bool lastRow) {
  for (int i = 0;; ++i) {
    // The row is read again after every wait: it may have gone.
    eng::GameObject* at = row.get();
    eng::Transform* child = at ? at->transform().GetChild(i) : nullptr;
    // Running past the last child, or losing the row, ends the loop.
    if (!child) break;
    auto* animator = child->gameObject().GetComponent<eng::Animator>();
    if (!animator) continue;
    animator->SetEnabled(true);
    // Untouched, three cards take three seconds. The flag is read again for each card, so a tap
    // lets the running wait finish and then starts the remaining cards without a pause.
    if (!isTapClose) co_await eng::WaitSeconds(1);
  }
  // After a tap the last cards were started without a wait; this second lets them be seen before
  // RevealCards closes the panel.
  if (lastRow && isTapClose) co_await eng::WaitSeconds(1);
}

void UIcontrol::ClosePanelOpenCard() {
  ClickButton();
  isTapClose = true;
  if (!isReadClose) return;
  screen::Show(panelOpenCard, false);
  isReadClose = false;
  isTapClose = false;
}
