/*
 * Sends a car's pose, counters and identity through the room's periodic serialization and moves
 * the remote copies of that car. Awake registers the component with the object's NetworkView, and
 * OnSerializeView then gets a stream that is either writing or reading. Write and Read share one
 * unlabelled field order, so a value added, dropped or retyped in one must change in the other
 * too. Between records, Update glides a copy towards the pose the last reading stored in the
 * component.
 */
#include "car/photon_transform_view_player.hpp"

#include <string>
#include <variant>

#include "car/state_values.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "match/car_combat_link.hpp"
#include "match/sync/received_pose.hpp"
#include "platform/room/network_view.hpp"

using car_state::Low16;
using car_state::Utf8;

namespace {

// A byte array that may travel as a null value (read as empty).
std::vector<std::uint8_t> ReceiveBytesOrNull(plat::room::SerializeStream& stream) {
  const auto value = stream.ReceiveNext<plat::room::Value>();
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* bytes = std::get_if<plat::room::Bytes>(&value)) return *bytes;
  // A value that is neither null nor bytes ends the reading through the same exception type that
  // Read catches, so a mismatched record is logged instead of escaping.
  throw plat::room::StreamTypeError(std::string("expected a byte array, got ") + plat::room::TypeName(value));
}

}  // namespace

void PhotonTransformViewPlayer::Awake() {
  if (!profile_) profile_ = gameObject().GetComponent<ProfilePlayer>();
  gameObject().GetOrAddComponent<plat::room::NetworkView>()->Observe(this);
  m_StoredPosition = transform().position();
  m_NetworkPosition = eng::Vector3{};
  m_NetworkRotation = eng::Quaternion::identity();
}

void PhotonTransformViewPlayer::OnEnable() { m_firstTake = true; }

bool PhotonTransformViewPlayer::IsMine() const {
  const auto* view = gameObject().GetComponent<plat::room::NetworkView>();
  return !view || view->IsMine();
}

void PhotonTransformViewPlayer::OnSerializeView(plat::room::SerializeStream& stream,
                                                const plat::room::MessageInfo& info) {
  if (stream.IsWriting())
    Write(stream);
  else
    Read(stream, info);
}

// The counters and ids are always written, as zeros and empty texts without
// a damage component or profile: the reader always expects them.
void PhotonTransformViewPlayer::Write(plat::room::SerializeStream& stream) {
  eng::Transform& t = transform();
  if (m_SynchronizePosition) {
    // The direction is the movement since the previous write, so it must be taken before the
    // stored position is overwritten: from x 10 to x 12 it sends 2, and the other order would send
    // 0.
    m_Direction = t.position() - m_StoredPosition;
    m_StoredPosition = t.position();
    stream.SendNext(t.position());
    stream.SendNext(m_Direction);
  }
  if (m_SynchronizeRotation) stream.SendNext(t.rotation());
  if (m_SynchronizeScale) stream.SendNext(t.localScale());

  CarCombatLink& combat = CarCombatLink::Get();
  const auto counters = combat.AttributesOf(gameObject()).value_or(CarCombatLink::Attributes{});
  for (const int value : {counters.maxHealth, combat.currentHealth(gameObject()), counters.score, counters.kill,
                          counters.deathNm, counters.supPortNm})
    stream.SendNext(Low16(value));
  stream.SendNext(Utf8(counters.playerName));

  const ProfilePlayer* profile = profile_.get();
  stream.SendNext(profile ? Utf8(profile->userID) : std::vector<std::uint8_t>{});
  stream.SendNext(Low16(profile ? profile->carID : 0));
  stream.SendNext(nullptr);  // sendProfileData, never filled
}

void PhotonTransformViewPlayer::Read(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) {
  try {
    received_pose::Read(*this, transform(), stream, received_pose::DelaySeconds(world(), info));
    // The order of these fields is that of the counter list in Write; supPortNm arrives in
    // support.
    for (std::int16_t* counter : {&maxHealth, &currentHealth, &score, &kill, &deathNm, &support})
      *counter = stream.ReceiveNext<std::int16_t>();
    playerName = stream.ReceiveNext<std::vector<std::uint8_t>>();
    userID = stream.ReceiveNext<std::vector<std::uint8_t>>();
    carID = stream.ReceiveNext<std::int16_t>();
    sendProfileData = ReceiveBytesOrNull(stream);
    // Reached after a whole record only: one that breaks off leaves the flag set, while the fields
    // read before the break keep their new values.
    m_firstTake = false;
  } catch (const plat::room::StreamTypeError& e) {
    eng::Log::Warning(std::string("car pose: record ends early: ") + e.what());
  }
}

void PhotonTransformViewPlayer::Update() {
  if (IsMine()) return;
  if (const std::optional<float> step = received_pose::GlideStep(world(), valueTr))
    received_pose::Glide(*this, transform(), *step);
}
