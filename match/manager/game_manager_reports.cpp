// The match manager's periodic reports to the game server: the battle
// report of a free-for-all room and the master ping, both sent by the room's
// master client only while it is not paused.
#include <string>

#include "data/json_writer.hpp"
#include "engine/core/log.hpp"
#include "match/car_profile_view.hpp"
#include "match/health_player.hpp"
#include "match/manager/game_manager.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

namespace {

constexpr double kBattleReportSeconds = 15;
constexpr double kMasterPingSeconds = 3;

}  // namespace

eng::Routine GameManager::IEPushInfoServer() {
  while (true) {
    if (IsMaster() && !isSleep) {
      jr::Builder users = jr::Builder::Array();
      bool ownerMissing = false;
      for (eng::GameObject* car : world().FindGameObjectsWithTag("Player")) {
        if (!car->GetComponent<HealthPlayer>()) continue;
        const std::string uid = CarProfileView::Get().OwnerUserID(*car).value_or(std::string());
        ownerMissing = ownerMissing || uid.empty();
        users.Add(uid);
      }
      const bool botZero = std::find(listIDBotsInGame.begin(), listIDBotsInGame.end(), 0) != listIDBotsInGame.end();
      if (!botZero && !ownerMissing && !users.empty()) {
        const int players = static_cast<int>(Room()->PlayerList().size());
        jr::Builder bots = jr::Builder::Array();
        for (int id : listIDBotsInGame) bots.Add(id);
        OSNet::CSIoSyncBattle{*NetwowkData::uid, RoomId(), players, users.Dump(), bots.Dump()}.Send();
      } else {
        eng::Log::Info("match: battle report skipped (a bot id 0, a car without owner, or no car)");
      }
    }
    co_await eng::WaitSeconds(kBattleReportSeconds);
  }
}

eng::Routine GameManager::IEPushPingServer_Master() {
  while (true) {
    if (IsMaster() && !isSleep)
      OSNet::CSPingMaster{*NetwowkData::uid, static_cast<int>(Room()->PlayerList().size())}.Send();
    co_await eng::WaitSeconds(kMasterPingSeconds);
  }
}

void GameManager::PushInfoEndBattle() {
  // The own car's damage manager sends its end-of-battle report once it is
  // part of the match: the car is found here by its owner's id.
  for (eng::GameObject* car : world().FindGameObjectsWithTag("Player")) {
    if (CarProfileView::Get().OwnerUserID(*car) == *NetwowkData::uid) car->SendMessage("EndBattle");
  }
}
