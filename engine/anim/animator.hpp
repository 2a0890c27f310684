#pragma once
// An animator: plays the states of its controller, one current state per
// layer, advancing with the scaled frame time × speed after the components'
// Update. Timed animation events call the object's messages as their time
// passes; transitions switch states when their parameter conditions hold.
//
// Play(state) switches at once (no blending). Without a normalized time, a
// state that is already current keeps playing; with one, it restarts there.
// Disabling the animator (or its object) resets it to the default states and
// parameter defaults when it is enabled again, unless keepStateOnDisable.
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/component.hpp"

namespace eng {

struct AnimatorStateInfo {
  std::string name;  // empty: no state
  float length = 0;
  float normalizedTime = 0;  // grows past 1; loops count whole numbers
  bool loop = false;
  float speed = 1;
  bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

class Animator : public Component {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) { Rebind(); }

  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& controller() const { return controller_; }

  float speed = 1;
  bool keepStateOnDisable = false;
  bool unscaledTime = false;

  // layer -1: the first layer holding the state. An unknown state is logged and ignored.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  void CrossFade(std::string_view state, float /*transitionSeconds*/, int layer = -1,
                 float normalizedTime = kKeepTime) {
    Play(state, layer, normalizedTime);
  }

  // Parameters; an unknown name or a wrong type is logged and ignored (reads give 0/false).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // Back to the default states at time 0 and the parameter defaults.
  void Rebind();

  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Shorthands for layer 0.
  std::string currentStateName() const { return GetCurrentAnimatorStateInfo(0).name; }
  float currentStateLength() const { return GetCurrentAnimatorStateInfo(0).length; }

  // One step of dt seconds (before speed); the animator service calls it.
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    AnimatorParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    const AnimatorState* state = nullptr;
    double time = 0;    // seconds into the state
    bool fresh = true;  // events at the very start are still due
  };

  Value* FindParameter(std::string_view name, AnimatorParameterType type, bool forWrite);
  const Value* FindParameter(std::string_view name, AnimatorParameterType type) const;
  void Enter(std::size_t layer, const AnimatorState* state, double seconds);
  void FireEvents(std::size_t layer, double from, double to, bool inclusiveFrom);
  bool Holds(const AnimatorTransition& transition, const LayerState& ls) const;
  void Transition(std::size_t layer);

  AnimatorControllerPtr controller_;
  std::vector<LayerState> layers_;
  std::unordered_map<std::string, Value> parameters_;
  bool resetOnEnable_ = false;
  unsigned playSerial_ = 0;  // counts state changes, so event loops notice them
};

}  // namespace eng
