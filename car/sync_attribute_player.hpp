#pragma once
// A player car's combat counters, driver name and profile (user id, car id,
// star) in the car's periodic state. The owner writes a full record at most
// once per `rateSend` seconds and a bare flag 0 otherwise; the other clients
// hand full records to the car's damage component and, once usable data has
// come, to the car's profile. This is how a copy learns whose car it is.
#include <cstdint>
#include <vector>

#include "car/profile_player.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "match/sync/room_custom_types.hpp"
#include "platform/room/serialize_stream.hpp"

class SyncAttributePlayer : public eng::Component, public plat::room::SerializeObserver {
 public:
  eng::Ref<ProfilePlayer> profile;  // the profile on the same object when not set
  float rateSend = 0.5f;
  bool m_SynchronizeHealth = true;
  bool m_SynchronizeProfile = true;
  HealthTypes healthType;
  PlayerProfileTypes listCarTypes;
  float count = 0;
  bool canSend = true;
  std::vector<std::uint8_t> namePlayer;
  std::vector<std::uint8_t> userID;
  std::int16_t condition = 0;
  bool onceReceiveProfile = false;

  void Awake() override;
  void Update() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

 private:
  void Write(plat::room::SerializeStream& stream);
  void Read(plat::room::SerializeStream& stream);
};
