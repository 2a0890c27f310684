// libFuzzer target of the settings file given with --settings: loaded into
// the settings of a client, checked against rules of every kind as the
// runner checks its known keys, then read by every kind of getter, as the
// connection manager and the kits read their keys.
#include <cstddef>
#include <cstdint>

#include "engine/core/settings.hpp"
#include "engine/core/settings_rules.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::Scratch().Fresh() / "settings.json";
  fuzz::WriteBytes(file, data, size);
  eng::Settings settings;
  settings.Set("net.serverUrl", "http://127.0.0.1:1");
  if (!settings.LoadFile(file)) return 0;
  using eng::SettingKind;
  static constexpr eng::SettingRule kRules[] = {
      {"purchase_file_key", SettingKind::Text},
      {"offer_rules_key", SettingKind::Integer, 1, 1023},
      {"web.timeoutSeconds", SettingKind::Number, 1, 3600},
      {"kits.ads.available", SettingKind::Flag},
      {"", SettingKind::Integer, -1e300, 1e300},
  };
  (void)eng::CheckSettings(settings, kRules);
  for (const char* key :
       {"net.serverUrl", "purchase_file_key", "web.timeoutSeconds", "room_app_id", "kits.ads.rewardAmount", ""}) {
    (void)settings.GetString(key);
    (void)settings.GetInt(key);
    (void)settings.GetDouble(key);
    (void)settings.GetBool(key);
    (void)settings.Has(key);
  }
  return 0;
}
