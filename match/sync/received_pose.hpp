#pragma once
// The pose part of a car's periodic state as its copies read and follow it,
// shared by the synchronizers that carry one (SyncTransform and the player
// car's PhotonTransformViewPlayer). Each keeps the fields under its own
// names; these read them: the first record after enabling places the copy
// at once, later ones set the target, pushed forward along the sent
// movement by the message's delay, and each frame the copy covers `step` of
// the gap measured at the last reading.
#include <optional>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "platform/room/serialize_stream.hpp"

namespace received_pose {

// Seconds between the record's sending and now on the room's clock (0 without a room client).
float DelaySeconds(eng::World& world, const plat::room::MessageInfo& info);
// The share of the gap a copy covers per frame: `factor` / the room's send
// rate; nothing (no glide) without a room client or a send rate.
std::optional<float> GlideStep(eng::World& world, float factor);

// Reads the position and direction, the rotation and the scale the flags name.
template <class Sync>
void Read(Sync& s, eng::Transform& t, plat::room::SerializeStream& stream, float delaySeconds) {
  if (s.m_SynchronizePosition) {
    s.m_NetworkPosition = stream.ReceiveNext<eng::Vector3>();
    s.m_Direction = stream.ReceiveNext<eng::Vector3>();
    if (s.m_firstTake) {
      t.SetPosition(s.m_NetworkPosition);
      s.m_Distance = 0;
    } else {
      s.m_NetworkPosition += s.m_Direction * delaySeconds;
      s.m_Distance = eng::Vector3::Distance(t.position(), s.m_NetworkPosition);
    }
  }
  if (s.m_SynchronizeRotation) {
    s.m_NetworkRotation = stream.ReceiveNext<eng::Quaternion>();
    if (s.m_firstTake) {
      t.SetRotation(s.m_NetworkRotation);
      s.m_Angle = 0;
    } else {
      s.m_Angle = eng::Quaternion::Angle(t.rotation(), s.m_NetworkRotation);
    }
  }
  if (s.m_SynchronizeScale) t.SetLocalScale(stream.ReceiveNext<eng::Vector3>());
}

// One frame of the glide towards the last target.
template <class Sync>
void Glide(const Sync& s, eng::Transform& t, float step) {
  if (s.m_SynchronizePosition)
    t.SetPosition(eng::Vector3::MoveTowards(t.position(), s.m_NetworkPosition, s.m_Distance * step));
  if (s.m_SynchronizeRotation)
    t.SetRotation(eng::Quaternion::RotateTowards(t.rotation(), s.m_NetworkRotation, s.m_Angle * step));
}

}  // namespace received_pose
