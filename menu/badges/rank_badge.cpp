// The rank badge with its stars, and the recount of claimable trophies.
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "menu/badges/rank_stars.hpp"
#include "menu/ui_control.hpp"

namespace {

// Slot i of the star grid: column i / 2 of StarsInRank, row i % 2.
eng::GameObject* StarSlot(const eng::Ref<eng::GameObject>& grid, int i) {
  eng::GameObject* stars = grid.get();
  if (!stars) return nullptr;
  // Slot 3, for example, is child 1 of child 1. A missing grid, column or slot gives null, which
  // both users of this function skip.
  eng::Transform* column = stars->transform().GetChild(i / 2);
  eng::Transform* slot = column ? column->GetChild(i % 2) : nullptr;
  return slot ? &slot->gameObject() : nullptr;
}

void ShowLitStar(eng::GameObject* slot, bool lit) {
  if (!slot) return;
  // Only the slot's first child is switched; the slot itself stays as it was.
  if (eng::Transform* star = slot->transform().GetChild(0)) star->gameObject().SetActive(lit);
}

}  // namespace

void UIcontrol::SetupTrophyNotification() { StartCoroutine(WaitRankData()); }

eng::Routine UIcontrol::WaitRankData() {
  co_await eng::WaitUntil([] { return MenuData::_menuData->listGameRanks.has_value(); });
  co_await eng::WaitUntil([] { return MenuData::_menuData->userRank != nullptr; });
  const auto& store = *MenuData::_menuData;
  // The waits run one after the other, so the ranks may be gone again by the time the user's rank
  // arrives; both are tested before they are dereferenced.
  if (!store.listGameRanks || !store.userRank) co_return;
  const auto& ranks = *store.listGameRanks;
  const int rank = store.userRank->rankUser;
  // A rank the ladder does not hold (0 or less, or past its end) leaves the badge as it was.
  if (rank <= 0 || rank > static_cast<int>(ranks.size())) {
    eng::Log::Info("rank badge: no rank " + std::to_string(rank) + " on the ladder");
    co_return;
  }
  // Entry i stands for rank i + 1: rank 3 shows entry 2 and hides the others.
  for (std::size_t i = 0; i < ListRankUserSprite.size(); ++i)
    screen::Show(ListRankUserSprite[i], static_cast<int>(i) + 1 == rank);
  const rank_badge::RankStars stars =
      rank_badge::StarsFor(rank, ranks[static_cast<std::size_t>(rank - 1)], store.userRank->pointUser);
  if (eng::GameObject* fourth = StarSlot(StarsInRank, 3)) fourth->SetActive(stars.fourthSlotShown);
  // Also switches off stars left lit by an earlier, higher count. For rank 1 the loop stops at
  // slot 2, so the star in the hidden fourth slot is not touched.
  for (int i = 0; i < stars.stars; ++i) ShowLitStar(StarSlot(StarsInRank, i), i < stars.lit);
}

eng::Routine UIcontrol::IWaitTrophiesData() {
  co_await eng::WaitUntil([] { return MenuData::_menuData->curUserTropies != nullptr; });
  co_await eng::WaitUntil([] { return MenuData::_menuData->listTropies.has_value(); });
  co_await eng::WaitUntil([] { return MenuData::_menuData->listGameRanks.has_value(); });
  auto& store = *MenuData::_menuData;
  if (!store.curUserTropies || !store.listTropies || !store.listGameRanks) co_return;
  // The count is added to what claimableInTrophy holds, not assigned.
  store.claimableInTrophy +=
      rank_badge::ClaimableTrophies(*store.curUserTropies, *store.listTropies, *store.listGameRanks);
  SetupMissionNoti();
}
