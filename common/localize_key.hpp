/*
 * Gives code one shared spelling of these text keys; lookups compare keys exactly, so a letter
 * changed here still compiles but no longer finds its text.
 */
#pragma once
// Text keys that code looks up itself (banners and status-effect labels).
struct LocalizeKey {
  static constexpr const char* DoubleKill = "doublekills_profile_cation";
  static constexpr const char* TripeKill = "triplekills_profile_cation";
  static constexpr const char* QuadraKill = "quartakills_profile_cation";
  static constexpr const char* PentaKill = "pentakills_profile_cation";
  static constexpr const char* MegaKill = "megakills_profile_cation";
  static constexpr const char* Combo = "combo_profile_cation";
  static constexpr const char* Stunned = "effect_stun";
  static constexpr const char* Slowed = "effect_slow";
  static constexpr const char* Silented = "effect_silent";
};
