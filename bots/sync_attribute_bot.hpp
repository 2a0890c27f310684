#pragma once
// A bot's periodic attribute record: its health counters ("H"), its identity
// ("B" and the UTF-8 name), its car list ("L") and, for a bot with a team,
// its behaviour state with the time spent in it ("S"). The owner writes a
// full record at most once per `rateSend` seconds and the bare header 0 in
// between; the other clients apply the counters of every full record, build
// the bot's profile from the first usable halves, and keep the state so a
// new owner can resume it after a change of master.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "match/sync/room_custom_types.hpp"
#include "platform/room/serialize_stream.hpp"

class AttackedManager;
class BotController;
class ProfileBotController;

class SyncAttributeBot : public eng::Component, public plat::room::SerializeObserver {
 public:
  float rateSend = 0.5f;
  // Must be equal on every client: each side skips a block its flag is off for.
  bool m_SynchronizeHealth = true;
  bool m_SynchronizeProfile = true;
  bool m_SynchronizeListCar = true;
  bool m_SynchronizeState = true;

  eng::Ref<AttackedManager> attackedManager;
  eng::Ref<ProfileBotController> profile;
  eng::Ref<BotController> control;
  HealthTypes healthType;
  BotProfileTypes profileType;
  BotListCarTypes listCarType;
  BotStateTypes stateType;

  float count = 0;
  bool canSend = true;
  std::vector<std::uint8_t> nameBot;
  std::int16_t condition = 0;
  bool onceReceiveProfile = false;
  bool onceReceiveListCar = false;

  void Awake() override;
  void Update() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

 private:
  void Write(plat::room::SerializeStream& stream);
  void Read(plat::room::SerializeStream& stream);
};
