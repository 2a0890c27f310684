#pragma once
// The menu's start burst as Socket.IO frames, from the replies in
// bench/menu_data/replies (written by make_replies.py).
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace menu_burst {

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("missing " + path.string());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// One reply as the server sends it: status, message and time first, JSON
// texts inside fields as text ("gameData" stays a record).
inline std::string Frame(const std::string& event, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json payload = {{"status", 1}, {"message", "Success"}, {"timeServer", 1714640400000}};
  for (const auto& [key, value] : fields.items())
    payload[key] = (value.is_structured() && key != "gameData") ? nlohmann::ordered_json(value.dump()) : value;
  return "42" + nlohmann::ordered_json::array({event, payload}).dump();
}

// One reply of the replies folder as its frame.
inline std::string ReplyFrame(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(CB_BENCH_DIR) / "replies";
  const auto reply = nlohmann::ordered_json::parse(ReadText(folder / (name + ".json")));
  return Frame(reply.at("event").get<std::string>(), reply.at("fields"));
}

// Every reply's frame, in the order the menu asks for them after a login.
inline std::vector<std::string> ReplyFrames() {
  static constexpr const char* kReplies[] = {"purchasepack_offers",
                                             "tracking_user_get",
                                             "tracking_screen_condition",
                                             "garage",
                                             "friend",
                                             "addfriendlist",
                                             "addfriend_invitedlist",
                                             "task",
                                             "main_noti",
                                             "dailylogin_get",
                                             "dailylogin_collect",
                                             "trophies_get",
                                             "rank_game",
                                             "rank_user",
                                             "rank",
                                             "mail",
                                             "garage_level_get",
                                             "garage_slot_get",
                                             "video_reward_get",
                                             "autobattle_get",
                                             "purchasepack_shop",
                                             "boxlist",
                                             "battle_history",
                                             "favorite"};
  std::vector<std::string> frames;
  for (const char* name : kReplies) frames.push_back(ReplyFrame(name));
  return frames;
}

// The car catalogue file the stand-in server hands out.
inline std::filesystem::path CarProfileFile() {
  return std::filesystem::path(CB_SERVER_DIR) / "static" / "car_profile.json";
}

}  // namespace menu_burst
