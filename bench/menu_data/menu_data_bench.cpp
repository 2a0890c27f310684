// Decodes the replies of the menu's start burst (the stand-in server's
// default payloads) into a bound menu store. Goal: a whole burst well under
// 1 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"

namespace {

// One reply's fields as they arrive: JSON texts inside fields travel as
// text, numbers as numbers (converted once, outside the timed loop).
struct Reply {
  std::map<std::string, rec::Text, std::less<>> texts;
  std::map<std::string, int, std::less<>> numbers;
  const rec::Text& Text(std::string_view key) const {
    static const rec::Text kAbsent;
    auto found = texts.find(key);
    return found == texts.end() ? kAbsent : found->second;
  }
  int Int(std::string_view key) const {
    auto found = numbers.find(key);
    return found == numbers.end() ? 0 : found->second;
  }
};

Reply Load(const std::string& event) {
  std::ifstream file(std::string(CB_SERVER_DIR) + "/scenarios/menu/" + event + ".json");
  if (!file) throw std::runtime_error("missing payload " + event);
  std::stringstream text;
  text << file.rdbuf();
  Reply reply;
  const auto fields = nlohmann::json::parse(text.str());
  for (const auto& [key, value] : fields.items()) {
    if (value.is_number()) reply.numbers[key] = value.get<int>();
    if (!value.is_null()) reply.texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return reply;
}

struct Burst {
  std::map<std::string, Reply> replies;
  Burst() {
    for (const char* event :
         {"tracking_user_get", "tracking_screen_condition", "friend", "addfriendlist", "addfriend_invitedlist", "task",
          "main_noti", "dailylogin_get", "dailylogin_collect", "trophies_get", "rank_game", "rank_user",
          "garage_level_get", "garage_slot_get", "video_reward_get", "autobattle_get"}) {
      replies.emplace(event, Load(event));
    }
  }
  const Reply& operator[](const char* event) const { return replies.at(event); }

  void DecodeInto(MenuDataStore& store) const {
    const auto& b = *this;
    store.DecodeTrackingUser(b["tracking_user_get"].Text("dataUser"));
    store.DecodeTrackingScreenCondition(b["tracking_screen_condition"].Text("data"));
    store.DecodeFriendsList(b["friend"].Text("friend"));
    store.DecodeRequestedAddFriendList(b["addfriendlist"].Text("addFriendList"));
    store.DecodeInvitedFriendsList(b["addfriend_invitedlist"].Text("friendInvitedList"));
    store.DecodeTasks(b["task"].Text("userTask"));
    const auto& noti = b["main_noti"];
    store.DecodeNewAchievement(noti.Int("numberFinishDaily"), noti.Int("numberFinishWeekly"),
                               noti.Int("numberFinishMain"), noti.Int("numberFinishSeasonDailyOrSeasonArchive"),
                               noti.Int("numberFinishTrophies"));
    store.DecodeDailyLogin(b["dailylogin_get"].Text("data"));
    store.DecodeDailyReward(b["dailylogin_collect"].Text("giftDetailData"));
    const auto& trophies = b["trophies_get"];
    store.DecodeUserTrophies(trophies.Text("trophiesData"), trophies.Text("trophiesUserData"), trophies.Text("endDate"),
                             trophies.Text("currentDate"));
    store.LoadGameRanksInfor(b["rank_game"].Text("rankGame"));
    store.DecodeUserRank(b["rank_user"].Text("rank"));
    const auto& garage = b["garage_level_get"];
    store.DecodeGarageInfo(garage.Int("curLevelGarage"), garage.Int("coinUpdate"), garage.Int("seconds"),
                           garage.Text("repairMoney"), garage.Int("secondsTimeOutNextVideo"),
                           garage.Int("secondsTimeOutNextVideoOfUser"), garage.Int("currentCountReward"),
                           garage.Int("maxCountReward"), garage.Text("garageSlotBase"), garage.Text("time"),
                           garage.Int("numberMustFix"));
    const auto& slots = b["garage_slot_get"];
    store.DecodeGarageSlot(slots.Text("dataSlot"), slots.Text("currentTimeServer"));
    const auto& video = b["video_reward_get"];
    store.DecodeUIVideoReward(video.Int("countNumber"), video.Text("dateReward"), video.Text("videoRewardConfig"),
                              video.Text("currentTimeServer"));
    const auto& autoBonus = b["autobattle_get"];
    store.CheckAutoBattleTime(autoBonus.Text("incomeReward"), autoBonus.Text("timeStart"),
                              autoBonus.Text("currentDate"));
  }
};

void BM_MenuBurstDecode(benchmark::State& state) {
  eng::Log::SetEnabled(false);
  eng::World world;
  world.CreateObject("MenuData")->AddComponent<MenuData>();
  world.Step(0.02f);
  const Burst burst;
  auto& store = *MenuData::_menuData;
  for (auto _ : state) {
    burst.DecodeInto(store);
    benchmark::DoNotOptimize(store.listDailyTasks.data());
  }
  state.counters["bursts/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["replies/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * burst.replies.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuBurstDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
