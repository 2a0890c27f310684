#pragma once
// An animator controller as plain data, built in code by scene and template
// builders: parameters, and per layer the named states with their lengths,
// loop flags, timed events and transitions.
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// At `time` seconds into its state, calls the object's message `function`
// (every component handler of that name) with `argument`.
struct AnimationEvent {
  float time = 0;
  std::string function;
  std::any argument;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  Mode mode = Mode::If;  // If/IfNot for bools and triggers
  std::string parameter;
  float threshold = 0;
};

// From its state (or from any state) to `destination` when every condition
// holds, and with hasExitTime once the state's normalized time reached exitTime.
struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of the state's clip
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  const AnimatorState* Find(const std::string& state) const {
    for (const auto& s : states)
      if (s.name == state) return &s;
    return nullptr;
  }
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace eng
