#pragma once
// The match's fixed values, shared by the launcher, the HUD, the cars, the
// items and the bots so that every part uses the same texts and numbers.
// Nothing here changes at run time.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/color.hpp"

// Waits, durations (seconds unless the name says otherwise) and pickup rates.
struct TimeWaiting {
  static constexpr float timeWaitServerResponseConst = 10.0f;
  static constexpr float timeWaitStartingGameMaxConst = 20.0f;
  static constexpr float timeWaitGoInGameMaxConst = 25.0f;
  static constexpr float timeBattleConst = 300.0f;
  static constexpr float timeBattlePlayersStartingPlay = 10.0f;
  static constexpr float timeWaitPressMainMenuIO = 30.0f;
  static constexpr float timeWaitPressContinue = 60.0f;
  static constexpr float timeAutoBonusEnableGetSet = 5.0f;
  static constexpr float timeStartGameTeamMate = 15.0f;
  static constexpr float timeWaitClaimMail = 15.0f;
  static constexpr float timeWaitClaimDailyReward = 5.0f;
  static constexpr float timeToHolding = 0.2f;
  static constexpr float timeDemo = 180.0f;
  static constexpr float regenationRate = 0.3f;
  static constexpr float hasteRate = 0.2f;
  static constexpr std::int16_t timeHaste = 15;
  static constexpr float doubleDamage = 1.0f;
  static constexpr std::int16_t timeDoubleDamage = 15;
  static constexpr float shieldRate = 0.2f;
  static constexpr std::int16_t timeShield = 20;
  static constexpr int levelPoweup = 1;
  static constexpr float powerUpRate = 0.1f;
  static constexpr std::int16_t timePowerUp = 20;
  static constexpr float timeCheckKilll = 30.0f;
  static constexpr float time2ActiveButton = 2.0f;
  static constexpr float time2HidePopup = 1.0f;
  static constexpr float timePercentHealer = 1.0f;
  static constexpr float percentHealer = 0.2f;
};

// The free-for-all mode.
struct IOGameMode {
  static constexpr int numberRespawnIO = 3;
};

// Object tags (and two layer names). Several texts differ from their
// constant's name ("DameItem", "LableRespawn", "tagetMiniMap"): the scenes
// carry them as written here.
struct TagName {
  static constexpr std::string_view Flag = "Flag";
  static constexpr std::string_view Healer = "Healer";
  static constexpr std::string_view Hiden = "Hiden";
  static constexpr std::string_view Hiden1 = "Hiden1";
  static constexpr std::string_view Hiden2 = "Hiden2";
  static constexpr std::string_view Hiden3 = "Hiden3";
  static constexpr std::string_view Hiden4 = "Hiden4";
  static constexpr std::string_view Hiden5 = "Hiden5";
  static constexpr std::string_view Hiden6 = "Hiden6";
  static constexpr std::string_view ChildHiden1 = "ChildHiden1";
  static constexpr std::string_view ChildHiden2 = "ChildHiden2";
  static constexpr std::string_view ChildHiden3 = "ChildHiden3";
  static constexpr std::string_view ChildHiden4 = "ChildHiden4";
  static constexpr std::string_view ChildHiden5 = "ChildHiden5";
  static constexpr std::string_view ChildHiden6 = "ChildHiden6";
  static constexpr std::string_view Bot = "Bot";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Default = "Default";
  static constexpr std::string_view ItemHealth = "ItemHealth";
  static constexpr std::string_view ItemDame = "DameItem";
  static constexpr std::string_view ItemCre = "CreItem";
  static constexpr std::string_view ItemArm = "ArmItem";
  static constexpr std::string_view ItemSpeed = "SpeedItem";
  static constexpr std::string_view LineDirection = "LineDirection";
  static constexpr std::string_view LineReg = "LineReg";
  static constexpr std::string_view Map = "Map";
  static constexpr std::string_view LabelRespawn = "LableRespawn";
  static constexpr std::string_view Revival = "revival";
  static constexpr std::string_view TargetMiniMap = "tagetMiniMap";

  // The pickup tags the item waves choose from, in this order.
  static constexpr std::array<std::string_view, 5> ListItems = {ItemHealth, ItemArm, ItemCre, ItemDame, ItemSpeed};
};

// How many pickup kinds there are: a kind is an index into TagName::ListItems.
inline constexpr int kItemKindCount = static_cast<int>(TagName::ListItems.size());

// Colours of cars, flags and flag cages, and the shader colour properties.
struct TextureColor {
  static constexpr eng::Color colorTextureNormal{1, 1, 1, 1};
  static constexpr eng::Color colortTextureOnHiden{0.6f, 0.6f, 0.6f, 1};
  static constexpr eng::Color32 colorFlagTeam{0, 200, 0, 255};
  static constexpr eng::Color32 colorFlagEnemy{200, 0, 0, 255};
  static constexpr eng::Color32 colorGreen1{0, 58, 17, 123};
  static constexpr eng::Color32 colorGreen2{13, 75, 18, 128};
  static constexpr eng::Color32 colorGreen3{19, 255, 0, 128};
  static constexpr eng::Color32 colorRed1{58, 0, 8, 123};
  static constexpr eng::Color32 colorRed2{255, 23, 23, 128};
  static constexpr eng::Color32 colorRed3{255, 5, 0, 128};
  static constexpr eng::Color32 colorWhite{255, 255, 255, 255};
  static constexpr std::string_view ColorMain = "__Coloror";
  static constexpr std::string_view ColorTW = "_TW_Color";
  static constexpr std::string_view ColorTint = "_TintColor";
};
