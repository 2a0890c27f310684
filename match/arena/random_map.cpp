/*
 * Carries the map choice from Start to ApplyMap. Start branches on the mode and on how many
 * players are in the room; the id then comes from Rpc_RandomMap, from OnSerializeView or from
 * MasterRandomMap's own pick, and each of these leads to InitMap, which waits for the game manager
 * and applies the stored id. hasMapID records that an id was taken, masterInitMapID that the
 * choosing side has begun, and isInitMap that InitMap has run through. The sync-rate control is
 * separate and uses its own remote call.
 */
#include "match/arena/random_map.hpp"

#include <sstream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "match/manager/game_manager.hpp"
#include "match/sync/sync_transform.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

namespace {
constexpr float kMasterChoiceWait = 0.5f;
constexpr float kRoomMasterReportWait = 2.0f;
const eng::Vector3 kMiniMapCam1{136.4f, 90.0f, 0.0f};
const eng::Vector3 kMiniMapCam2{0.0f, 90.0f, 0.0f};

void SetActive(const eng::Ref<eng::GameObject>& object, bool on) {
  if (eng::GameObject* o = object.get()) o->SetActive(on);
}

void MoveTo(eng::World& world, const char* name, eng::Vector3 position) {
  if (eng::GameObject* o = world.Find(name))
    o->transform().SetPosition(position);
  else
    eng::Log::Warning(std::string("map set-up: no scene object \"") + name + "\"");
}
}  // namespace

// Created on first use, so SetSceneViewId and Awake can run in either order and still share one
// view.
plat::room::NetworkView* RandomMap::View() { return gameObject().GetOrAddComponent<plat::room::NetworkView>(); }

void RandomMap::SetSceneViewId(int id) { View()->SetSceneViewId(id); }

void RandomMap::Awake() {
  plat::room::NetworkView* view = View();
  view->Observe(this);
  // The registered names must match the strings passed to RPC below.
  view->RegisterRpc("Rpc_RandomMap", &RandomMap::Rpc_RandomMap, this);
  view->RegisterRpc("RPC_BtnSetSeriTransPlayer", &RandomMap::RPC_BtnSetSeriTransPlayer, this);
}

void RandomMap::Start() {
  modeGame = *Launcher::modeGame;
  if (modeGame == ModeType::TUTORIAL) {
    // The tutorial has a fixed map and leaves isStart false, so OnSerializeView starts no random
    // choice for it.
    mapid = 2;
    StartCoroutine(InitMap());
  } else if (modeGame != ModeType::TEAM) {
    const auto* client = world().findService<plat::room::RoomClient>();
    if (client && client->PlayerList().size() == 1)
      RandomMapS();
    else
      isStart = true;  // the id comes from the master
  }
  if (View()->IsMine()) StartCoroutine(IESetRoomMaster());
}

void RandomMap::RandomMapS() {
  isStart = true;
  masterInitMapID = true;
  // The upper bound is exclusive, so this gives 1 or 2.
  mapid = world().random().Range(1, 3);
  // Kept by the room, so a client that joins later gets it too. This client
  // takes the id when its own copy arrives.
  View()->RPC("Rpc_RandomMap", plat::room::RpcTarget::AllBufferedViaServer, mapid);
}

void RandomMap::Rpc_RandomMap(std::int32_t _mapId) {
  // Whichever id came first stands; a later call changes nothing.
  if (hasMapID) return;
  hasMapID = true;
  mapid = _mapId;
  StartCoroutine(InitMap());
}

void RandomMap::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) {
  if (stream.IsWriting()) {
    stream.SendNext(mapid);
    // The choice starts with the first state written after Start, and the flag keeps later writes
    // from starting it again. Until the pick is made the records carry mapid 0, which the reading
    // side does not take as an id.
    if (isStart && !masterInitMapID) {
      masterInitMapID = true;
      StartCoroutine(MasterRandomMap());
    }
    return;
  }
  std::int32_t value = 0;
  if (!stream.TryReceiveNext(value)) {
    eng::Log::Warning("map state: the record holds no map id");
    return;
  }
  mapid = value;  // stored even after an id was taken
  if (mapid > 0 && !hasMapID) {
    hasMapID = true;
    StartCoroutine(InitMap());
  }
}

eng::Routine RandomMap::MasterRandomMap() {
  if (!hasMapID) {
    co_await eng::WaitSeconds(kMasterChoiceWait);
    // Checked again because a remote call may have delivered an id during the wait; picking then
    // would overwrite it.
    if (!hasMapID) {
      // The other clients learn this id from the periodic state alone.
      mapid = world().random().Range(1, 3);
      hasMapID = true;
    }
  }
  StartCoroutine(InitMap());
}

eng::Routine RandomMap::InitMap() {
  // Several paths can start this routine; one that begins after the map was applied ends here.
  if (isInitMap) co_return;
  hasMapID = true;
  // ApplyMap writes the spawn points through the game manager, so it cannot run before that
  // exists.
  if (!GameManager::Instance) co_await eng::WaitUntil([] { return static_cast<bool>(GameManager::Instance); });
  // The id stored last: a value read while waiting replaces the earlier one.
  ApplyMap(mapid);
  isInitMap = true;
}

void RandomMap::ApplyMap(std::int32_t id) {
  if (id != 1 && id != 2) {
    eng::Log::Warning("map set-up: map id " + std::to_string(id) + " names no map; the scene stays as it is");
    return;
  }
  // One flag drives each pair of switches: id 2 turns mapIO1 off and mapIO2 on and selects
  // spawnPontMap2.
  const bool second = id == 2;
  MoveTo(world(), "SceneCamera", second ? positionCam2 : positionCam1);
  SetActive(mapIO1, !second);
  SetActive(mapIO2, second);
  SetActive(spawnObj1, !second);
  SetActive(spawnObj2, second);
  SetActive(spawnItemArena1, !second);
  SetActive(spawnItemArena2, second);
  GameManager::Instance->spawnPoints = second ? spawnPontMap2 : spawnPontMap1;
  MoveTo(world(), "MiniMap_Cam", second ? kMiniMapCam2 : kMiniMapCam1);
  if (eng::ui::Image* image = imgMinimap.get()) image->SetSprite(second ? spriteMap2 : spriteMap1);
}

eng::Routine RandomMap::IESetRoomMaster() {
  co_await eng::WaitSeconds(kRoomMasterReportWait);
  const auto* client = world().findService<plat::room::RoomClient>();
  // Read after the wait, so the report reflects who is master then, not when Start ran.
  const bool master = client && client->InRoom() && client->IsMasterClient();
  eng::Log::Info(std::string("room master report: master client ") + (master ? "yes" : "no"));
  if (!master) co_return;
  OSNet::CSSetRoomMaster report;
  report.uid = *NetwowkData::uid;
  report.Send();
}

void RandomMap::BtnSetSeriTransPlayer(const eng::ui::Slider& slider) {
  // Nothing changes here directly; the cars and the label follow when the call runs.
  View()->RPC("RPC_BtnSetSeriTransPlayer", plat::room::RpcTarget::All, slider.value());
}

void RandomMap::RPC_BtnSetSeriTransPlayer(float s) {
  if (const auto* client = world().findService<plat::room::RoomClient>())
    for (const plat::room::Player* player : client->PlayerList()) {
      // A player's car object is named after the player's nickname (the user id).
      eng::GameObject* car = world().Find(player->nickName);
      // A player whose car is not in the scene is passed over without a log line.
      if (!car) continue;
      if (SyncTransform* sync = car->GetComponent<SyncTransform>()) {
        sync->SeriTransform(s);
        continue;
      }
      eng::Log::Info("transform-sync rate " + std::to_string(s) + ": car \"" + player->nickName +
                     "\" has no sync part; skipped");
    }
  // Outside the loop, so the label is updated even with no room client or no cars.
  if (eng::ui::Text* text = txtValueP.get()) {
    std::ostringstream shown;
    shown << s;  // shortest form: 0.5, 12
    text->SetText(shown.str());
  }
}
