#pragma once
// A transform observer a bot template may carry: the owner writes the
// position with the movement since the last record, the rotation, the scale
// when asked, the health counters and the bot's identity; a copy places
// itself at the first record and afterwards glides toward the received pose,
// pushed forward along the movement by the record's delay.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "platform/room/serialize_stream.hpp"

class BotAttackedManager;
class ProfileBotController;

class TransformViewBot : public eng::Component, public plat::room::SerializeObserver {
 public:
  bool m_SynchronizePosition = true;
  bool m_SynchronizeRotation = true;
  bool m_SynchronizeScale = false;
  float m_Distance = 0, m_Angle = 0;
  eng::Vector3 m_Direction, m_NetworkPosition, m_StoredPosition;
  eng::Quaternion m_NetworkRotation = eng::Quaternion::identity();
  bool m_firstTake = true, m_isWriting = false, m_isReading = false;
  eng::Ref<BotAttackedManager> botHealth;
  eng::Ref<ProfileBotController> profile;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info) override;

 private:
  void Write(plat::room::SerializeStream& stream);
  void Read(plat::room::SerializeStream& stream, const plat::room::MessageInfo& info);
  bool IsMine() const;

  // Copies of the received counters and identity; nothing else reads them.
  std::int16_t maxHealth = 0, currentHealth = 0, score = 0, kill = 0, deathNm = 0, support = 0;
  std::int16_t botID = 0, botIQ = 0, botOrder = 0, botTeamID = 0;
  std::string sendProfileData, receiveProfileData;
};
