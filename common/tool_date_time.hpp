#pragma once
// The new-day test, the per-package purchase counter and the device's local time.
#include <string>
#include <string_view>

#include "engine/text/date_time.hpp"

struct PlayerPrefsManager {
  static int GetNumberIapPakage(std::string_view purchaseid);
  static void SetNumberIapPakage(std::string_view purchaseid);
  // The stored day of the last new-day test ("dd-MM-yyyy"); `caller` names
  // whose marker it is (empty: the shared "Key_Time_Old").
  static std::string GetOldDateTime(std::string_view caller = {});
  static void SetOldDateTime(std::string_view dateTime, std::string_view caller = {});
};

struct ToolDateTime {
  // True the first time a caller asks on a calendar date, false after that on
  // the same date. Each caller keeps its own day, so one caller's test never
  // consumes another's new day. A clock moved backwards counts as a new day.
  static bool CheckNewDay(std::string_view caller = {});
  // The device's local date and time.
  static eng::text::DateTime LocalNow();
};
