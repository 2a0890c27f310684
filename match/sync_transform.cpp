/*
 * Keeps the copies of a car in line with its owner through the periodic state stream.
 * OnSerializeView sends the owner to Write and the other clients to Read, which stores a target
 * pose and measures the gap to it. Update, run each frame, closes that gap on copies with steps
 * derived from the room client's send rate. The two stream methods must handle the same fields in
 * the same order under the same m_Synchronize flags, or values land in the wrong members.
 */
#include "match/sync_transform.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/car_combat_link.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

namespace {
// Going through the unsigned type drops the upper bits: 70000 becomes 4464.
std::int16_t Low16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }
}  // namespace

void SyncTransform::Awake() {
  gameObject().GetOrAddComponent<plat::room::NetworkView>()->Observe(this);
  // Gives the first Write a starting point, so its movement counts from here and not from the
  // origin.
  m_StoredPosition = transform().position();
  m_NetworkPosition = eng::Vector3{};
  m_NetworkRotation = eng::Quaternion::identity();
}

void SyncTransform::OnEnable() {
  m_isReading = false;
  m_isWriting = false;
  // Makes the next record place the car outright, as its old position may be far from the owner's.
  m_firstTake = true;
}

bool SyncTransform::IsMine() const {
  const auto* view = gameObject().GetComponent<plat::room::NetworkView>();
  return !view || view->IsMine();
}

void SyncTransform::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) {
  if (stream.IsWriting())
    Write(stream);
  else
    Read(stream, info);
}

void SyncTransform::Write(plat::room::SerializeStream& stream) {
  m_isWriting = true;
  CarCombatLink& combat = CarCombatLink::Get();
  eng::Transform& t = transform();
  if (m_SynchronizePosition) {
    // m_StoredPosition is stale after a time of reading; m_Direction still holds the last received
    // movement and is sent on unchanged.
    if (isBot && m_isReading) {
      // Just taken over: keep the last received movement and drop the shield.
      combat.SetExtraHealth(gameObject(), 0);
      m_isReading = false;
    } else {
      // Movement since the previous write, not a speed per second.
      m_Direction = t.position() - m_StoredPosition;
    }
    m_StoredPosition = t.position();
    stream.SendNext(t.position());
    stream.SendNext(m_Direction);
  }
  if (m_SynchronizeRotation) stream.SendNext(t.rotation());
  if (m_SynchronizeScale) stream.SendNext(t.localScale());
  stream.SendNext(Low16(combat.currentHealth(gameObject())));
  stream.SendNext(Low16(combat.extraHealth(gameObject())));
}

void SyncTransform::Read(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) {
  if (isBot) {
    m_isReading = true;
    if (m_isWriting) {
      // Just lost: glide on from where the car stands.
      m_firstTake = false;
      m_isWriting = false;
    }
  }
  eng::Transform& t = transform();
  try {
    if (m_SynchronizePosition) {
      m_NetworkPosition = stream.ReceiveNext<eng::Vector3>();
      m_Direction = stream.ReceiveNext<eng::Vector3>();
      // On a snap the gap is set to zero, so Update holds the car there until a later record
      // measures a new one.
      if (m_firstTake) {
        t.SetPosition(m_NetworkPosition);
        m_Distance = 0;
      } else {
        const auto* client = world().findService<plat::room::RoomClient>();
        // Without a room client the message's own time stands in, which makes the delay zero.
        const double now = client ? client->Time() : info.SentServerTime();
        const auto lag = static_cast<float>(std::abs(now - info.SentServerTime()));
        // A movement of 2 units and a delay of 0.1 s push the target 0.2 units ahead.
        m_NetworkPosition += m_Direction * lag;
        // Measured after the push, so that the glide covers the pushed distance as well.
        m_Distance = eng::Vector3::Distance(t.position(), m_NetworkPosition);
      }
    }
    if (m_SynchronizeRotation) {
      m_NetworkRotation = stream.ReceiveNext<eng::Quaternion>();
      if (m_firstTake) {
        m_Angle = 0;
        t.SetRotation(m_NetworkRotation);
      } else {
        m_Angle = eng::Quaternion::Angle(t.rotation(), m_NetworkRotation);
      }
    }
    // Scale is applied at once; Update does not glide it.
    if (m_SynchronizeScale) t.SetLocalScale(stream.ReceiveNext<eng::Vector3>());
    currentHealth = stream.ReceiveNext<std::int16_t>();
    extraHealth = stream.ReceiveNext<std::int16_t>();
    CarCombatLink::Get().DecodeCurrentHealth(gameObject(), currentHealth, extraHealth);
    // Reached when the whole record was read. After an early end the fields already taken stay
    // applied, but a pending snap remains pending.
    m_firstTake = false;
  } catch (const plat::room::StreamTypeError& e) {
    eng::Log::Warning(std::string("car transform: record ends early: ") + e.what());
  }
}

void SyncTransform::Update() {
  if (IsMine() || notSync) return;
  const auto* client = world().findService<plat::room::RoomClient>();
  const int rate = client ? client->serializationRate() : 0;
  // Also guards the division below against a zero rate.
  if (rate <= 0) return;
  // With rateSync 3 and 10 records a second the step is 0.3.
  const float step = rateSync / static_cast<float>(rate);
  // A copy moves only by the glide below: a push its body took from a contact
  // would otherwise carry it on for good, off its owner's pose.
  if (auto* body = GetComponent<eng::Rigidbody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  eng::Transform& t = transform();
  // The step is a share of the gap at the last reading, not of what remains, so the pace is even:
  // a gap of 2 with step 0.3 gives 0.6 a frame and is closed in the fourth. If position is not
  // synchronised, m_Distance stays 0 and the unused target does not pull the car.
  t.SetPosition(eng::Vector3::MoveTowards(t.position(), m_NetworkPosition, m_Distance * step));
  t.SetRotation(eng::Quaternion::RotateTowards(t.rotation(), m_NetworkRotation, m_Angle * step));
}
