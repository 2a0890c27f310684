/*
 * Sends a bot's pose, counters and identity from its owner and replays the pose on the other
 * clients. Write and Read are the two ends of one record and must agree on order and on the three
 * synchronize flags. Read stores the received pose in this component, and Update then moves the
 * copy towards it each frame. m_isWriting and m_isReading remember the last role, so that a change
 * of owner can be noticed.
 */
#include "bots/transform_view_bot.hpp"

#include <string>

#include "bots/bot_attacked_manager.hpp"
#include "car/state_values.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/sync/received_pose.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

using car_state::Low16;

namespace {

// A copy covers this share of the gap per record interval.
constexpr float kGlideFactor = 0.5f;

}  // namespace

void TransformViewBot::Awake() {
  gameObject().GetOrAddComponent<plat::room::NetworkView>()->Observe(this);
  // Starting from the present position makes the first direction the movement since Awake, not the
  // distance from the origin.
  m_StoredPosition = transform().position();
  m_NetworkPosition = {};
  m_NetworkRotation = eng::Quaternion::identity();
}

void TransformViewBot::OnEnable() {
  m_firstTake = true;
  m_isWriting = m_isReading = false;
}

bool TransformViewBot::IsMine() const {
  const auto* view = GetComponent<plat::room::NetworkView>();
  return !view || view->IsMine();
}

void TransformViewBot::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) {
  if (stream.IsWriting())
    Write(stream);
  else
    Read(stream, info);
}

void TransformViewBot::Write(plat::room::SerializeStream& stream) {
  m_isWriting = true;
  eng::Transform& t = transform();
  if (m_SynchronizePosition) {
    // The first record after reading keeps the direction last received.
    if (m_isReading)
      m_isReading = false;
    else
      m_Direction = t.position() - m_StoredPosition;
    // Stored after the direction is taken: from (2, 0, 0) to (5, 0, 0) the record carries (3, 0,
    // 0), and the next one measures from 5.
    m_StoredPosition = t.position();
    stream.SendNext(t.position());
    stream.SendNext(m_Direction);
  }
  if (m_SynchronizeRotation) stream.SendNext(t.rotation());
  if (m_SynchronizeScale) stream.SendNext(t.localScale());
  const BotAttackedManager* h = botHealth.get();
  for (const int value : {h ? h->maxHealth : 0, h ? h->currentHealth : 0, h ? h->score : 0, h ? h->kill : 0,
                          h ? h->deathNm : 0, h ? h->supPortNm : 0})
    stream.SendNext(Low16(value));
  // Without a profile the four fields keep their last values, from an earlier write or read, and
  // those are sent.
  if (const ProfileBotController* p = profile.get()) {
    botID = Low16(p->Bot.botID);
    botIQ = Low16(p->Bot.IQ);
    botOrder = Low16(p->Bot.Order);
    botTeamID = Low16(p->Bot.teamID);
  }
  for (const std::int16_t value : {botID, botIQ, botOrder, botTeamID}) stream.SendNext(value);
  stream.SendNext(sendProfileData);
}

void TransformViewBot::Read(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) {
  m_isReading = true;
  if (m_isWriting) {
    // This client owned the bot until now.
    m_isWriting = false;
    // The object already stands where this client drove it, so the record is not handled as a
    // first one.
    m_firstTake = false;
  }
  try {
    received_pose::Read(*this, transform(), stream, received_pose::DelaySeconds(world(), info));
    // The order must match the one in Write: six counters, then four identity values.
    for (std::int16_t* value :
         {&maxHealth, &currentHealth, &score, &kill, &deathNm, &support, &botID, &botIQ, &botOrder, &botTeamID})
      *value = stream.ReceiveNext<std::int16_t>();
    receiveProfileData = stream.ReceiveNext<std::string>();
  } catch (const plat::room::StreamTypeError& e) {
    eng::Log::Warning(std::string("bot pose: record ends early: ") + e.what());
  }
  m_firstTake = false;
}

void TransformViewBot::Update() {
  if (IsMine()) return;
  const auto* client = world().findService<plat::room::RoomClient>();
  // A rate of 0 would divide by zero below. At 10 records per second the factor passed on is 0.5 /
  // 10 = 0.05.
  if (!client || client->serializationRate() <= 0) return;
  received_pose::Glide(*this, transform(), kGlideFactor / static_cast<float>(client->serializationRate()));
}
