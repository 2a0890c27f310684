#pragma once
// Names and numbers shared by the cars' driving, weapons and skill controls.
#include <array>

#include "engine/math/vector.hpp"

// Animator state and parameter names; the four "is" names are bool parameters.
struct AnimationName {
  static constexpr const char* Hit = "Hit";
  static constexpr const char* Skill1 = "skill_01";
  static constexpr const char* Skill2 = "skill_02";
  static constexpr const char* Skill3 = "skill_03";
  static constexpr const char* BoldSkill1 = "Skill_01";
  static constexpr const char* BoldSkill2 = "Skill_02";
  static constexpr const char* BoldSkill3 = "Skill_03";
  static constexpr const char* Skill3Start = "skill_03_start";
  static constexpr const char* ShortSkill1 = "skill_1";
  static constexpr const char* ShortSkill2 = "skill_2";
  static constexpr const char* Shoot = "shot";
  static constexpr const char* AttackStart = "atack_start";
  static constexpr const char* Idle = "isIdle";
  static constexpr const char* Left = "isLeft";
  static constexpr const char* Right = "isRight";
  static constexpr const char* AttackLeft = "isAttackleft";
};

// Skill input and display constants. Each mask has one entry per skill HUD
// slot (skill index 0 is the basic attack, 1 to 3 the skills).
struct SkillControl {
  static constexpr int kSlots = 4;
  static constexpr std::array<bool, kSlots> lstShowSkill{true, true, true, true};
  static constexpr std::array<bool, kSlots> lstBlockSkill{false, false, false, false};
  static constexpr std::array<bool, kSlots> lstBlockSilentSkill{true, false, false, false};
  static constexpr std::array<float, kSlots> lstAlphaSkill{1, 1, 1, 1};
  static constexpr std::array<float, kSlots> lstBlockAlphaSkill{0.4f, 0.4f, 0.4f, 0.4f};
  static constexpr std::array<float, kSlots> lstAlphaSilentSkill{1, 0.4f, 0.4f, 0.4f};
  static constexpr eng::Vector3 scaleRegion{1.133f, 1.133f, 1};      // range ring, per range unit
  static constexpr eng::Vector3 originalScale{0.14f, 0.14f, 0.05f};  // direction marker; z times the range
  static constexpr eng::Vector3 originalRegScale{1.44f, 1.44f, 1};   // area marker, per active-area unit
  static constexpr eng::Vector3 originalPositionSphere{0, 0.05f, 0};
  static constexpr float forcePush = 40;
  static constexpr float timeClickThreshold = 0.2f;    // seconds: a longer press aims
  static constexpr float distanceClickThreshold = 10;  // pixels: a longer drag aims
  static constexpr int sizeRegionDirection = 70;
  static constexpr float rangePush = 15;  // range / rangePush = push or dash duration
};
