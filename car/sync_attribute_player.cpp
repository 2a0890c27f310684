/*
 * Moves a car's combat counters, driver name and profile to its copies on other clients. Update
 * opens a send window by a timer, Write spends it on one full record, and Read unpacks the fields
 * in the order Write sent them. The two m_Synchronize flags decide which parts the record holds,
 * so sender and receiver need the same values.
 */
#include "car/sync_attribute_player.hpp"

#include <string>

#include "car/state_values.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "match/car_combat_link.hpp"
#include "platform/room/network_view.hpp"

using car_state::Low16;
using car_state::Utf8;

void SyncAttributePlayer::Awake() {
  if (!profile) profile = gameObject().GetComponent<ProfilePlayer>();
  gameObject().GetOrAddComponent<plat::room::NetworkView>()->Observe(this);
}

void SyncAttributePlayer::Update() {
  count += world().clock().deltaTime;
  if (count >= rateSend) {
    // The overshoot is dropped: with rateSend 0.5 and frames of 0.2 s, the window opens at 0.6 s
    // and the count starts again from 0.
    count = 0;
    canSend = true;
  }
}

void SyncAttributePlayer::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) {
  if (stream.IsWriting())
    Write(stream);
  else
    Read(stream);
}

void SyncAttributePlayer::Write(plat::room::SerializeStream& stream) {
  if (!canSend) {
    // The flag goes out even when nothing is due, because Read takes it first and stops there on
    // 0.
    stream.SendNext(std::int16_t{0});
    return;
  }
  canSend = false;
  stream.SendNext(std::int16_t{1});
  if (m_SynchronizeHealth) {
    const auto attributes = CarCombatLink::Get().AttributesOf(gameObject()).value_or(CarCombatLink::Attributes{});
    stream.SendNext(Utf8(attributes.playerName));
    // A counter above 32767 turns negative on the way: 40000 travels as -25536.
    healthType.SetAttributes(Low16(attributes.maxHealth), Low16(attributes.score), Low16(attributes.kill),
                             Low16(attributes.deathNm), Low16(attributes.supPortNm));
    stream.SendNext(healthType);
  }
  if (m_SynchronizeProfile) {
    const ProfilePlayer* p = profile.get();
    const bool ready = p && p->isReady;
    // Until entry 0 is filled, the empty id and star 0 make the receiver refuse the profile and
    // try the next record.
    stream.SendNext(ready ? Utf8(p->userID) : std::vector<std::uint8_t>{});
    listCarTypes.SetAttributes(ready ? Low16(p->carID) : 0, ready ? Low16(p->star) : 0);
    stream.SendNext(listCarTypes);
  }
}

void SyncAttributePlayer::Read(plat::room::SerializeStream& stream) {
  try {
    condition = stream.ReceiveNext<std::int16_t>();
    if (condition == 0) return;
    if (m_SynchronizeHealth) {
      namePlayer = stream.ReceiveNext<std::vector<std::uint8_t>>();
      healthType = stream.ReceiveNext<HealthTypes>();
      CarCombatLink::Get().DecodeReceiveData(gameObject(), healthType.maxHealth, healthType.score, healthType.kill,
                                             healthType.deathNm, healthType.support, namePlayer);
    }
    if (m_SynchronizeProfile) {
      userID = stream.ReceiveNext<std::vector<std::uint8_t>>();
      listCarTypes = stream.ReceiveNext<PlayerProfileTypes>();
      // Both values are taken off the stream even after the profile was accepted; later records no
      // longer change it.
      if (ProfilePlayer* p = profile.get(); p && !onceReceiveProfile)
        p->DecodeReceiveData(listCarTypes.carID, listCarTypes.star, userID, onceReceiveProfile);
    }
  } catch (const plat::room::StreamTypeError& e) {
    eng::Log::Warning(std::string("car attributes: record ends early: ") + e.what());
  }
}
