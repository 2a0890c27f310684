/*
 * Gives the logging code one spelling for each text, so that the places that log the same thing
 * agree. The constants fall into three groups: what happened, the keys of the details sent with
 * it, and the keys of facts about the player. Nothing here ties an event to its parameters or
 * checks a pairing; that is left to the code that logs. Each constant is a plain pointer to a
 * literal, so compare two of them by text, not by address.
 */
#pragma once
// The texts of the analytics log: event names (with some fixed parameter
// values), parameter names and user-property names.
struct AnalyticsEvent {
  // The text, not the constant's name, identifies the event: a constant can be renamed freely,
  // while a changed text starts a separate series beside the entries already logged.
  static constexpr const char* ReceiveCar = "receive_car";
  static constexpr const char* MissionCompleted = "mission_completed";
  static constexpr const char* MissionRefresh = "mission_refresh";
  static constexpr const char* DailyCarRefresh = "daily_car_refresh";
  static constexpr const char* SocialLogin = "social_login";
  static constexpr const char* FriendAdd = "friend_add";
  static constexpr const char* FriendConfirm = "friend_confirm";
  static constexpr const char* FriendAccepted = "friend_accepted";
  static constexpr const char* ProfileRename = "profile_rename";
  static constexpr const char* ProfileGiftcode = "profile_giftcode";
  static constexpr const char* ViewWantedCar = "view_wanted_car";
  static constexpr const char* CarUpgrade = "car_upgrade";
  static constexpr const char* PlayCarDemo = "play_car_demo";
  static constexpr const char* BuyChest = "buy_chest";
  static constexpr const char* StartPlaying = "start_playing";
  static constexpr const char* BattleBegin = "battle_begin";
  static constexpr const char* PlayerDeath = "player_death";
  static constexpr const char* Respawn = "respawn";
  static constexpr const char* FreeFightFinished = "free_fight_finished";
  // Here the text is "teammate" in one word, while the value TeamMate below is "team_mate", so
  // this name cannot be built from that value the way "free_fight_finished" could be from
  // "free_fight".
  static constexpr const char* TeammateFinished = "teammate_finished";
  static constexpr const char* TutorialBegin = "tutorial_begin";
  static constexpr const char* TutorialResume = "tutorial_resume";
  static constexpr const char* TutorialSkip = "tutorial_skip";
  static constexpr const char* TutorialComplete = "tutorial_complete";
  static constexpr const char* ReconnectQelServer = "reconnect_qel_server";
  // A failure has a name of its own: an exact match on "reconnect_qel_server" leaves it out, while
  // a prefix search finds both.
  static constexpr const char* ReconnectQelServerFailed = "reconnect_qel_server_failed";
  static constexpr const char* ConnectPhoton = "connect_photon";
  static constexpr const char* DisconnectPhoton = "disconnect_photon";
  static constexpr const char* ReconnectPhoton = "reconnect_photon";
  static constexpr const char* WatchRewardedAds = "watch_rewarded_ads";
  static constexpr const char* Repair = "repair";
  static constexpr const char* FinishRepair = "finish_repair";
  static constexpr const char* UnlockChest = "unlock_chest";
  static constexpr const char* ButtonClick = "button_click";
  // Fixed parameter values.
  static constexpr const char* FreeFight = "free_fight";
  static constexpr const char* TeamMate = "team_mate";
  static constexpr const char* Regular = "regular";
  static constexpr const char* Diamond = "diamond";
  static constexpr const char* Facebook = "facebook";
  static constexpr const char* Google = "google";
  static constexpr const char* Win = "win";
  static constexpr const char* Lose = "lose";
};

// The keys carry no event name, so one such as "type" or "index" has a meaning only together with
// the event it is logged with.
struct AnalyticsParam {
  static constexpr const char* CarId = "car_id";
  static constexpr const char* Quantity = "quantity";
  static constexpr const char* Method = "method";
  static constexpr const char* MissionId = "mission_id";
  static constexpr const char* Type = "type";
  static constexpr const char* UserId = "user_id";
  static constexpr const char* CurrentStar = "current_star";
  static constexpr const char* OwnedCarCount = "owned_car_count";
  static constexpr const char* ChestId = "chest_id";
  static constexpr const char* Mode = "mode";
  // Not interchangeable with CurrentStar or KillerCarStar: the three texts differ, so one event
  // can carry all of them side by side.
  static constexpr const char* CarStar = "car_star";
  static constexpr const char* From = "from";
  static constexpr const char* KillerCarId = "killer_car_id";
  static constexpr const char* KillerCarStar = "killer_car_star";
  static constexpr const char* Index = "index";
  static constexpr const char* Gem = "gem";
  static constexpr const char* KilledCount = "killed_count";
  static constexpr const char* EnemyBotCount = "enemy_bot_count";
  static constexpr const char* BestDame = "best_dame";
  static constexpr const char* Result = "result";
  static constexpr const char* Rank = "rank";
  static constexpr const char* MateBotCount = "mate_bot_count";
  static constexpr const char* MostUsefulCarId = "most_useful_car_id";
  static constexpr const char* MostUsefulSkillId = "most_useful_skill_id";
  static constexpr const char* BestDameCarId = "best_dame_car_id";
  static constexpr const char* Step = "step";
  static constexpr const char* Uid = "uid";
  static constexpr const char* HasVideo = "has_video";
  static constexpr const char* Scenarios = "scenarios";
  static constexpr const char* Coin = "coin";
  static constexpr const char* Durability = "durability";
  static constexpr const char* Id = "id";
  static constexpr const char* Name = "name";
  static constexpr const char* Screen = "screen";
};

// UserId has the same text as AnalyticsParam::UserId, yet the two are separate constants, so
// changing one does not change the other. Gems, coins and experience carry the prefix "current_",
// while the level and the car and skin numbers do not.
struct AnalyticsUserProperty {
  static constexpr const char* UserId = "user_id";
  static constexpr const char* Level = "level";
  static constexpr const char* CurrentGems = "current_gems";
  static constexpr const char* CurrentCoins = "current_coins";
  static constexpr const char* CurrentExp = "current_exp";
  static constexpr const char* CarNumber = "car_number";
  static constexpr const char* SkinNumber = "skin_number";
};
