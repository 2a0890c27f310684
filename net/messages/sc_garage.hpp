#pragma once
// Server messages of the car collection, the garage and its repair slots, the
// car upgrade, the idle auto bonus, the daily login, the rewarded-video
// counter and the gift code.
#include "data/records/car_records.hpp"
#include "net/sc_message.hpp"

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace OSNet {

// Car collection and garage.

// Rebuilds the store's list of the user's cars from the reply.
class SCGarage final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCGarage, "garage",
    F(rec::Text, garage))
  // clang-format on
  void OnData() override;

  // Parses a creation date "MMM d, yyyy h:m:s tt" (English month abbreviation,
  // hour 1 to 12, AM or PM), double quotes removed first; nothing when the
  // text does not match.
  static std::optional<rec::DateTime> ParseCreateDate(std::string_view text);
  // The fields shared by the garage list and the upgraded car.
  static RovarkGenericInfor::CarUserDetail CarOf(const nlohmann::json& element);
};

class SCUpgrade final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCUpgrade, "upgrade",
    F(rec::Text, car))
  // clang-format on
  void OnData() override;
};

class SCDefaultSkin final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCDefaultSkin, "default_skin")
  void OnData() override {}
};

class SCGarageLevelGet final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCGarageLevelGet, "garage_level_get",
    F(int, curLevelGarage),
    F(int, coinUpdate),
    F(int, seconds),
    F(rec::Text, repairMoney),
    F(int, secondsTimeOutNextVideo),
    F(int, secondsTimeOutNextVideoOfUser),
    F(int, currentCountReward),
    F(int, maxCountReward),
    F(rec::Text, garageSlotBase),
    F(rec::Text, time),
    F(int, numberMustFix))
  // clang-format on
  void OnData() override;
};

class SCGarageLevelUpdate final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCGarageLevelUpdate, "garage_level_update")
  void OnData() override;
};

class SCGarageSlotGet final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCGarageSlotGet, "garage_slot_get",
    F(rec::Text, dataSlot),
    F(rec::Text, currentTimeServer))
  // clang-format on
  void OnData() override;
};

class SCGarageSubmit final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCGarageSubmit, "garage_submit")
  void OnData() override;
};

class SCGarageFinish final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCGarageFinish, "garage_finish")
  void OnData() override;
};

class SCGarageCancel final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCGarageCancel, "garage_cancel")
  void OnData() override {}
};

class SCGarageSlotUnlock final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCGarageSlotUnlock, "garage_slot_unlock",
    F(int, stt))
  // clang-format on
  void OnData() override {}
};

class SCGarageVideoReward final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCGarageVideoReward, "garage_video_reward")
  void OnData() override {}
};

// Timed rewards and gift code.

class SCAutoBattleGet final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCAutoBattleGet, "autobattle_get",
    F(rec::Text, carList),
    F(rec::Text, incomeReward),
    F(rec::Text, currentReward),
    F(int, maxSlot),
    F(rec::Text, timeStart),
    F(rec::Text, currentDate))
  // clang-format on
  void OnData() override;
};

class SCAutoBattleSave final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCAutoBattleSave, "autobattle_save")
  void OnData() override;
};

class SCAutoBattleReward final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCAutoBattleReward, "autobattle_reward",
    F(rec::Text, reward))
  // clang-format on
  void OnData() override;
};

class SCDailyLogin final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCDailyLogin, "dailylogin_get",
    F(rec::Text, data))
  // clang-format on
  void OnData() override;
};

class SCDailyLoginCollect final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCDailyLoginCollect, "dailylogin_collect",
    F(rec::Text, giftDetailData))
  // clang-format on
  void OnData() override;
};

class SCVideoRewardGet final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCVideoRewardGet, "video_reward_get",
    F(int, countNumber),
    F(rec::Text, dateReward),
    F(rec::Text, videoRewardConfig),
    F(rec::Text, currentTimeServer))
  // clang-format on
  void OnData() override;
};

class SCVideoRewardUpdate final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCVideoRewardUpdate, "video_reward_update",
    F(int, typeError))
  // clang-format on
  void OnData() override {}
};

// Reports to the gift-code dialog whatever the status.
class SCGiftCode final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCGiftCode, "gift_code",
    F(bool, block))
  // clang-format on
  void OnData() override;
};

}  // namespace OSNet
