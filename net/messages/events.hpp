/*
 * Keeps the protocol's event names in one macro table and expands it twice inside Events. The
 * first expansion declares a string_view constant for each row, for code that names an event; the
 * second fills kAll, for code that walks the names or looks one up. Both read the same rows, so
 * adding or removing a row changes the constant and its kAll entry together. Every row but the
 * last ends in a backslash, and a new last row needs one put on the row before it. Both are
 * compile-time constants, so no start-up order matters.
 */
#pragma once
// The event names of the game-server protocol: every event of a client or
// server message, plus "acceptplay", "car_info" and "car_trial", which no
// message class uses. Each constant is named after its value in upper case.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// X(constant name, event name), in declaration order.
#define CB_GAME_EVENTS(X)                                   \
  X(PING, "ping_")                                          \
  X(PONG, "pong_")                                          \
  X(REGISTER, "register")                                   \
  X(LOGIN, "login")                                         \
  X(LOGIN2, "login2")                                       \
  X(LOGIN2CONFIRM, "login2_confirm")                        \
  X(LOGOUT, "logout")                                       \
  X(LOGOUT2, "logout2")                                     \
  X(RELOGIN2, "relogin2")                                   \
  X(RENAME, "rename")                                       \
  X(TASK, "task")                                           \
  X(COMPLETETASK, "completetask")                           \
  X(GARAGE, "garage")                                       \
  X(SKILLCONFIG, "skillconfig")                             \
  X(PURCHASEPACK, "purchasepack")                           \
  X(RANK, "rank")                                           \
  X(RANKREWARD, "rank_reward")                              \
  X(FRIEND, "friend")                                       \
  X(ENDOPENBOX, "endopenbox")                               \
  X(CONNECTFACEBOOK, "connect_facebook")                    \
  X(JOINROOMS, "joinrooms")                                 \
  X(LEAVEROOMS, "leaverooms")                               \
  X(SETROOMMASTER, "setroommaster")                         \
  X(UPDATEBOT, "updatebot")                                 \
  X(LANGUAGE, "language")                                   \
  X(LANGUAGE_UPDATE, "language_update")                     \
  X(PURCHASE, "purchase")                                   \
  X(OPENCHEST, "openchest")                                 \
  X(UPGRADE, "upgrade")                                     \
  X(TARTOPENBOX, "startopenbox")                            \
  X(SEARCH, "search")                                       \
  X(ADDFRIEND, "addfriend")                                 \
  X(REFRESHSHOP, "refreshshop")                             \
  X(ADDFRIENDLIST, "addfriendlist")                         \
  X(ACCEPTFRIEND, "acceptfriend")                           \
  X(ENDBATTLE, "endbattle")                                 \
  X(REFRESHTASK, "refresh_task")                            \
  X(TASKREWARD, "taskreward")                               \
  X(TASK_PROCESS, "task_process")                           \
  X(TEAMENDBATTLE, "team_endbattle")                        \
  X(TEAMLEAVEBATTLE, "team_leavebattle")                    \
  X(TEAMJOINROOM, "team_joinroom")                          \
  X(TEAMBATTLEISREADY, "team_battleisready")                \
  X(TEAMLEAVEROOM, "team_leaveroom")                        \
  X(TEAMCREATEROOM, "team_createroom")                      \
  X(TEAMDESTROYROOM, "team_destroyroom")                    \
  X(TEAMSELECTCAR, "team_selectcar")                        \
  X(TEAMREADY, "team_ready")                                \
  X(TEAMGOBATTLE, "team_gobattle")                          \
  X(TEAMFINDBATTLE, "team_findbattle")                      \
  X(TEAMJOINBATTLE, "team_joinbattle")                      \
  X(TEAMSTARTBATTLE, "team_startbattle")                    \
  X(TEAMDISBATTLE, "team_disbattle")                        \
  X(TEAMUPDATEBATTLE, "team_updatebattle")                  \
  X(TEAMFRIENDLIST, "team_friendlist")                      \
  X(INVITEPLAY, "inviteplay")                               \
  X(ACCEPTPLAY, "acceptplay")                               \
  X(INVITELIST, "invitelist")                               \
  X(TEAMROOMSTATUS, "team_roomstatus")                      \
  X(TEAMKICKUSER, "team_kickuser")                          \
  X(TEAMKICKEDOUT, "team_kickedout")                        \
  X(BATTLEHISTORY, "battle_history")                        \
  X(FAVORITE, "favorite")                                   \
  X(DEFAULTSKIN, "default_skin")                            \
  X(MAIL, "mail")                                           \
  X(MAILUPDATE, "mail_update")                              \
  X(MAILREWARD, "mail_reward")                              \
  X(MAILNEW, "mail_new")                                    \
  X(CARPROFILE, "car_profile")                              \
  X(ASSETVERSION, "asset_version")                          \
  X(ASSET, "asset")                                         \
  X(CARINFO, "car_info")                                    \
  X(CARINFOBOT, "car_info_bot")                             \
  X(PINGPHOTON, "ping_photon")                              \
  X(SWITCHMASTER, "switch_master")                          \
  X(BOXLIST, "boxlist")                                     \
  X(REJECTMASTER, "reject_master")                          \
  X(ACCEPTMASTER, "accept_master")                          \
  X(RESPAWN, "respawn")                                     \
  X(GAMEDATA, "gamedata")                                   \
  X(IO_JOINROOM, "io_joinroom")                             \
  X(IO_JOINROOM_CONFIRM, "io_joinroom_confirm")             \
  X(IO_LEAVEROOM, "io_leaveroom")                           \
  X(IO_UPDATEBOT, "io_updatebot")                           \
  X(IO_STARTBATTLE, "io_startbattle")                       \
  X(IO_ENDBATTLE_DEMO, "io_endbattle_demo")                 \
  X(ROOM_REGION, "room_region")                             \
  X(PING_MASTER, "ping_master")                             \
  X(IO_SYNCBATTLE, "io_syncbattle")                         \
  X(CARINFOPLAYER, "car_info_player")                       \
  X(IO_ENDGAME, "io_endgame")                               \
  X(RANKUSER, "rank_user")                                  \
  X(RANKGAME, "rank_game")                                  \
  X(GIFTCODE, "gift_code")                                  \
  X(NOTIFICATION, "notification")                           \
  X(AUTOBATTLE_GET, "autobattle_get")                       \
  X(AUTOBATTLE_SAVE, "autobattle_save")                     \
  X(AUTOBATTLE_REWARD, "autobattle_reward")                 \
  X(BOXDETAIL, "box_detail")                                \
  X(DAILYLOGIN_GET, "dailylogin_get")                       \
  X(DAILYLOGIN_COLLECT, "dailylogin_collect")               \
  X(TROPHIES_GET, "trophies_get")                           \
  X(TROPHIES_REWARD, "trophies_reward")                     \
  X(GARAGE_LEVEL_GET, "garage_level_get")                   \
  X(GARAGE_LEVEL_UPDATE, "garage_level_update")             \
  X(GARAGE_SLOT_GET, "garage_slot_get")                     \
  X(GARAGE_SLOT_UNLOCK, "garage_slot_unlock")               \
  X(GARAGE_SUBMIT, "garage_submit")                         \
  X(GARAGE_CANCEL, "garage_cancel")                         \
  X(GARAGE_FINISH, "garage_finish")                         \
  X(GARAGE_VIDEO_REWARD, "garage_video_reward")             \
  X(TRACKING_CONDITION_GET, "tracking_condition_get")       \
  X(TRACKING_USER_GET, "tracking_user_get")                 \
  X(TRACKING_SCREEN_CONDITION, "tracking_screen_condition") \
  X(CAR_TRIAL, "car_trial")                                 \
  X(ADDFRIEND_INVITEDLIST, "addfriend_invitedlist")         \
  X(VIDEO_REWARD_UPDATE, "video_reward_update")             \
  X(VIDEO_REWARD_GET, "video_reward_get")                   \
  X(NOTI_TOKEN, "noti_token")                               \
  X(TROPHIES_NOTI, "trophies_noti")                         \
  X(MAIN_NOTI, "main_noti")                                 \
  X(LEVEL_UP, "level_up")

namespace OSNet {

// Holds static members only, so no object is needed: code writes Events::PING. Static constexpr
// data members are implicitly inline, so many source files can include the header without a
// separate definition. The views point at string literals, which live as long as the program, so
// copies can be kept freely. Each element of kAll spells out its pair type because std::array
// deduces its element type and length from the list, and a bare braced pair would give it nothing
// to deduce from. The length thus follows the table, and no count has to be updated.
struct Events {
// Turns one row into one declaration: X(PING, "ping_") becomes static constexpr std::string_view
// PING = "ping_"; a view of 5 characters. The semicolon belongs to the macro because rows follow
// each other with no separator; the entry macro for kAll ends in a comma for the same reason. A
// name must not be a macro at this point, or the preprocessor replaces it in the declaration,
// while #name in kAll keeps the spelling of the row. The #undef after use keeps the helper out of
// files that include this header, while CB_GAME_EVENTS stays defined.
#define CB_EVENT_CONSTANT(name, value) static constexpr std::string_view name = value;
  // Two rows with the same name stop the build, since a member cannot be declared twice, but two
  // rows with the same value compile and give kAll two entries. Take the wire text from the second
  // argument, not from the constant's spelling: LOGIN2CONFIRM is "login2_confirm", while
  // IO_JOINROOM_CONFIRM keeps its underscore, and PING is "ping_". Row order sets the order of
  // kAll, which is not sorted (REGISTER stands before LOGIN), so a lookup there has to scan, and a
  // row inserted in the middle shifts the indexes after it.
  CB_GAME_EVENTS(CB_EVENT_CONSTANT)
#undef CB_EVENT_CONSTANT

  // Every constant as {name, value}, in declaration order.
  static constexpr std::array kAll = {
#define CB_EVENT_ENTRY(name, value) std::pair<std::string_view, std::string_view>{#name, value},
      CB_GAME_EVENTS(CB_EVENT_ENTRY)
#undef CB_EVENT_ENTRY
  };
};

}  // namespace OSNet
