#pragma once
// The map of the arena. The arena scene holds two maps; the room's master
// picks one and every client of the room switches on the same one: its
// geometry, spawn points and item arena, the scene and minimap cameras and
// the minimap picture. The id travels two ways, a buffered remote call (when
// the master is alone in the room) and the object's periodic state; the
// first arrival wins. Team matches choose nothing. The object also reports
// the room's master to the game server once, and carries a debug control
// for the rate of the cars' transform sync.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/graphic.hpp"
#include "match/manager/launcher.hpp"
#include "platform/room/serialize_stream.hpp"

namespace plat::room {
class NetworkView;
}
namespace eng::ui {
class Slider;
}

class RandomMap : public eng::Component, public plat::room::SerializeObserver {
 public:
  ModeType modeGame = ModeType::NONE;
  eng::Ref<eng::GameObject> mapIO1, mapIO2;
  eng::Ref<eng::GameObject> spawnObj1, spawnObj2;
  eng::Ref<eng::GameObject> spawnItemArena1, spawnItemArena2;
  eng::Ref<eng::ui::Image> imgMinimap;
  // The spawn points of each map, read through their transforms.
  std::vector<eng::Ref<eng::GameObject>> spawnPontMap1, spawnPontMap2;
  std::int32_t mapid = 0;
  eng::ui::Sprite spriteMap1, spriteMap2;
  bool isStart = false;
  bool hasMapID = false;
  bool masterInitMapID = false;
  bool isInitMap = false;
  eng::Vector3 positionCam1{136.3f, 37.3f, -46.2f};
  eng::Vector3 positionCam2{0.8f, 37.3f, -46.2f};
  eng::Ref<eng::ui::Text> txtValueP;

  void Awake() override;
  void Start() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

  // The choice of a client alone in the room.
  void RandomMapS();
  void Rpc_RandomMap(std::int32_t _mapId);
  eng::Routine MasterRandomMap();
  eng::Routine InitMap();
  eng::Routine IESetRoomMaster();

  // The debug control of the cars' transform-sync rate.
  void BtnSetSeriTransPlayer(const eng::ui::Slider& slider);
  void RPC_BtnSetSeriTransPlayer(float s);

  // Gives the object's networked view its fixed scene id.
  void SetSceneViewId(int id);

 private:
  plat::room::NetworkView* View();
  void ApplyMap(std::int32_t id);
};
