/*
 * Streams a bot's attributes between its owner and the other clients. Awake registers the
 * component as an observer of the network view, Update arms canSend on a timer, and
 * OnSerializeView hands each pass to Write or Read. These two must keep the same blocks in the
 * same order, because values carry no names in the stream.
 */
#include "bots/sync_attribute_bot.hpp"

#include <memory>
#include <string>

#include "bots/bot_controller.hpp"
#include "car/state_values.hpp"
#include "combat/attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "match/manager/bot_parts.hpp"
#include "platform/room/network_view.hpp"

using car_state::Low16;
using car_state::Utf8;

namespace {

// The record gets its own 16-bit copy of the slots instead of pointing into the profile.
std::shared_ptr<std::vector<std::int16_t>> Slots(const ProfileBotController::CarArray& values) {
  return std::make_shared<std::vector<std::int16_t>>(values.begin(), values.end());
}

}  // namespace

void SyncAttributeBot::Awake() {
  attackedManager = GetComponent<AttackedManager>();
  profile = GetComponent<ProfileBotController>();
  control = GetComponent<BotController>();
  gameObject().GetOrAddComponent<plat::room::NetworkView>()->Observe(this);
}

void SyncAttributeBot::Update() {
  count += world().clock().deltaTime;
  if (count >= rateSend) {
    // The count restarts from 0 and canSend stays set until a write uses it, so missed intervals
    // do not pile up into extra records.
    count = 0;
    canSend = true;
  }
}

void SyncAttributeBot::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) {
  if (stream.IsWriting())
    Write(stream);
  else
    Read(stream);
}

void SyncAttributeBot::Write(plat::room::SerializeStream& stream) {
  if (!canSend) {
    stream.SendNext(std::int16_t{0});
    return;
  }
  canSend = false;
  stream.SendNext(std::int16_t{1});
  const ProfileBotController* p = profile.get();
  const bool ready = p && p->isReady;
  if (m_SynchronizeHealth) {
    const AttackedManager* h = attackedManager.get();
    // Without a health manager the counters go out as zeros. Current health is not part of this
    // block.
    healthType.SetAttributes(h ? Low16(h->maxHealth) : 0, h ? Low16(h->score) : 0, h ? Low16(h->kill) : 0,
                             h ? Low16(h->deathNm) : 0, h ? Low16(h->supPortNm) : 0);
    stream.SendNext(healthType);
  }
  if (m_SynchronizeProfile) {
    if (ready) {
      profileType.SetAttributes(Low16(p->Bot.botID), Low16(p->Bot.IQ), Low16(p->Bot.Order), Low16(p->Bot.teamID));
      nameBot = Utf8(rec::TextString(p->Bot.Name));
    } else {
      profileType.SetAttributes(0, 0, 0, 0);
      nameBot.clear();
    }
    stream.SendNext(profileType);
    stream.SendNext(nameBot);
  }
  if (m_SynchronizeListCar) {
    // Before the profile is ready the slots go as zeros, which no copy takes.
    if (ready)
      listCarType.SetAttributes(Slots(p->listCarID), Slots(p->listCarStar), Slots(p->listCarDead));
    else
      listCarType.SetAttributes(nullptr, nullptr, nullptr);
    stream.SendNext(listCarType);
  }
  if (m_SynchronizeState) {
    // The state block has a header of its own: 0 says that no state follows, as for a bot whose
    // team is still -1.
    if (ready && p->Bot.teamID != -1) {
      stream.SendNext(std::int16_t{1});
      const BotController* c = control.get();
      // A missing controller sends -1, which lies outside the STATE range. The cast drops the
      // fraction of the time, so 2.9 goes out as 2.
      stateType.SetAttributes(c ? Low16(static_cast<int>(c->GetCurrrentState())) : std::int16_t{-1},
                              c ? Low16(static_cast<int>(c->timeCount)) : std::int16_t{0});
      stream.SendNext(stateType);
    } else {
      stream.SendNext(std::int16_t{0});
    }
  }
}

// Blocks are applied as they arrive, so if a later value has the wrong type, the earlier ones keep
// their effect and only the rest is lost.
void SyncAttributeBot::Read(plat::room::SerializeStream& stream) {
  try {
    condition = stream.ReceiveNext<std::int16_t>();
    if (condition == 0) return;
    if (m_SynchronizeHealth) {
      healthType = stream.ReceiveNext<HealthTypes>();
      if (AttackedManager* h = attackedManager.get())
        h->DecodeReceiveData(healthType.maxHealth, healthType.score, healthType.kill, healthType.deathNm,
                             healthType.support);
    }
    if (m_SynchronizeProfile) {
      profileType = stream.ReceiveNext<BotProfileTypes>();
      nameBot = stream.ReceiveNext<std::vector<std::uint8_t>>();
      // The identity is received even after it has been decoded once, since the stream must move
      // past it to reach the next block. The flag goes to the decoder because Read itself does not
      // set it.
      if (ProfileBotController* p = profile.get(); p && !onceReceiveProfile)
        p->DecodeProfileAIData(profileType.botID, profileType.botIQ, profileType.botOrder, profileType.botTeamID,
                               nameBot, onceReceiveProfile);
    }
    if (m_SynchronizeListCar) {
      listCarType = stream.ReceiveNext<BotListCarTypes>();
      if (ProfileBotController* p = profile.get(); p && !onceReceiveListCar)
        p->DecodeProfileListCar(listCarType.listCarID.get(), listCarType.listCarStar.get(), listCarType.listDead.get(),
                                onceReceiveListCar);
    }
    if (m_SynchronizeState) {
      // Reuses condition, so after a full record it holds the state block's header, not the
      // record's.
      condition = stream.ReceiveNext<std::int16_t>();
      if (condition == 0) return;
      stateType = stream.ReceiveNext<BotStateTypes>();
      if (BotController* c = control.get()) c->DecodeState(stateType.stage, stateType.time);
    }
  } catch (const plat::room::StreamTypeError& e) {
    eng::Log::Warning(std::string("bot attributes: record ends early: ") + e.what());
  }
}
