/*
 * Builds one constant table of setting rules, each pairing a key with a kind and, for numbers, a
 * lower and an upper bound, and hands it out as a read-only view. Small constexpr helpers make the
 * rows, so the table needs no set-up at run time and no call order. Many keys come from constants
 * of the classes they belong to, so a renamed key follows along here. Keys written out as text
 * have to be kept in step by hand.
 */
#include "app/known_settings.hpp"

#include <limits>

#include "app/download_asset.hpp"
#include "app/ui_start.hpp"
#include "engine/assets/bundle_cache.hpp"
#include "engine/web/web_service.hpp"
#include "menu/setting_profile.hpp"
#include "net/netwowk_data.hpp"

namespace {

using eng::SettingKind;
using eng::SettingRule;
// Infinity as the upper bound means the table sets no limit of its own; its negative does the same
// for a lower bound.
constexpr double kNoMost = std::numeric_limits<double>::infinity();  // an integer holds its own range
// Bounds are doubles even for integer settings; a double holds both int limits exactly, so nothing
// is rounded.
constexpr double kIntMax = std::numeric_limits<int>::max(), kIntMin = std::numeric_limits<int>::min();

constexpr SettingRule Text(const char* key) { return {key, SettingKind::Text}; }
constexpr SettingRule Flag(const char* key) { return {key, SettingKind::Flag}; }
// Whole and Number differ only in the kind they record; both need explicit bounds, as in
// offer_rules_key with 1 to 1023, where 2000 lies beyond the range.
constexpr SettingRule Whole(const char* key, double min, double max) { return {key, SettingKind::Integer, min, max}; }
constexpr SettingRule Number(const char* key, double min, double max) { return {key, SettingKind::Number, min, max}; }

// A row's kind and bounds should match how the setting is read. For example, Changeurl reads
// "bundles.builtInBase" with GetString, hence Text, and spells the key out itself, so a rename
// must change both places.
constexpr SettingRule kKnown[] = {
    Text("purchase_file_key"),
    Text("purchase_file_iv"),
    Whole("offer_rules_key", 1, 1023),
    Text("room_app_id"),
    Text("store_page_link"),
    Text(SettingProfile::kPrivacyUrlSetting),
    Text(UIStart::kAppKeySetting),
    Flag(DownLoadAsset::kKeepEngineLogSetting),
    Text("bundles.builtInBase"),
    Whole(eng::BundleCache::kMaxBytesSetting, 1, kNoMost),
    Text(NetSettings::kServerUrl),
    Text(NetSettings::kWebClientId),
    Text(NetSettings::kClientDomain),
    Text(NetSettings::kDevServerUrl),
    Text(NetSettings::kCaFile),
    Number(NetSettings::kDeviceIdWait, 0, 3600),
    Whole(NetSettings::kCarProfileAttempts, 1, 10),
    Number(NetSettings::kCarProfileFirstWait, 0, 3600),
    Whole(NetSettings::kMaxMessageBytes, 1, kNoMost),
    Text(eng::WebSettings::kCaFile),
    Number(eng::WebSettings::kTimeoutSeconds, 1, 3600),
    Number(eng::WebSettings::kConnectTimeoutSeconds, 1, 120),
    Whole(eng::WebSettings::kTextMaxBytes, 1, kNoMost),
    Whole(eng::WebSettings::kPictureMaxBytes, 1, kNoMost),
    Whole(eng::WebSettings::kFileMaxBytes, 1, kNoMost),
    // The kit stand-ins (platform/kits/README.md).
    Flag("kits.ads.available"),
    Flag("kits.ads.clicked"),
    Flag("kits.ads.demandOnlyLoads"),
    Text("kits.ads.outcome"),
    Text("kits.ads.placement"),
    Whole("kits.ads.rewardAmount", kIntMin, kIntMax),
    Text("kits.ads.rewardName"),
    Text("kits.analytics.dependencyStatus"),
    Text("kits.oauth.email"),
    Text("kits.oauth.errorMessage"),
    Whole("kits.oauth.errorStatus", kIntMin, kIntMax),
    Text("kits.oauth.idToken"),
    Text("kits.oauth.outcome"),
    Text("kits.oauth.userId"),
    Text("kits.purchases.currency"),
    Flag("kits.purchases.initSucceeds"),
    Text("kits.purchases.outcome"),
    Flag("kits.purchases.restoreResult"),
    Text("kits.purchases.store"),
    Whole("kits.purchases.tokenSeed", -kNoMost, kNoMost),
    Text("kits.purchases.unavailable"),
    Text("kits.purchases.ledger"),
    Text("kits.push.token"),
    Text("kits.social.accessToken"),
    Flag("kits.social.initSucceeds"),
    Text("kits.social.outcome"),
    Text("kits.social.userId"),
};

}  // namespace

// The view points into a constant with static storage, so callers may keep it for the whole run.
std::span<const eng::SettingRule> KnownSettings() { return kKnown; }
