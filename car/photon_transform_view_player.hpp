#pragma once
// A player car's pose, combat counters, driver name, user id and car id in
// the car's periodic state, every update. The owner writes them; every other
// client places its copy at once on the first record after enabling, then
// moves it towards the received pose, pushed forward by the message's delay,
// covering `valueTr` / serialization rate of the gap measured at the last
// reading each frame. The received counters and ids are kept, not applied.
//
// The shipped car templates switch the pose off: their copies follow
// SyncTransform, which also holds still while combat moves the car itself.
#include <cstdint>
#include <vector>

#include "car/profile_player.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "platform/room/serialize_stream.hpp"

class PhotonTransformViewPlayer : public eng::Component, public plat::room::SerializeObserver {
 public:
  float m_Distance = 0;
  float m_Angle = 0;
  eng::Vector3 m_Direction;
  eng::Vector3 m_NetworkPosition;
  eng::Vector3 m_StoredPosition;
  eng::Quaternion m_NetworkRotation = eng::Quaternion::identity();
  bool m_SynchronizePosition = true;
  bool m_SynchronizeRotation = true;
  bool m_SynchronizeScale = false;
  bool m_firstTake = true;
  eng::Ref<ProfilePlayer> profile_;  // the profile on the same object when not set

  std::int16_t maxHealth = 0, currentHealth = 0, score = 0, kill = 0, deathNm = 0, support = 0;
  std::vector<std::uint8_t> playerName;
  std::vector<std::uint8_t> sendProfileData;  // the writer sends it empty, as a null value
  std::vector<std::uint8_t> userID;
  std::int16_t carID = 0;
  float valueTr = 3;  // glide factor

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

  void SeriTransform(float s) { valueTr = s; }

 private:
  void Write(plat::room::SerializeStream& stream);
  void Read(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info);
  bool IsMine() const;
};
