#pragma once
// The package offers and the screens they may pop up on: the records the
// menu store fills from the offer replies for the offer popups.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/fields/field_table.hpp"

enum class TypePurchase { Coin = 1, Gem = 2, Card = 3, Box = 4, Combo = 5 };
enum class LayoutType { Layout01 = 0, Layout02 = 1, Layout03 = 2 };

// One item of an offer: what it gives (`iconType` 0 for an empty combo).
struct ItemSolution {
  TypePurchase iconType{};
  int idItem = 0;
  int starCard = 0;
  int valueItem = 0;
};

// One package offer, by its purchase id.
struct PackageSolution {
  int purchaseID = 0;
  int purchaseType = 0;
  TypePurchase typePackage{};
  LayoutType layoutType = LayoutType::Layout01;
  rec::Text percentSale;  // a decimal integer text
  rec::Text title;
  rec::Text description;
  rec::Text timeLeft;  // end date-time text, or empty
  int originPrice = 0;
  int salePrice = 0;
  rec::Text skuPackage;
  std::vector<ItemSolution> itemConditions;
};

// Offer names allowed per screen.
struct SuggestScreen {
  std::vector<std::string> Suggesteventhome;
  std::vector<std::string> SuggesteventShop;
  std::vector<std::string> SuggesteventEndGame;
  std::vector<std::string> SuggesteventGara;
};
