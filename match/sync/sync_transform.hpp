#pragma once
// A car's position, rotation, optional scale and health in its periodic
// state. The owner writes them; every other client snaps its copy into place
// on the first record after enabling, then glides towards the received pose,
// pushed forward by the message's delay, covering a fixed share of the gap
// measured at the last reading each frame. Bots can change owner: the flags
// m_isWriting / m_isReading smooth both directions of such a change.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "platform/room/serialize_stream.hpp"

class SyncTransform : public eng::Component, public plat::room::SerializeObserver {
 public:
  float rateSync = 3;    // glide factor
  bool isBot = false;    // the owner can change to another client
  bool notSync = false;  // while true the copies do not glide
  bool m_SynchronizePosition = true;
  bool m_SynchronizeRotation = true;
  bool m_SynchronizeScale = false;

  float m_Distance = 0;
  float m_Angle = 0;
  eng::Vector3 m_Direction;
  eng::Vector3 m_NetworkPosition;
  eng::Vector3 m_StoredPosition;
  eng::Quaternion m_NetworkRotation = eng::Quaternion::identity();
  bool m_firstTake = true;
  bool m_isWriting = false;
  bool m_isReading = false;
  std::int16_t currentHealth = 0;
  std::int16_t extraHealth = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

  void SeriTransform(float _value) { rateSync = _value; }

 private:
  void Write(plat::room::SerializeStream& stream);
  void Read(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info);
  bool IsMine() const;
};
