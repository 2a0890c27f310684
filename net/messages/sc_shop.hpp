#pragma once
// Server messages of shop purchases, the shop and offer lists, the paid
// refresh of the daily cars, chest purchases and the offer tracking chain.
#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

#include <memory>
#include <string_view>

namespace OSNet {

// Confirms or refuses a purchase. A store token leaves the pending-purchase
// file only on the server's success reply; a refused one stays there.
class SCPurchase final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCPurchase, "purchase",
    F(int, purchaseId),
    F(rec::Text, reward),
    F(std::shared_ptr<GameData>, gameData),
    F(int, purchaseType),
    SECRET(rec::Text, token))
  // clang-format on
  void OnData() override;
};

class SCPurchasePack final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCPurchasePack, "purchasepack",
    F(rec::Text, carList),
    F(rec::Text, coinList),
    F(rec::Text, gemList),
    F(rec::Text, chestList),
    F(rec::Text, comboList),
    F(int, gemRefresh),
    F(int, maxRefresh),
    F(int, curRefresh),
    F(rec::Text, currentDate),
    F(rec::Text, nextDate),
    F(int, type))
  // clang-format on
  void OnData() override;
};

class SCRefeshCarInShop final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRefeshCarInShop, "refreshshop",
    F(rec::Text, carList),
    F(int, refreshGem),
    F(std::shared_ptr<GameData>, gameData),
    F(int, maxRefresh),
    F(int, curRefresh),
    F(rec::Text, currentDate),
    F(rec::Text, nextDate))
  // clang-format on
  void OnData() override;
};

class SCOpenChest final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCOpenChest, "openchest",
    F(rec::Text, gifts),
    F(std::shared_ptr<GameData>, gameData),
    F(int, chestId))
  // clang-format on
  void OnData() override;
};

class SCTrackingUserGet final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTrackingUserGet, "tracking_user_get",
    F(rec::Text, dataUser))
  // clang-format on
  void OnData() override;
};

// Downloads the offer rules when their hash changed, else loads the copy on
// the device; then lets the home screen suggest an offer.
class SCTrackingConditionGet final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTrackingConditionGet, "tracking_condition_get",
    F(rec::Text, url),
    F(rec::Text, hash))
  // clang-format on
  void OnData() override;
};

class SCTrackingScreenCondition final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTrackingScreenCondition, "tracking_screen_condition",
    F(rec::Text, data))
  // clang-format on
  void OnData() override;
};

}  // namespace OSNet
