// Steering toward a direction while `isAdjust` is set (the car types' remote
// call "OnSetAdjust" sets it), run by the per-frame step on the owner.
#include <cmath>

#include "bots/bot_controller.hpp"
#include "engine/core/transform.hpp"

namespace {

constexpr float kAdjustTurnFactor = 0.2f;
constexpr float kAdjustStep = 0.2f;

// Turns v about the vertical axis by `degrees` on the ground plane.
eng::Vector3 TurnOnGround(eng::Vector3 v, float degrees) {
  const float a = degrees * 3.14159265f / 180.0f;
  return {v.x * std::cos(a) + v.z * std::sin(a), 0, v.z * std::cos(a) - v.x * std::sin(a)};
}

}  // namespace

void BotController::AdjustDirection() {
  if (targetPos == eng::Vector3{}) {
    isAdjust = false;
    return;
  }
  const eng::Vector3 flat{targetPos.x, 0, targetPos.z};
  eng::Transform& t = transform();
  const eng::Quaternion goal = eng::Quaternion::LookRotation(flat);
  const float yaw = t.rotation().eulerAngles().y * 3.14159265f / 180.0f;
  eng::Vector3 heading{std::sin(yaw), 0, std::cos(yaw)};
  const float s = eng::Vector3::SignedAngle(heading, flat, eng::Vector3::up());
  isRight = s > 0;
  isLeft = s < 0;
  isIdle = false;
  SetAnim();
  heading = TurnOnGround(heading, s / 3).normalized();
  t.SetLocalRotation(eng::Quaternion::Slerp(t.localRotation(), goal, kAdjustTurnFactor));
  const eng::Vector3 here = t.position();
  t.SetPosition(eng::Vector3::Lerp(here, here + heading * kAdjustStep, kAdjustTurnFactor));
}
