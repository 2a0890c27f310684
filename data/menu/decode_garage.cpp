// The garage's level and prices, its repair slots, the rewarded video, the
// auto-bonus timing and the level-up popup.
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "data/menu/store_screens.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/date_format.hpp"
#include "engine/text/number_parse.hpp"
#include "net/menu_shell.hpp"

namespace R = RovarkGenericInfor;
using jr::Json;

namespace {

// The device's local time, not the server's; the records below keep it beside the server's time
// text.
rec::DateTime LocalNowRecord() {
  return rec::DateTime(std::chrono::milliseconds(ToolDateTime::LocalNow().ToUnixMilliseconds()));
}

}  // namespace

void MenuDataStore::DecodeGarageInfo(int curLevelGarage, int coinUpdate, int seconds, const Text& repairMoney,
                                     int secondsTimeOutNextVideo, int secondsTimeOutNextVideoOfUser,
                                     int currentCountReward, int maxCountReward, const Text& garageSlotBase,
                                     const Text& time, int numberMustFix) {
  // Filled completely before it replaces garageInfo, so a holder of the old pointer keeps an
  // unchanged record.
  auto info = std::make_shared<R::GarageInfo>();
  info->curLevelGarage = curLevelGarage;
  info->coinUpdate = coinUpdate;
  info->seconds = seconds;
  info->secondsTimeOutNextVideo = secondsTimeOutNextVideo;
  info->secondsTimeOutNextVideoOfUser = secondsTimeOutNextVideoOfUser;
  info->currentCountReward = currentCountReward;
  info->maxCountReward = maxCountReward;
  info->numberMustFix = numberMustFix;
  info->currentClientTime = LocalNowRecord();
  // An absent or malformed text gives an empty tree, whose root reads as a null, so both time
  // fields then hold no text.
  const jr::Tree times = jr::Parse(time);
  info->timeStart = jr::Str(*times, "lastRewardVideo");
  info->currentTimeServer = jr::Str(*times, "currentTimeServer");
  // The temporary tree lives until the end of this statement, which keeps its views valid while
  // ReadList() runs. A text that does not parse reads as a null here.
  info->repairBase = menu_keys::ReadList<R::GarageRepairBase>(*jr::Parse(repairMoney), menu_keys::kRepairBase);
  info->garageSlotBase = menu_keys::ReadList<R::GarageSlotBase>(*jr::Parse(garageSlotBase), menu_keys::kSlotBase);
  garageInfo = std::move(info);

  // The screen call is passed no data, so the new info has to be in the store before it.
  StoreScreens::Get().GarageShowInfo();
  RefreshHomeCarSummary();
}

// An empty text keeps the current slots, while a text that does not parse replaces them with none
// and sets the repaired count to 0.
void MenuDataStore::DecodeGarageSlot(const Text& dataSlot, const Text& /*currentTimeServer*/) {
  if (!dataSlot || dataSlot->empty()) return;
  // Read once, so that all slots of one reply carry the same timeFromGameStart to go with their
  // timeLeft.
  const double sinceStart = eng::World::Current() ? eng::World::Current()->clock().realtimeSinceStartup : 0.0;
  std::vector<R::GarageSlot> slots;
  int repaired = 0;
  bool repairing = false;
  const jr::Tree list = jr::Parse(dataSlot);
  for (const auto& element : jr::Elements(*list)) {
    R::GarageSlot slot;
    slot.slot = jr::Int(element, "slot");
    slot.status = jr::Int(element, "status");
    // A slot with status 0 or below keeps the default carId and timeLeft, even if the reply
    // carries those keys.
    if (slot.status > 0) {
      slot.carId = jr::Int(element, "carId");
      slot.timeLeft = jr::Int(element, "timeLeft");
    }
    slot.timeFromGameStart = sinceStart;
    if (slot.status == 2) ++repaired;
    // Status 2 counts as repaired and any other positive status as under repair: statuses 0, 1, 2,
    // 2 give `repaired` 2 and `repairing` true.
    if (slot.status > 0 && slot.status != 2) repairing = true;
    slots.push_back(slot);
  }
  garageSlots = std::move(slots);

  StoreScreens::Get().GarageShowSlots();
  if (MenuShell* menu = MenuShell::Current()) {
    // Called with 0 as well, so a count from an earlier reply does not linger.
    menu->SetupGarageNoti(repaired);
    if (repairing) menu->Wait4RepairingCars();
  }
  RefreshHomeCarSummary();
}

// Does nothing unless the menu is at index 0, so the garage decoders can call it after every
// reply.
void MenuDataStore::RefreshHomeCarSummary() {
  MenuShell* menu = MenuShell::Current();
  if (!menu || menu->getmenuIndex() != 0) return;
  const int count = static_cast<int>(listUserCarsDetails.size());
  auto position = eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, "0"));
  // The test for a value comes first, since the comparisons dereference it. With three cars a
  // stored "2" is kept, while "3", "-1" or "abc" goes back to "0", which is also saved.
  if (!position || *position < 0 || *position >= count) {
    position = 0;  // out of range (or unreadable): the first car
    eng::PlayerPrefs::SetString(PrefsKeys::activeCar, "0");
    eng::PlayerPrefs::Save();
  }
  // Position 0 is itself out of range when there are no cars, hence this check after the
  // correction.
  if (count > 0) menu->ShowShortCarInfo(listUserCarsDetails[static_cast<std::size_t>(*position)]);
}

void MenuDataStore::DecodeUIVideoReward(int countNumber, const Text& dateReward, const Text& videoRewardConfig,
                                        const Text& currentTimeServer) {
  auto info = std::make_shared<R::UIVideoRewardInfo>();
  info->countNumber = countNumber;
  info->dateReward = dateReward;
  info->currentTimeServer = currentTimeServer;
  info->currentTimeClient = LocalNowRecord();
  // Without a readable config the limit, the timeout and the gems read as 0, and the record is
  // still stored and bound.
  const jr::Tree config = jr::Parse(videoRewardConfig);
  info->limit = jr::Int(*config, "limitSeenVideoInDay");
  info->secondsTimeout = jr::Int(*config, "secondsTimeOutNextVideo");
  info->valueGems = jr::Int(*config, "gemValueReward");
  uiVideoRewardInfo = std::move(info);
  StoreScreens::Get().VideoRewardBind();
}

void MenuDataStore::CheckAutoBattleTime(const Text& incomeReward, const Text& timeStart,
                                        const Text& currentTimeServer) {
  if (!incomeReward || incomeReward->empty()) return;
  const float maxSecondAuto = jr::Float(*jr::Parse(incomeReward), "maxSecondAuto");
  auto start = eng::text::ParseDateTime(rec::TextView(timeStart));
  auto now = eng::text::ParseDateTime(rec::TextView(currentTimeServer));
  if (!start || !now) return;  // unreadable dates set up no badge, silently
  // Both times come from the caller, so the device clock plays no part: a start at 10:00:00 and a
  // current time of 10:05:00 give 300. The value is not limited to maxSecondAuto here; both are
  // handed to the menu.
  const double elapsed = (*now - *start).TotalSeconds();
  if (MenuShell* menu = MenuShell::Current()) menu->SetupAutoBattleNoti(maxSecondAuto, elapsed);
}

void MenuDataStore::DecodeLevelUp(const Text& nextLevel) {
  if (!nextLevel || nextLevel->empty()) return;
  // Held in a named variable because `level` and `reward` are views into this tree and are read
  // until the end of the method.
  const jr::Tree parsed = jr::Parse(nextLevel);
  const Json level = *parsed;
  // Without this key `reward` is a null, so the coin, exp and car values below all read as 0.
  const Json reward = jr::Get(level, "autoBattleReward");
  MenuShell* menu = MenuShell::Current();
  if (!menu) return;
  // Fifteen int arguments matched by position alone: six pairs, each with the previous value
  // before the current one, then the three times. A swapped pair would still compile.
  menu->ShowLevelUp(jr::Int(level, "levelPrevious"), jr::Int(level, "levelCurrent"),
                    jr::Int(level, "autoBattleCarSlotPrevious"), jr::Int(level, "autoBattleCarSlotCurrent"),
                    jr::Int(level, "maxLevelCarPrevious"), jr::Int(level, "maxLevelCarCurrent"),
                    jr::Int(reward, "coinPrevious"), jr::Int(reward, "coinCurrent"), jr::Int(reward, "expPrevious"),
                    jr::Int(reward, "expCurrent"), jr::Int(reward, "carPrevious"), jr::Int(reward, "carCurrent"),
                    jr::Int(reward, "coinTime"), jr::Int(reward, "expTime"), jr::Int(reward, "carTime"));
}
