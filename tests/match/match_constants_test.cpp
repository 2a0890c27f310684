// The pickup list the item waves choose from, the tag texts that differ from
// their names, and byte colours read as float colours.
#include "match/match_constants.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace match_constants_test {

TEST(MatchConstants, PickupTagsInWaveOrderAndOddTextsLetterForLetter) {
  const std::vector<std::string_view> items(TagName::ListItems.begin(), TagName::ListItems.end());
  EXPECT_EQ(items, (std::vector<std::string_view>{"ItemHealth", "ArmItem", "CreItem", "DameItem", "SpeedItem"}));
  const std::pair<std::string_view, std::string_view> odd[] = {
      {TagName::ItemDame, "DameItem"},          {TagName::ItemCre, "CreItem"},
      {TagName::LabelRespawn, "LableRespawn"},  {TagName::Revival, "revival"},
      {TagName::TargetMiniMap, "tagetMiniMap"}, {TextureColor::ColorMain, "__Coloror"},
  };
  for (const auto& [constant, text] : odd) EXPECT_EQ(constant, text);
}

TEST(MatchConstants, ByteColoursDivideBy255) {
  const eng::Color team = TextureColor::colorFlagTeam.ToColor();
  EXPECT_FLOAT_EQ(team.r, 0.0f);
  EXPECT_FLOAT_EQ(team.g, 200.0f / 255.0f);
  EXPECT_FLOAT_EQ(team.a, 1.0f);
  const eng::Color cage = TextureColor::colorGreen1.ToColor();
  EXPECT_FLOAT_EQ(cage.a, 123.0f / 255.0f);
}

}  // namespace match_constants_test
