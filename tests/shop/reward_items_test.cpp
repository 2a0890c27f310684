/*
 * Checks how the reward widgets turn a type, an amount and a car or chest id into a picture and a
 * text. The fixture puts a menu with named sprite lists into a bare world, builds each widget by
 * hand and gives its images and texts the value "before", so an untouched part can be told from a
 * written one. A test then fills the widget and compares sprite names, which carry the list and
 * the index picked. The menu must exist before a widget is filled, because most pictures come from
 * its lists; ItemOpenCard brings its own coin and gem lists. The closing tests step a floating
 * label until it is gone, and check how a reveal splits its cars into two rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/graphic.hpp"
#include "menu/ui_control.hpp"
#include "shop/rewards/panel_reward_item_mail.hpp"
#include "shop/rewards/reward_items.hpp"
#include "shop/shop.hpp"

namespace reward_items_test {

namespace {

using eng::ui::Image;
using eng::ui::Sprite;
using eng::ui::Text;

// The index is part of the name, so a test can see which entry was picked: Named("coin", 5) gives
// coin0 to coin4, and a count of 0 gives an empty list.
std::vector<Sprite> Named(const std::string& prefix, int count) {
  std::vector<Sprite> list;
  for (int i = 0; i < count; ++i) list.push_back(Sprite{prefix + std::to_string(i), {}});
  return list;
}

// A menu shell with five coin and gem piles, three cars and two chests.
struct RewardItemsTest : ::testing::Test {
  eng::World world;
  // Kept at hand so that a test can swap the sprite lists between two widgets.
  UIcontrol* menu = nullptr;

  void SetUp() override {
    // The switch is static and outlives the world, so TearDown has to turn it back on for the
    // tests that follow.
    eng::Log::SetEnabled(false);
    menu = world.CreateObject("UIcontrol")->AddComponent<UIcontrol>();
    menu->listCoins = Named("coin", 5);
    menu->listGems = Named("gem", 5);
    menu->listCarsSprites = Named("car", 3);
    menu->listCarSpecialSprites = Named("card", 3);
    menu->listChests = Named("chest", 2);
    menu->spriteExp = Sprite{"exp", {}};
  }
  void TearDown() override { eng::Log::SetEnabled(true); }

  Image* NewImage(const char* name, eng::GameObject* parent) {
    eng::GameObject* object = world.CreateObject(name, &parent->transform());
    auto* image = object->AddComponent<Image>();
    // A widget that leaves its picture alone still shows "before" afterwards.
    image->SetSprite(Sprite{"before", {}});
    return image;
  }
  Text* NewText(const char* name, eng::GameObject* parent) {
    auto* text = world.CreateObject(name, &parent->transform())->AddComponent<Text>();
    text->SetText("before");
    return text;
  }
  DailyRewardItem* Daily() {
    eng::GameObject* object = world.CreateObject("Daily");
    auto* item = object->AddComponent<DailyRewardItem>();
    item->imgReward = NewImage("Img", object);
    item->txtValue = NewText("Txt", object);
    return item;
  }
  ItemBonus* Bonus() {
    eng::GameObject* object = world.CreateObject("Bonus");
    auto* item = object->AddComponent<ItemBonus>();
    item->imgCar = NewImage("Car", object);
    item->imgCoinGem = NewImage("Pile", object);
    // The pile starts hidden, so a test can see whether InitInfor showed it.
    item->imgCoinGem->gameObject().SetActive(false);
    item->txtQuantity = NewText("Txt", object);
    return item;
  }
  ItemOpenCard* Card() {
    eng::GameObject* object = world.CreateObject("Card");
    auto* item = object->AddComponent<ItemOpenCard>();
    item->itemBG = NewImage("Bg", object);
    item->imgBorder = NewImage("Border", object);
    item->txtQuantity = NewText("Txt", object);
    // Six entries against the menu's five: the card alone has a tier 5, for amounts above 10000.
    item->listCoins = Named("cardcoin", 6);
    item->listGems = Named("cardgem", 6);
    return item;
  }
  PanelRewardItemMail* Label() {
    eng::GameObject* object = world.CreateObject("Label");
    // The starting height of the float; the label has to climb from here to its target.
    object->AddComponent<eng::ui::RectTransform>()->SetAnchoredPosition({0, -130});
    auto* label = object->AddComponent<PanelRewardItemMail>();
    label->imgItem = NewImage("Item", object);
    label->imgBorder = NewImage("Border", object);
    label->txtQuantity = NewText("Quantity", object);
    label->txtValue = NewText("Value", object);
    // A known starting size, against which the shrinking of the font is measured.
    label->txtValue->SetFontSize(30);
    label->txtCoins = NewText("Coins", object);
    label->txtGems = NewText("Gems", object);
    return label;
  }
};

std::string Pile(const char* prefix, int tier) { return tier < 0 ? "before" : prefix + std::to_string(tier); }

// Upper bounds belong to the lower tier: 500 is tier 0 and 501 is tier 1, 2000 is tier 2 and 2001
// is tier 3. The widgets differ for amounts of zero or less: the daily item takes its first pile,
// the bonus and the card keep their picture, and the label takes its last pile.
TEST_F(RewardItemsTest, AmountTiersOfEachItem) {
  // The pile each item shows for an amount; -1 keeps the picture it had.
  struct Row {
    // Must stay 64-bit: 3000000000 cut to 32 bits would be -1294967296 and would land in the tiers
    // of the negative row.
    std::int64_t amount;
    int daily, bonus, card, label;
  };
  const std::vector<Row> rows = {
      {-7, 0, -1, -1, 4}, {0, 0, -1, -1, 4},   {1, 0, 0, 0, 0},     {500, 0, 0, 0, 0},          {501, 1, 1, 1, 1},
      {1000, 1, 1, 1, 1}, {1001, 2, 2, 2, 2},  {2000, 2, 2, 2, 2},  {2001, 3, 3, 3, 3},         {5000, 3, 3, 3, 3},
      {5001, 4, 4, 4, 4}, {10000, 4, 4, 4, 4}, {10001, 4, 4, 5, 4}, {3000000000LL, 4, 4, 5, 4},
  };
  for (const Row& r : rows) {
    // New widgets for each row, so a picture set by an earlier amount cannot hide in a row that
    // expects "before".
    DailyRewardItem* daily = Daily();
    daily->setResourceSprite(r.amount, false);
    EXPECT_EQ(daily->imgReward->sprite().name, Pile("coin", r.daily)) << r.amount;

    ItemBonus* bonus = Bonus();
    // Types and argument order differ between the widgets. The bonus takes type, amount, car, with
    // 1 for a car, 2 for gems and 3 for coins; the card takes type, car, amount, with 1 for coins,
    // 2 for gems and 3 for a car.
    bonus->InitInfor(2, r.amount, 0);
    EXPECT_EQ(bonus->imgCoinGem->sprite().name, Pile("gem", r.bonus)) << r.amount;
    EXPECT_TRUE(bonus->imgCoinGem->gameObject().activeSelf()) << "the pile shows for every amount";
    EXPECT_EQ(bonus->txtQuantity->text(), std::to_string(r.amount));

    ItemOpenCard* card = Card();
    card->InitInfor(1, 0, r.amount);
    EXPECT_EQ(card->itemBG->sprite().name, Pile("cardcoin", r.card)) << r.amount;
    EXPECT_EQ(card->txtQuantity->text(), r.amount > 0 ? std::to_string(r.amount) : "") << r.amount;
    EXPECT_FALSE(card->imgBorder->gameObject().activeSelf());

    PanelRewardItemMail* label = Label();
    label->InitInfor(1, r.amount, 0, {0, -45, 0});
    EXPECT_EQ(label->imgItem->sprite().name, Pile("coin", r.label)) << r.amount;
    EXPECT_EQ(label->txtValue->text(), std::to_string(r.amount)) << "64-bit amounts print whole";
  }
}

// Two rules for a list of unexpected length: the daily item and the bonus want exactly five piles
// and otherwise leave both picture and visibility alone, while the card and the label use what
// they can.
TEST_F(RewardItemsTest, PileListsOfTheWrongLength) {
  for (int count : {0, 4, 6}) {
    menu->listCoins = Named("coin", count);
    DailyRewardItem* daily = Daily();
    daily->imgReward->gameObject().SetActive(false);
    // 700 is tier 1, an index that the lists of 4 and 6 do have, so it is the length that gets
    // them refused and not the index.
    daily->setResourceSprite(700, false);
    EXPECT_EQ(daily->imgReward->sprite().name, "before") << count;
    EXPECT_FALSE(daily->imgReward->gameObject().activeSelf()) << count;

    ItemBonus* bonus = Bonus();
    bonus->InitInfor(3, 700, 0);
    EXPECT_EQ(bonus->imgCoinGem->sprite().name, "before") << count;
    EXPECT_FALSE(bonus->imgCoinGem->gameObject().activeSelf()) << count;
  }
  // Lists shorter than the tier take their first entry; an empty one sets nothing.
  ItemOpenCard* card = Card();
  card->listGems = Named("short", 3);
  // 20000 asks for tier 5, past the three entries.
  card->InitInfor(2, 0, 20000);
  EXPECT_EQ(card->itemBG->sprite().name, "short0");
  menu->listGems = Named("gem", 2);
  PanelRewardItemMail* label = Label();
  // 6000 asks for tier 4, past the two entries.
  label->InitInfor(2, 6000, 0, {});
  EXPECT_EQ(label->imgItem->sprite().name, "gem0");
  menu->listGems.clear();
  label = Label();
  label->InitInfor(2, 6000, 0, {});
  EXPECT_EQ(label->imgItem->sprite().name, "before");
}

// Car and chest ids count from 1, so carId 2 gives card1 and boxType 2 gives chest1. An id outside
// the list falls back to the first entry instead of keeping the picture.
TEST_F(RewardItemsTest, DailyRewardItemPicturesByType) {
  struct Case {
    RovarkGenericInfor::RewardDetail reward;
    const char* sprite;
    const char* text;
  };
  auto R = [](int type, int value, int carId, int boxType) {
    RovarkGenericInfor::RewardDetail r;
    r.type = type;
    r.value = value;
    r.carId = carId;
    r.boxType = boxType;
    return r;
  };
  const std::vector<Case> cases = {
      {R(1, 0, 0, 0), "coin0", "x0"},      {R(2, 2500, 0, 0), "gem3", "x2500"}, {R(3, 4, 2, 0), "card1", "x4"},
      {R(3, 4, 0, 0), "card0", "x4"},      {R(3, 4, 9, 0), "card0", "x4"},      {R(4, 1, 0, 2), "chest1", "x1"},
      {R(4, 1, 0, 0), "chest0", "x1"},     {R(4, 1, 0, 7), "chest0", "x1"},     {R(5, 300, 0, 0), "exp", "x300"},
      {R(9, 300, 0, 0), "before", "x300"}, {R(0, 300, 0, 0), "before", "x300"},  // unknown: no picture, the amount
  };
  for (const Case& c : cases) {
    DailyRewardItem* item = Daily();
    item->initData(c.reward);
    EXPECT_EQ(item->imgReward->sprite().name, c.sprite) << c.reward.type << "/" << c.reward.carId;
    EXPECT_EQ(item->txtValue->text(), c.text) << c.reward.type;
  }
}

// Unlike the daily item, the card and the bonus keep their picture for an unknown car.
TEST_F(RewardItemsTest, CarPicturesOnlyForKnownCars) {
  // With three cars the valid ids are 1 to 3; these lie outside that range at both ends.
  for (int carID : {0, -1, 4}) {
    ItemOpenCard* card = Card();
    card->InitInfor(3, carID, 2);
    EXPECT_EQ(card->itemBG->sprite().name, "before") << carID;
    ItemBonus* bonus = Bonus();
    bonus->InitInfor(1, 2, carID);
    EXPECT_EQ(bonus->imgCar->sprite().name, "before") << carID;
  }
  ItemOpenCard* card = Card();
  card->InitInfor(3, 3, 2);
  EXPECT_EQ(card->itemBG->sprite().name, "car2");
  EXPECT_EQ(card->txtQuantity->text(), "2");

  // The label checks its car against both tables it reads.
  menu->listCarSpecialSprites = Named("card", 6);
  PanelRewardItemMail* label = Label();
  // Car 4 fits the six special sprites but not the three car sprites, so no picture is set, though
  // the quantity still is.
  label->InitInfor(3, 5, 4, {});
  EXPECT_EQ(label->imgItem->sprite().name, "before");
  EXPECT_EQ(label->txtQuantity->text(), "5");
  EXPECT_FALSE(label->imgBorder->gameObject().activeSelf());
  label = Label();
  label->InitInfor(3, 5, 2, {});
  EXPECT_EQ(label->imgItem->sprite().name, "car1");
}

TEST_F(RewardItemsTest, SpecialCardSparklesForACarNotYetUsed) {
  eng::GameObject* object = world.CreateObject("Special");
  auto* card = object->AddComponent<ItemSpecialOpenCard>();
  card->imgItem = NewImage("Img", object);
  card->txtQuantity = NewText("Txt", object);
  card->efectNewCar = world.CreateObject("Effect", &object->transform())->AddComponent<eng::ParticleSystem>();
  card->efectNewCar->emission.enabled = false;
  // The arguments are car and quantity; the quantity is written even when the car is unknown.
  card->InitInfor(9, 3);  // unknown car: nothing set, no sparkle
  EXPECT_EQ(card->imgItem->sprite().name, "before");
  EXPECT_FALSE(card->efectNewCar->emission.enabled);
  EXPECT_EQ(card->txtQuantity->text(), "3");
  // The same card is filled again, so the empty text shows that a quantity of 0 wipes the earlier
  // "3".
  card->InitInfor(2, 0);
  EXPECT_EQ(card->imgItem->sprite().name, "car1");
  EXPECT_TRUE(card->efectNewCar->emission.enabled);
  EXPECT_EQ(card->txtQuantity->text(), "");
}

// An unknown type clears the text, where the daily item would still print the amount. The card
// also leaves its border showing, which a coin reward hides.
TEST_F(RewardItemsTest, UnknownTypesShowNothing) {
  ItemBonus* bonus = Bonus();
  bonus->InitInfor(4, 10, 1);
  EXPECT_EQ(bonus->imgCar->sprite().name, "before");
  EXPECT_EQ(bonus->txtQuantity->text(), "");
  ItemOpenCard* card = Card();
  card->InitInfor(4, 1, 10);
  EXPECT_EQ(card->itemBG->sprite().name, "before");
  EXPECT_TRUE(card->imgBorder->gameObject().activeSelf());
  EXPECT_EQ(card->txtQuantity->text(), "");
}

TEST_F(RewardItemsTest, FloatingLabelRisesFadesAndRemovesItself) {
  PanelRewardItemMail* label = Label();
  label->InitInfor(2, 750, 0, {0, -45, 0});
  EXPECT_EQ(label->imgItem->sprite().name, "gem1");
  EXPECT_EQ(label->txtValue->text(), "750");
  EXPECT_TRUE(label->txtGems->gameObject().activeSelf());
  EXPECT_FALSE(label->txtCoins->gameObject().activeSelf());
  // The reference turns empty when the label is destroyed; the raw pointers label and rect may be
  // used only while it still holds.
  const eng::Ref<PanelRewardItemMail> handle = label;
  const eng::Ref<Text> value = label->txtValue;
  auto* rect = label->GetComponent<eng::ui::RectTransform>();
  // The last font size and height are copied out on each frame, since they cannot be read once the
  // label is gone.
  int lastFont = value->fontSize();
  float height = -130;
  // 200 frames are about 3.3 seconds, a limit that ends the loop if the label fails to remove
  // itself; the check on the handle then reports it.
  for (int frame = 1; handle && frame < 200; ++frame) {
    world.Step(1.0f / 60);
    // The step just taken may have destroyed the label, so this comes before any read.
    if (!handle) break;
    EXPECT_LE(value->fontSize(), lastFont);
    lastFont = value->fontSize();
    EXPECT_GE(rect->anchoredPosition().y, height);
    height = rect->anchoredPosition().y;
    // The margin of 0.01 leaves room for rounding in the summed frame times around 0.8.
    if (label->time < 0.8f - 0.01f) {
      EXPECT_EQ(lastFont, 30) << "no shrinking before the fade";
    }
  }
  EXPECT_FALSE(handle) << "removed once its time is up";
  EXPECT_LE(lastFont, 1) << "the amount's font shrinks to nothing by the removal";
  EXPECT_NEAR(height, -45, 1.5f) << "it rose to the target height and stayed";
}

// Plain halves do not describe the split: 4 gives 2, but 6 also gives 2 and 8 gives 3, with the
// rest going to the lower row. Counts outside 1 to 8 come back unchanged, so 9 cars all go in the
// upper row.
TEST(GetNumberColumnTest, UpperRowShareOfTheCars) {
  const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2},   {6, 2},
                                                  {7, 3}, {8, 3}, {0, 0}, {9, 9}, {12, 12}, {-3, -3}};
  for (const auto& [quantity, upper] : cases) EXPECT_EQ(Shop::GetNumberColumn(quantity), upper) << quantity;
}

}  // namespace

}  // namespace reward_items_test
