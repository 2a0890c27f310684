#pragma once
// One node of the trophy road: a star or a rank medal (describing the point
// before), a progress bar, and a reward card that can be claimed.
// `TropyCard` holds the parts of one card: card 0 sits in the small frame,
// card 1 (a node with a medal) in the large one.
#include <array>
#include <string>
#include <vector>

#include "data/records/progression_records.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/graphic.hpp"

class TropyCard : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> Reward;
  eng::Ref<eng::ui::Text> Value;
  eng::Ref<eng::GameObject> Check, Blink, Claim, ButtonClaim;
};

class TrophyItem : public eng::Component {
 public:
  // The trophy's id on a node that carries one, else -1.
  int id = -1;
  eng::Ref<eng::GameObject> node, medal, handler, smallHandler, largeHandler, smallCard, largeCard;
  eng::Ref<eng::ui::Image> imgStar, imgBar;
  std::vector<eng::ui::Sprite> listStarSp, listBarSp;
  std::vector<eng::Ref<eng::GameObject>> listMedal;
  eng::Ref<eng::ui::Text> txtMedal;
  std::vector<eng::Ref<TropyCard>> listCards;
  eng::Vector3 upScale{1.2f, 1.2f, 1.2f};
  std::array<std::string, 5> listColorNameChest{"#97EFF2", "#21E34A", "#52C7F7", "#FFDF8C", "#AD59FF"};

  void InitTrophyData(bool isTrophy, const RovarkGenericInfor::TrophyDetail& trophy, bool isClaimed, int medalId,
                      const std::string& medalType, bool isMedal, bool isReach, bool isCurReach, bool isLast);
  void SetHandler(bool isMedal, bool isReach);
  void SetClaim(bool isMedal, bool isReach, bool isClaimed);
  void SetClaim(bool isClaimed);
  void SetBarStatus(int status, bool last);
  void HideNode();
  // Back to the template's look before a node is bound to another point:
  // no trophy, star and bar shown, both cards and their claim parts hidden.
  void ResetNode();
  void setMedalImage(int medalIndex);
  void SetSprite(int number, const std::vector<eng::ui::Sprite>& list, eng::ui::Image* image);
  // Sends the claim of the node's trophy.
  void ClaimTrophy();

 private:
  TropyCard* Card(bool isMedal) const;
};
