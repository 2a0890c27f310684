// The trophy road, the rank ladder and the user's own rank.
#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "data/menu/store_screens.hpp"
#include "engine/text/date_format.hpp"
#include "net/menu_shell.hpp"

namespace R = RovarkGenericInfor;
using jr::Json;

namespace {

// Turns the two reward forms of the reply into one node. With another typeReward only the id and
// minPoint are filled, and the rest keeps its defaults.
R::TrophyDetail ReadTrophyNode(const Json& element) {
  R::TrophyDetail node;
  node.id = jr::Int(element, "id");
  node.minPoint = jr::Int(element, "minPoint");
  switch (jr::Int(element, "typeReward")) {
    case 2:
      node.type = 4;
      node.boxId = jr::Int(element, "reward");
      break;
    case 1: {
      // Here "reward" is itself a JSON text inside a string, so it needs a second parse; in the
      // case above it is a plain box id.
      const jr::Tree reward = jr::Parse(jr::Str(element, "reward"));
      const Json object = *reward;
      node.type = jr::Int(object, "type");
      node.value = jr::Int(object, "value");
      if (node.type == 3) node.carId = jr::Int(object, "carId");
      if (node.type == 4) {
        // Type 4 already stands for a box node above, so an inner type 4 is renumbered to 5. A
        // reward with type 4 and valueCombo 250 becomes type 5 with value 250.
        node.type = 5;
        node.value = jr::Int(object, "valueCombo");
      }
      break;
    }
    default: break;
  }
  return node;
}

bool IsBlank(const rec::Text& text) { return !text || text->find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void MenuDataStore::DecodeUserTrophies(const Text& trophiesData, const Text& trophiesUserData,
                                       const Text& stringEndDate, const Text& stringCurrentDate) {
  if (jr::IsEmpty(trophiesData) || jr::IsEmpty(trophiesUserData)) return;
  // Dates first: a season date that does not parse stores nothing.
  auto endDate = eng::text::ParseDateTime(rec::TextView(stringEndDate));
  auto currentDateValue = eng::text::ParseDateTime(rec::TextView(stringCurrentDate));
  if (!endDate || !currentDateValue) throw MenuDecodeError("trophies: a season date does not parse");
  // Both dates come from the reply, so the device clock plays no part. An end of 10 March 00:00
  // and a current date of 8 March 12:00 give one day and 12 hours; an end already past gives a
  // negative span.
  timeBetweenTrophiesSeason = *endDate - *currentDateValue;

  const jr::Tree user = jr::Parse(trophiesUserData);
  const Json standing = *user;
  auto tropies = std::make_shared<R::CurrentUserTropies>();
  tropies->currentSeason = jr::Int(standing, "currentSeason");
  tropies->topPoint = jr::Int(standing, "topPoint");
  tropies->currentMaxPoint = jr::Int(standing, "maxPointCurrentSeason");
  tropies->currentPoint = jr::Int(standing, "currentPoint");
  // emplace makes the list present even when no id follows, so a decoded user without claims
  // differs from one with no list at all.
  auto& claimed = tropies->listClaimedId.emplace();
  for (const auto& element : jr::Elements(standing, "data")) claimed.push_back(jr::Int(element, "id"));
  curUserTropies = std::move(tropies);

  std::vector<R::TrophyDetail> nodes;
  if (auto road = jr::Parse(trophiesData)) {
    for (const auto& element : jr::Elements(*road)) nodes.push_back(ReadTrophyNode(element));
  }
  // Assigned even if the road text does not parse; the list is then present but empty, no longer
  // absent.
  listTropies = std::move(nodes);

  isTrophyReady = true;
  isAchievementReady = isTaskReady;
  // The screen may hand back a routine that waits for this data. It runs on the scene object and
  // is dropped when that object is gone.
  if (auto wait = StoreScreens::Get().TrophiesWaitData()) StartOnOwner(std::move(*wait));
}

void MenuDataStore::LoadGameRanksInfor(const Text& jsonStrGameRanks) {
  if (IsBlank(jsonStrGameRanks)) return;
  auto root = jr::Parse(jsonStrGameRanks);
  if (!root || jr::Elements(*root).empty()) return;  // no list of ranks: the ladder stays
  // Built aside and moved in at the end, so the old ladder stays whole until the new one is
  // complete.
  std::vector<R::GameRank> ranks;
  for (const auto& element : jr::Elements(*root)) {
    R::GameRank rank;
    rank.minPoint = jr::Int(element, "minPoint");
    rank.maxPoint = jr::Int(element, "maxPoint");
    rank.rank = jr::Int(element, "rank");
    rank.rankBoxList = menu_keys::ReadList<R::RankBox>(jr::Get(element, "boxes"), menu_keys::kRankBox);
    ranks.push_back(std::move(rank));
  }
  listGameRanks = std::move(ranks);
}

void MenuDataStore::DecodeUserRank(const Text& strJsonRank) {
  if (jr::IsEmpty(strJsonRank)) return;
  // A text that is not empty but does not parse still replaces the old rank, with a record of
  // default values. The menu is notified after the swap.
  auto rank = std::make_shared<R::UserRankInfo>();
  if (auto root = jr::Parse(strJsonRank)) {
    rank->pointUser = jr::Int(*root, "pointUser");
    rank->rankUser = jr::Int(*root, "rank");
  }
  userRank = std::move(rank);
  if (MenuShell* menu = MenuShell::Current()) menu->SetupTrophyNotification();
}
