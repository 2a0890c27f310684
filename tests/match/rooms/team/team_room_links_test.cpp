// The team room built alone: its result rows and car cards take the car
// pictures from the HUD's link, here a stand-in with pictures for cars 1 to 8.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/match_hud_link.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/fr_item_team.hpp"

namespace team_room_links_test {

namespace {

class StandInHud final : public MatchHudLink {
 public:
  std::optional<eng::ui::Sprite> CardCarSprite(int carID) const override { return Picture("card", carID); }
  std::optional<eng::ui::Sprite> ItemCarSprite(int carID) const override { return Picture("item", carID); }

 private:
  static std::optional<eng::ui::Sprite> Picture(const std::string& kind, int carID) {
    if (carID < 1 || carID > 8) return std::nullopt;
    return eng::ui::SpritesNamed({kind + std::to_string(carID)}).front();
  }
};

}  // namespace

// The best car large, the other cars small in order (the best one's repeats
// left out), the unused slots hidden; a car with no picture takes no slot.
TEST(TeamRoom, AResultRowTakesItsPicturesFromTheHudsLink) {
  MatchHudLink::Provide<StandInHud>();
  eng::World world;
  eng::GameObject* rowObject = world.CreateObject("Row");
  auto* row = rowObject->AddComponent<FrItemTeam>();
  row->imgItem = rowObject->AddComponent<eng::ui::Image>();
  row->panelCar = world.CreateObject("Cars", &rowObject->transform());
  std::vector<CardCarItem*> cards;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* card = world.CreateObject("Card", &row->panelCar->transform());
    card->SetActive(false);
    cards.push_back(card->AddComponent<CardCarItem>());
    cards.back()->imgItem = card->AddComponent<eng::ui::Image>();
  }

  row->InitInfor(false, "u", 3, {3, 5, 0, 3, 8, 40}, {1, 2}, 1, 2, 3, 0, 0, true);

  EXPECT_EQ(row->imgItem->sprite().name, "card3");
  EXPECT_EQ(cards[0]->imgItem->sprite().name, "item5");
  EXPECT_EQ(cards[1]->imgItem->sprite().name, "item8");
  EXPECT_TRUE(cards[0]->gameObject().activeSelf() && cards[1]->gameObject().activeSelf());
  EXPECT_FALSE(cards[2]->gameObject().activeSelf() || cards[3]->gameObject().activeSelf());
}

}  // namespace team_room_links_test
