/*
 * Sends a car's pose and health through the room service's state stream and applies what arrives
 * to the copies on other clients. The owner's Write sends the pose, the movement since the
 * previous write and two health values; Read leaves the pose part to received_pose and hands the
 * health to CarCombatLink. Update then glides a copy towards the pose last read. Write and Read
 * must agree on field order and on the m_Synchronize flags, because the reader takes the fields
 * strictly in turn.
 */
#include "match/sync/sync_transform.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/car_combat_link.hpp"
#include "match/sync/received_pose.hpp"
#include "platform/room/network_view.hpp"

namespace {
// Keeps the low 16 bits, so a value above 32767 wraps: 40000 goes out as -25536.
std::int16_t Low16(int value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }
}  // namespace

void SyncTransform::Awake() {
  gameObject().GetOrAddComponent<plat::room::NetworkView>()->Observe(this);
  m_StoredPosition = transform().position();
  m_NetworkPosition = eng::Vector3{};
  m_NetworkRotation = eng::Quaternion::identity();
}

void SyncTransform::OnEnable() {
  // With the flags reset, a car that is enabled again snaps to its next record instead of gliding
  // from where it was left.
  m_isReading = false;
  m_isWriting = false;
  m_firstTake = true;
}

bool SyncTransform::IsMine() const {
  const auto* view = gameObject().GetComponent<plat::room::NetworkView>();
  // An object without a view counts as local, so Update leaves it alone.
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
    // While the bot was being read, m_StoredPosition was not updated, so the difference to it
    // could go out as one large false step.
    if (isBot && m_isReading) {
      // Just taken over: keep the last received movement and drop the shield.
      combat.SetExtraHealth(gameObject(), 0);
      m_isReading = false;
    } else {
      m_Direction = t.position() - m_StoredPosition;
    }
    m_StoredPosition = t.position();
    stream.SendNext(t.position());
    stream.SendNext(m_Direction);
  }
  if (m_SynchronizeRotation) stream.SendNext(t.rotation());
  if (m_SynchronizeScale) stream.SendNext(t.localScale());
  // Read after the takeover branch above, which changes the shield.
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
  try {
    received_pose::Read(*this, transform(), stream, received_pose::DelaySeconds(world(), info));
    currentHealth = stream.ReceiveNext<std::int16_t>();
    extraHealth = stream.ReceiveNext<std::int16_t>();
    CarCombatLink::Get().DecodeCurrentHealth(gameObject(), currentHealth, extraHealth);
    // Cleared last: if a first record breaks off earlier, the next one can still snap.
    m_firstTake = false;
  } catch (const plat::room::StreamTypeError& e) {
    eng::Log::Warning(std::string("car transform: record ends early: ") + e.what());
  }
}

void SyncTransform::Update() {
  if (IsMine() || notSync) return;
  // Checked before the body is touched, so without a step its velocities stay as they are.
  const std::optional<float> step = received_pose::GlideStep(world(), rateSync);
  if (!step) return;
  // A copy moves only by the glide below: a push its body took from a contact
  // would otherwise carry it on for good, off its owner's pose.
  if (auto* body = GetComponent<eng::Rigidbody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  received_pose::Glide(*this, transform(), *step);
}
