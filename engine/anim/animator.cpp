/*
 * Plays a controller's state machine on a game object, with a current state and clock per layer
 * and one set of parameters shared by the layers. Advance moves each clock, sends the events the
 * step passed over, then tests the transitions. The layers hold pointers into the controller's
 * states, so a change of controller must be followed by Rebind. Event handlers may call back into
 * this class during a step; playSerial_ goes up on each Enter and Rebind, which lets FireEvents
 * notice and stop.
 */
#include "engine/anim/animator.hpp"

#include <cmath>

#include "engine/anim/animator_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::Awake() { AnimatorService::Of(world()).Register(this); }

void Animator::OnEnable() {
  if (resetOnEnable_) Rebind();
  resetOnEnable_ = false;
}

// The reset is only noted here and done by the next OnEnable, so the last state can still be read
// while disabled.
void Animator::OnDisable() { resetOnEnable_ = !keepStateOnDisable; }

// Discards parameter values as well as layer states. The serial goes up even without a controller,
// so that an event loop in progress stops. A layer that names no default starts in its first
// state, or in none if it has no states.
void Animator::Rebind() {
  parameters_.clear();
  layers_.clear();
  ++playSerial_;
  if (!controller_) return;
  for (const auto& p : controller_->parameters)
    parameters_[p.name] = Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
  for (const auto& layer : controller_->layers) {
    LayerState ls;
    ls.state = layer.defaultState.empty() ? (layer.states.empty() ? nullptr : &layer.states.front())
                                          : layer.Find(layer.defaultState);
    layers_.push_back(ls);
  }
}

void Animator::Enter(std::size_t layer, const AnimatorState* state, double seconds) {
  auto& ls = layers_[layer];
  ls.state = state;
  ls.time = seconds;
  // Makes the next Advance count the start time itself, so an event at exactly 0 is not missed.
  ls.fresh = true;
  ++playSerial_;
}

// A negative layer searches the layers in order and plays the first match; otherwise only the
// given layer is tried. A normalized time of 0.5 in a 4-second state starts at 2 seconds.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) {
    Log::Warning("animator on \"" + gameObject().name() + "\" has no controller; cannot play \"" + std::string(state) +
                 "\"");
    return;
  }
  const std::string name(state);
  for (std::size_t i = 0; i < controller_->layers.size() && i < layers_.size(); ++i) {
    if (layer >= 0 && static_cast<std::size_t>(layer) != i) continue;
    const AnimatorState* target = controller_->layers[i].Find(name);
    if (!target) continue;
    if (normalizedTime == kKeepTime || !std::isfinite(normalizedTime)) {
      if (layers_[i].state != target) Enter(i, target, 0);
    } else {
      Enter(i, target, static_cast<double>(normalizedTime) * std::max(0.0f, target->length));
    }
    return;
  }
  Log::Warning("animator on \"" + gameObject().name() + "\": state \"" + name + "\" could not be found");
}

// The unnamed bool only selects this overload. The const_cast is valid because the animator is not
// const here.
Animator::Value* Animator::FindParameter(std::string_view name, AnimatorParameterType type, bool) {
  return const_cast<Value*>(static_cast<const Animator*>(this)->FindParameter(name, type));
}

// An unknown name or a wrong type gives null and a warning; the setters then change nothing and
// the getters return false or zero.
const Animator::Value* Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
  auto it = parameters_.find(std::string(name));
  if (it == parameters_.end()) {
    Log::Warning("animator on \"" + gameObject().name() + "\": parameter \"" + std::string(name) + "\" does not exist");
    return nullptr;
  }
  if (it->second.type != type) {
    Log::Warning("animator on \"" + gameObject().name() + "\": parameter \"" + std::string(name) + "\" is a " +
                 TypeName(it->second.type) + ", not a " + TypeName(type));
    return nullptr;
  }
  return &it->second;
}

bool Animator::HasParameter(std::string_view name) const { return parameters_.count(std::string(name)) != 0; }

void Animator::SetBool(std::string_view name, bool value) {
  if (auto* v = FindParameter(name, AnimatorParameterType::Bool, true)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  auto* v = FindParameter(name, AnimatorParameterType::Bool);
  return v && v->b;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    Log::Error("animator: parameter \"" + std::string(name) + "\" given a non-finite value; ignored");
    return;
  }
  if (auto* v = FindParameter(name, AnimatorParameterType::Float, true)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  auto* v = FindParameter(name, AnimatorParameterType::Float);
  return v ? v->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto* v = FindParameter(name, AnimatorParameterType::Int, true)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  auto* v = FindParameter(name, AnimatorParameterType::Int);
  return v ? v->i : 0;
}
void Animator::SetTrigger(std::string_view name) {
  // Triggers share the bool field, so If and IfNot conditions read them like any bool.
  if (auto* v = FindParameter(name, AnimatorParameterType::Trigger, true)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* v = FindParameter(name, AnimatorParameterType::Trigger, true)) v->b = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) {
    if (layer != 0) Log::Warning("animator: layer " + std::to_string(layer) + " does not exist");
    return {};
  }
  const auto& ls = layers_[static_cast<std::size_t>(layer)];
  if (!ls.state) return {};
  AnimatorStateInfo info;
  info.name = ls.state->name;
  info.length = ls.state->length;
  info.loop = ls.state->loop;
  info.speed = ls.state->speed;
  // A state without length counts as finished. Time is not wrapped for loops, so 5 seconds into a
  // 2-second state gives 2.5.
  info.normalizedTime = ls.state->length > 0 ? static_cast<float>(ls.time / ls.state->length) : 1.0f;
  return info;
}

// Sends the events after `from` and up to `to`, so two steps that meet at 1.0 send an event there
// once. inclusiveFrom adds the start itself, for the first step in a state.
void Animator::FireEvents(std::size_t layer, double from, double to, bool inclusiveFrom) {
  const AnimatorState* state = layers_[layer].state;
  if (!state || state->events.empty() || to < from) return;
  const double length = std::max(0.0f, state->length);
  const unsigned serial = playSerial_;
  auto due = [&](double at) { return (inclusiveFrom ? at >= from : at > from) && at <= to; };
  if (!state->loop || length <= 0) {
    for (const auto& e : state->events) {
      const double at = std::min(static_cast<double>(e.time), length);
      if (!due(at)) continue;
      gameObject().SendMessage(e.function, e.argument);
      if (serial != playSerial_ || !alive()) return;  // a handler changed the state
    }
    return;
  }
  const double first = std::floor(from / length);
  const double last = std::min(std::floor(to / length), first + 100);  // bounded on huge steps
  // With a length of 2, a step from 1.8 to 2.3 covers cycles 0 and 1: an event at 0.1 is tried at
  // 0.1 and 2.1, and only the second is due.
  for (double cycle = first; cycle <= last; ++cycle)
    for (const auto& e : state->events) {
      const double at = cycle * length + std::fmod(std::max(0.0, static_cast<double>(e.time)), length);
      if (!due(at)) continue;
      gameObject().SendMessage(e.function, e.argument);
      if (serial != playSerial_ || !alive()) return;
    }
}

bool Animator::Holds(const AnimatorTransition& t, const LayerState& ls) const {
  if (t.hasExitTime) {
    const float length = ls.state ? ls.state->length : 0;
    const double normalized = length > 0 ? ls.time / length : 1.0;
    // The small margin keeps rounding from delaying an exit by a step. At 1.5 seconds of a
    // 2-second state, 0.75 meets an exit time of 0.75.
    if (normalized + 1e-9 < t.exitTime) return false;
  }
  for (const auto& c : t.conditions) {
    auto it = parameters_.find(c.parameter);
    if (it == parameters_.end()) return false;
    const Value& v = it->second;
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If: ok = v.b; break;
      case AnimatorCondition::Mode::IfNot: ok = !v.b; break;
      case AnimatorCondition::Mode::Greater: ok = number > c.threshold; break;
      case AnimatorCondition::Mode::Less: ok = number < c.threshold; break;
      case AnimatorCondition::Mode::Equals: ok = number == c.threshold; break;
      case AnimatorCondition::Mode::NotEqual: ok = number != c.threshold; break;
    }
    if (!ok) return false;
  }
  return !t.conditions.empty() || t.hasExitTime;
}

// Tries the any-state transitions first, then the current state's own, each in list order. The
// first one taken ends the search, so a call changes state at most once.
void Animator::Transition(std::size_t layer) {
  if (!controller_ || layer >= controller_->layers.size()) return;
  const auto& def = controller_->layers[layer];
  auto& ls = layers_[layer];
  auto take = [&](const AnimatorTransition& t) {
    const AnimatorState* to = def.Find(t.destination);
    if (!to) return false;
    // The address of t tells which list it came from; a state's own transition may still lead back
    // to itself and restart it.
    if (to == ls.state && &t >= def.anyStateTransitions.data() &&
        &t < def.anyStateTransitions.data() + def.anyStateTransitions.size())
      return false;  // an any-state transition does not re-enter the current state
    if (!Holds(t, ls)) return false;
    // Reached only when the whole transition holds, so a refused one leaves its triggers set for
    // others.
    for (const auto& c : t.conditions) {  // triggers are used up by the transition
      auto it = parameters_.find(c.parameter);
      if (it != parameters_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.b = false;
    }
    Enter(layer, to, 0);
    return true;
  };
  for (const auto& t : def.anyStateTransitions)
    if (take(t)) return;
  if (!ls.state) return;
  for (const auto& t : ls.state->transitions)
    if (take(t)) return;
}

void Animator::Advance(float dt) {
  if (!controller_ || !std::isfinite(dt)) return;
  const AnimatorControllerPtr keep = controller_;  // an event handler may swap the controller
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    auto& ls = layers_[i];
    if (!ls.state) {
      Transition(i);
      continue;
    }
    const double step = static_cast<double>(dt) * speed * ls.state->speed;
    const double from = ls.time;
    // Read and cleared before any event goes out, because a handler that calls Play sets it again
    // for the new state.
    const bool fresh = ls.fresh;
    ls.fresh = false;
    ls.time = std::max(0.0, ls.time + step);
    if (step >= 0) FireEvents(i, from, ls.time, fresh);
    // A handler may have ended the object or rebuilt the layers, so `ls` must not be used past
    // this point.
    if (!alive() || i >= layers_.size()) return;
    // Tested after the clock has moved, so exit times see this step. The state entered starts at
    // 0; time left over is not carried into it.
    Transition(i);
  }
}

}  // namespace eng
