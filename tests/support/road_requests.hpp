#pragma once
// The requests a client sends on its way from the device login to the filled
// menu, each whole (every key and value, in order), for the tests that follow
// that road against the stand-in server.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/stand_in_server.hpp"

namespace cbtest {

using SentRequest = std::pair<std::string, nlohmann::ordered_json>;  // event, payload

// The requests as they arrived, in order.
inline std::vector<SentRequest> Requests(const std::vector<ReceivedEvent>& events) {
  std::vector<SentRequest> out;
  for (const auto& e : events) out.emplace_back(e.event, e.data);
  return out;
}

// The "login2" payload of a device login (connect type 0) of `deviceId`,
// whose token is `token`.
inline nlohmann::ordered_json DeviceLogin(const std::string& deviceId, const std::string& token) {
  return {{"googleId", nullptr}, {"deviceId", deviceId}, {"token", token}, {"connectType", 0},
          {"language", nullptr}, {"codeVersion", 1},     {"isConfirm", 0}};
}

// Where the car catalogue comes from at the car-profile reply: downloaded
// (the reply's follow-up requests go out while it downloads, and the menu's
// start burst follows its decode), or a kept copy with the announced digest,
// decoded at once inside the reply (so the burst comes before the follow-ups).
enum class Catalogue { Downloaded, Kept };

// The device login (connect type 0) of `deviceId`, whose token is `token`,
// and what follows it up to the menu's filled start burst. The user is `uid`,
// the push token the messaging service delivered `pushToken`.
inline std::vector<SentRequest> DeviceLoginRoad(const std::string& uid, const std::string& deviceId,
                                                const std::string& token, const std::string& pushToken,
                                                Catalogue catalogue = Catalogue::Downloaded) {
  using Json = nlohmann::ordered_json;
  const Json byUid = {{"uid", uid}};
  std::vector<SentRequest> road = {
      {"login2", DeviceLogin(deviceId, token)},
      {"tracking_screen_condition", Json::object()},
      {"gamedata", byUid},  // the home screen, shown again once signed in, asks for the wallet
      {"car_profile", byUid},
  };
  const std::vector<SentRequest> followUps = {
      {"purchasepack", {{"uid", uid}, {"displayType", 5}, {"language", "en"}}},
      {"tracking_user_get", Json::object()},
      {"noti_token", {{"deviceType", 0}, {"deviceId", deviceId}, {"token", pushToken}}},
  };
  const std::vector<SentRequest> menuBurst = {
      {"boxlist", byUid},
      {"battle_history", {{"uid", uid}, {"page", 0}, {"PAGE_SIZE", 10}}},
      {"favorite", byUid},
      {"garage_level_get", Json::object()},
      {"video_reward_get", Json::object()},
      {"garage_slot_get", Json::object()},
      {"rank_user", byUid},
      {"rank_game", byUid},
      {"trophies_noti", Json::object()},
      {"autobattle_get", byUid},
  };
  const bool kept = catalogue == Catalogue::Kept;
  for (const auto* part : {kept ? &menuBurst : &followUps, kept ? &followUps : &menuBurst})
    road.insert(road.end(), part->begin(), part->end());
  return road;
}

// The offer-rules request follows the reply to "tracking_user_get", so it
// races with the menu's burst: it is checked (after that request, with an
// empty payload) and taken out, leaving the rest in their fixed order.
inline std::vector<SentRequest> WithoutOfferRulesRequest(std::vector<SentRequest> sent) {
  const auto find = [&](const char* event) {
    return std::find_if(sent.begin(), sent.end(), [&](const SentRequest& r) { return r.first == event; });
  };
  const auto rules = find("tracking_condition_get");
  if (rules == sent.end()) {
    ADD_FAILURE() << "no \"tracking_condition_get\" was sent";
    return sent;
  }
  EXPECT_GT(rules - sent.begin(), find("tracking_user_get") - sent.begin());
  EXPECT_EQ(rules->second, nlohmann::ordered_json::object());
  sent.erase(rules);
  return sent;
}

}  // namespace cbtest
