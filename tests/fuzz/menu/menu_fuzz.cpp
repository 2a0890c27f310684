#include "tests/fuzz/menu/menu_fuzz.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/download_asset.hpp"
#include "common/in_app_purchase.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "net/wire/dictionary_utils.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/garage/garage_controller.hpp"
#include "shop/garage/ui_video_reward_shower.hpp"
#include "shop/store/shop.hpp"
#include "social/friends/friends.hpp"
#include "social/friends/new_friend_request.hpp"
#include "social/friends/search_friends.hpp"
#include "social/tasks/achievement.hpp"
#include "tests/fuzz/scratch_folder.hpp"

namespace fuzz {
namespace {

using Text = rec::Text;
constexpr std::size_t kMaxText = 1024;

// An absent text now and then, else fuzzed text.
Text FuzzText(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange<int>(0, 15) == 0) return std::nullopt;
  return input.ConsumeRandomLengthString(kMaxText);
}

int FuzzInt(FuzzedDataProvider& input) { return input.ConsumeIntegral<int>(); }

// A fresh menu scene: a bound store (with its purchase component), the
// connection manager's playable-car list and, when asked, the screens the
// decoders tell. One scene per input keeps every finding reproducible.
class MenuScene {
 public:
  // The data folder is the process's scratch folder, emptied between inputs
  // that wrote to it (a fresh folder for each world would cost more than
  // most decoders).
  explicit MenuScene(bool withScreens) : world_(eng::WorldConfig{.dataFolder = Scratch().Fresh()}) {
    eng::GameObject* storeObject = world_.CreateObject("MenuData");
    storeObject->AddComponent<MenuData>();
    storeObject->AddComponent<InAppPurchase>()->SetEnabled(false);
    world_.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>()->SetEnabled(false);
    auto* net = world_.CreateObject("Net")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
    net->listCarIDUsing = {1, 2, 3, 4, 5};
    NetwowkData::instance_ = net;
    if (withScreens) {
      Add<UIcontrol>();
      Add<Shop>();
      Add<Friends>();
      Add<SearchFriends>();
      Add<NewFriendRequest>();
      Add<Achievement>();
      Add<GarageController>();
      Add<DailyLoginController>();
      Add<DailyLoginRewardController>();
      Add<UIVideoRewardShower>();
    }
    world_.Step(0.02f);
  }
  MenuDataStore& store() { return *MenuData::_menuData; }
  // A few frames, so that the routines the decoders started run.
  void Frames() {
    for (int i = 0; i < 3; ++i) world_.Step(0.5f);
  }

 private:
  template <class T>
  void Add() {
    world_.CreateObject("Screen")->AddComponent<T>();
  }
  eng::World world_;
};

using Decoder = std::function<void(MenuDataStore&, FuzzedDataProvider&)>;

const std::vector<Decoder>& Decoders() {
  using In = FuzzedDataProvider;
  static const std::vector<Decoder> decoders{
      [](MenuDataStore& s, In& in) { s.DecodeTrackingUser(FuzzText(in)); },
      [](MenuDataStore& s, In& in) { s.DecodeTrackingScreenCondition(FuzzText(in)); },
      [](MenuDataStore& s, In& in) {
        auto car = FuzzText(in), coin = FuzzText(in), gem = FuzzText(in), chest = FuzzText(in);
        s.DecodePackageCondition(car, coin, gem, chest, FuzzText(in));
      },
      [](MenuDataStore& s, In& in) {
        auto cars = FuzzText(in), coins = FuzzText(in), gems = FuzzText(in), chests = FuzzText(in);
        const int gemRefresh = FuzzInt(in), maxRefresh = FuzzInt(in), curRefresh = FuzzInt(in);
        auto current = FuzzText(in);
        s.DecodeShopInfor(cars, coins, gems, chests, gemRefresh, maxRefresh, curRefresh, current, FuzzText(in));
      },
      [](MenuDataStore& s, In& in) { s.DecodeShopCarsInfor(FuzzText(in)); },
      [](MenuDataStore& s, In& in) {
        const int gemRefresh = FuzzInt(in);
        auto cars = FuzzText(in);
        const int maxRefresh = FuzzInt(in), curRefresh = FuzzInt(in);
        auto current = FuzzText(in);
        s.RefreshDailyCarFinished(std::make_shared<GameData>(), gemRefresh, cars, maxRefresh, curRefresh, current,
                                  FuzzText(in));
      },
      [](MenuDataStore& s, In& in) { s.DecodeRequestedAddFriendList(FuzzText(in)); },
      [](MenuDataStore& s, In& in) { s.DecodeFriendsList(FuzzText(in)); },
      [](MenuDataStore& s, In& in) { s.DecodeInvitedFriendsList(FuzzText(in)); },
      [](MenuDataStore& s, In& in) {
        // A request list first, so that the acceptance has one to remove.
        s.DecodeRequestedAddFriendList(FuzzText(in));
        s.AcceptFriendFinish(FuzzText(in));
      },
      [](MenuDataStore& s, In& in) {
        s.DecodeInvitedFriendsList(FuzzText(in));
        s.DecodeDenyFriendRequest(FuzzText(in));
      },
      [](MenuDataStore& s, In& in) {
        const int daily = FuzzInt(in), weekly = FuzzInt(in), main = FuzzInt(in), season = FuzzInt(in);
        s.DecodeNewAchievement(daily, weekly, main, season, FuzzInt(in));
      },
      [](MenuDataStore& s, In& in) { s.DecodeTasks(FuzzText(in)); },
      [](MenuDataStore& s, In& in) {
        const bool refresh = in.ConsumeBool(), bind = in.ConsumeBool();
        s.DecodeDailyTasks(FuzzText(in), refresh, bind);
      },
      [](MenuDataStore& s, In& in) {
        // Lists first, so that the progress has tasks to merge into.
        s.DecodeTasks(FuzzText(in));
        s.DecodeTaskProcess(FuzzText(in));
      },
      [](MenuDataStore& s, In& in) { s.DecodeDailyLogin(FuzzText(in)); },
      [](MenuDataStore& s, In& in) { s.DecodeDailyReward(FuzzText(in)); },
      [](MenuDataStore& s, In& in) {
        auto road = FuzzText(in), user = FuzzText(in), end = FuzzText(in);
        s.DecodeUserTrophies(road, user, end, FuzzText(in));
      },
      [](MenuDataStore& s, In& in) { s.LoadGameRanksInfor(FuzzText(in)); },
      [](MenuDataStore& s, In& in) { s.DecodeUserRank(FuzzText(in)); },
      [](MenuDataStore& s, In& in) {
        const int level = FuzzInt(in), coin = FuzzInt(in), seconds = FuzzInt(in);
        auto repair = FuzzText(in);
        const int video = FuzzInt(in), videoUser = FuzzInt(in), count = FuzzInt(in), maxCount = FuzzInt(in);
        auto slotBase = FuzzText(in), time = FuzzText(in);
        s.DecodeGarageInfo(level, coin, seconds, repair, video, videoUser, count, maxCount, slotBase, time,
                           FuzzInt(in));
      },
      [](MenuDataStore& s, In& in) {
        // Cars first: the home car summary reads one of them.
        s.listUserCarsDetails.resize(in.ConsumeIntegralInRange<std::size_t>(0, 3));
        auto slots = FuzzText(in);
        s.DecodeGarageSlot(slots, FuzzText(in));
      },
      [](MenuDataStore& s, In& in) {
        const int count = FuzzInt(in);
        auto date = FuzzText(in), config = FuzzText(in);
        s.DecodeUIVideoReward(count, date, config, FuzzText(in));
      },
      [](MenuDataStore& s, In& in) {
        auto income = FuzzText(in), start = FuzzText(in);
        s.CheckAutoBattleTime(income, start, FuzzText(in));
      },
      [](MenuDataStore& s, In& in) { s.DecodeLevelUp(FuzzText(in)); },
  };
  return decoders;
}

// The menu messages whose replies reach the store.
using MenuMessages =
    OSNet::TypeList<OSNet::SCGarage, OSNet::SCUpgrade, OSNet::SCGarageLevelGet, OSNet::SCGarageSlotGet,
                    OSNet::SCAutoBattleGet, OSNet::SCDailyLogin, OSNet::SCDailyLoginCollect, OSNet::SCVideoRewardGet,
                    OSNet::SCPurchasePack, OSNet::SCRefeshCarInShop, OSNet::SCTrackingUserGet,
                    OSNet::SCTrackingScreenCondition, OSNet::SCTask, OSNet::SCTaskProcess, OSNet::SCRefreshTask,
                    OSNet::SCTrophiesGet, OSNet::SCRankGame, OSNet::SCRankUser, OSNet::SCFriend, OSNet::SCAddFriendList,
                    OSNet::SCAddFriendInvitedList, OSNet::SCAcceptFriend, OSNet::SCLevelUp, OSNet::SCMainNoti>;

struct Reply {
  std::string_view event;
  OSNet::Dictionary fields;  // the message's keys with their default values
};

template <class... M>
std::vector<Reply> RepliesOf(OSNet::TypeList<M...>) {
  return {Reply{M::kEvent, OSNet::DictionaryUtils::encode(M{})}...};
}

const std::vector<Reply>& Replies() {
  static const std::vector<Reply> replies = RepliesOf(MenuMessages{});
  return replies;
}

// Each field of the message from the input, by the kind of its default value.
OSNet::Dictionary FuzzPayload(const OSNet::Dictionary& fields, FuzzedDataProvider& input) {
  OSNet::Dictionary payload = OSNet::Dictionary::object();
  for (const auto& [key, value] : fields.items()) {
    if (key == "status") {
      payload[key] = input.ConsumeIntegralInRange<int>(0, 7) == 0 ? input.ConsumeIntegral<int>() : 1;
    } else if (value.is_boolean()) {
      payload[key] = input.ConsumeBool();
    } else if (value.is_number_float()) {
      payload[key] = input.ConsumeFloatingPoint<double>();
    } else if (value.is_number()) {
      payload[key] = input.ConsumeIntegral<std::int64_t>();
    } else if (value.is_string() || value.is_null()) {
      if (Text text = FuzzText(input)) payload[key] = *text;
    }
    // Lists and records keep their defaults: the codec fuzzer covers them.
  }
  return payload;
}

}  // namespace

void MenuDecoders(FuzzedDataProvider& input) {
  const auto& decoders = Decoders();
  const auto& decode = decoders[input.ConsumeIntegralInRange<std::size_t>(0, decoders.size() - 1)];
  MenuScene scene(input.ConsumeBool());
  try {
    decode(scene.store(), input);
  } catch (const MenuDecodeError&) {
    // A refused reply field: the connection layer logs it; the store keeps what it had.
  }
  scene.Frames();
}

void MenuReplies(FuzzedDataProvider& input) {
  const auto& replies = Replies();
  const Reply& reply = replies[input.ConsumeIntegralInRange<std::size_t>(0, replies.size() - 1)];
  MenuScene scene(input.ConsumeBool());
  OSNet::NetManager& net = OSNet::NetManager::Instance();
  net.LoadEvents();
  // Two replies of the same event: the second meets the first one's data.
  for (int i = 0; i < 2 && input.remaining_bytes() > 0; ++i) {
    net.HandleEvent(reply.event, FuzzPayload(reply.fields, input));
  }
  scene.Frames();
  OSNet::NetManager::Destroy();
}

}  // namespace fuzz
