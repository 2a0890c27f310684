#pragma once
// The tap control of a skill slot (the basic attack's button): it casts
// through the skill panel, a type-1 skill on touch-down and any other on
// release, then covers itself for its cooldown with a countdown text.
#include <cstdint>
#include <string>

#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

class ExitruntimeControl;
class Skillattributes;

class CooldownButton : public eng::Component, public eng::ui::IPointerDownHandler, public eng::ui::IPointerUpHandler {
 public:
  eng::Ref<eng::GameObject> imgCover;
  eng::Ref<eng::ui::Text> txtTime;
  float coolTime = 1;
  std::int32_t numberPointer = 3;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override { PoEnter(); }
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;

  void StartCoolDownTime();
  void SetTextTime();
  // Back to rest: no cover, no cooldown, no timers.
  void PoEnter();

  float remaining() const { return timeCount; }

 private:
  eng::Routine IESetcooldown();
  eng::Routine IERunCoolDownTime();
  void SetImageTouchable(bool touchable);

  eng::Ref<eng::ui::Image> imgItem;
  eng::Ref<eng::GameObject> objExitcontrol;
  eng::Ref<ExitruntimeControl> exitControl;
  eng::Ref<Skillattributes> skillattributes;
  eng::Color colorDown{1, 1, 1, 140.0f / 255.0f};
  eng::Color colorUp{1, 1, 1, 1};
  bool isDown = false;
  float timeCount = 0;
};

// Cooldown countdown text: above 1 s the whole seconds ("2s"), from 1 s down
// one decimal place ("1.0s", "0.5s").
std::string SkillCooldownText(float timeCount);
// A number as the panel shows a cooldown length: the shortest form ("1.5", "3").
std::string SkillNumberText(float value);
