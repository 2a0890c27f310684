#include "social/rank_link.hpp"

#include "net/rank_screen.hpp"
#include "social/rank.hpp"

namespace {

// Forwards to the leaderboard of the current world; called only while `Up()`.
class RankBoard final : public RankScreen {
 public:
  bool Up() const override { return Rank::instance.get() != nullptr; }
  void CheckReload() override { Rank::instance->CheckReload(); }
};

}  // namespace

void RegisterRankLink() { RankScreen::Provide<RankBoard>(); }
