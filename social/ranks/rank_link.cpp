#include "social/ranks/rank_link.hpp"

#include "net/rank_screen.hpp"
#include "social/ranks/rank.hpp"

namespace {

// Forwards to the leaderboard of the current world; called only while `Up()`.
class RankBoard final : public RankScreen {
 public:
  bool Up() const override { return Rank::_rank.get() != nullptr; }
  void CheckReload() override { Rank::_rank->CheckReload(); }
};

}  // namespace

void RegisterRankLink() { RankScreen::Provide<RankBoard>(); }
