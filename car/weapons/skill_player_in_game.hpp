#pragma once
// The in-match skill panel: the four skill slots, the three skill aim
// joysticks, the move joystick and the skill buttons. It binds to the own
// car's weapons, limits presses to one control at a time (and one accepted
// press per 300 ms), masks the controls while the car is stunned or
// silenced, and shows buff and second-use timers.
#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

class IPlayerShooter;
class Joystick_GunRotate_direction;
class Skillattributes;

class SkillPlayerInGame : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<SkillPlayerInGame>> _instance;
  // Shortest gap between two accepted presses, on the engine's unscaled
  // clock: a run of fixed frames keeps it in frames, as fast as they go.
  static constexpr double kPressGapSeconds = 0.3;

  eng::Ref<eng::GameObject> exitControl;  // the drop zone that cancels an aim
  bool isSetActived = false;

  // Scene-supplied.
  eng::Ref<eng::ui::CanvasGroup> groupControl;    // the whole panel
  std::vector<eng::Ref<Skillattributes>> skills;  // by skill index
  // Unset: at each binding, the stick of the slot's control for the car's skill type.
  eng::Ref<Joystick_GunRotate_direction> joystickSkill01, joystickSkill02, joystickSkill03;
  eng::Ref<eng::GameObject> btnMove;
  eng::Ref<eng::GameObject> btnSkill0, btnSkill1, btnSkill2, btnSkill3;

  void Awake() override;

  void SetActivePlayer(eng::GameObject* playerObj);
  void ShowControls(bool isShow);
  // A tap cast of the bound car (the basic-attack button).
  void Attack(int skillIndex);
  void Attack(int skillIndex, bool isClick);
  void BlurControl(bool isBlur, bool _isStun);
  void SilentControl(bool isSilent, bool _isStun);
  // The press lock: true when 300 ms have passed since the last accepted
  // press, the slot exists and no other control is held; the other slots
  // are then masked until PointerUp.
  bool CanUseSKill(int skillIndex);
  void PointerUp();
  // -1: every slot; an index in range: that slot; anything else: nothing.
  void ShowBuffEffect(int skillIndex, float time);
  void ResetBuffEffect();
  void ShowCoolDownTwice(int skillIndex, float time);
  void ResetCoolDownTwice();
  void ResetControl();
  void StunEffect(int skillIndex);
  void ShowOrHideControl(bool joystickMove, bool skill0, bool skill1, bool skill2, bool skill3);

  eng::GameObject* playerIG() const { return playerIG_.get(); }
  IPlayerShooter* shooting() const;
  bool pressActive() const { return onceActiveSKill; }
  // The engine's unscaled time of the last press that passed the gap.
  double lastPressTime() const { return lastPress; }

 private:
  static constexpr std::size_t kMaskSlots = 4;
  using Mask = std::array<bool, kMaskSlots>;
  using Alphas = std::array<float, kMaskSlots>;
  void blearControl(const Mask& bBlockSkill, const Alphas& alphaSkill, int excludeIndex);
  Skillattributes* Slot(int skillIndex) const;

  // One lock for the press test of every panel; the engine's worlds share it.
  static inline eng::PerWorld<std::shared_ptr<std::mutex>> objLock{std::make_shared<std::mutex>()};

  eng::Ref<eng::GameObject> playerIG_;
  eng::Ref<eng::Component> shooting_;  // the bound car's weapon component
  std::vector<eng::Ref<eng::ui::CanvasGroup>> listCanvas;
  bool onceActiveSKill = false;
  bool isStun = false;
  double lastPress = 0;
  std::array<bool, 3> stickFromScene_{};  // which of the three sticks the scene set
};
