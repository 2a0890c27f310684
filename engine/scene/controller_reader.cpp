// Reads an {"animator": "Name", ...} description into an animator controller
// and checks it whole: known keys and value kinds, state names unique in
// their layer, transitions and default states naming states of that layer,
// conditions naming declared parameters of a fitting type.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/description_model.hpp"

namespace eng::scene::detail {
namespace {

class ControllerReader {
 public:
  explicit ControllerReader(std::string file) : file_(std::move(file)) {}

  std::shared_ptr<Description> Read(const Value& top) {
    OnlyKeys(top, {"animator", "parameters", "layers"}, "(file)");
    auto c = std::make_shared<AnimatorController>();
    c->name = Name(top, "animator", "(file)");
    if (const Value* list = top.Find("parameters"))
      for (std::size_t i = 0; i < List(*list, "parameters").size(); ++i)
        c->parameters.push_back(Parameter(list->array()[i], "parameters/#" + std::to_string(i), *c));
    const Value* layers = top.Find("layers");
    if (!layers) Refuse("(file)", "missing \"layers\"");
    if (List(*layers, "layers").empty()) Refuse("layers", "expected at least one layer");
    for (std::size_t i = 0; i < layers->array().size(); ++i)
      c->layers.push_back(Layer(layers->array()[i], "layers/#" + std::to_string(i), *c));
    auto d = std::make_shared<Description>();
    d->kind = Description::Kind::Animator;
    d->name = c->name;
    d->file = file_;
    d->controller = std::move(c);
    return d;
  }

 private:
  [[noreturn]] void Refuse(const std::string& entry, std::string message) const {
    throw Refusal{file_, entry, std::move(message)};
  }

  void OnlyKeys(const Value& v, std::initializer_list<std::string_view> keys, const std::string& entry) const {
    if (!v.isObject()) Refuse(entry, "expected an object");
    for (const auto& [key, item] : v.members()) {
      bool known = false;
      for (auto k : keys) known = known || k == key;
      if (!known) Refuse(entry, "unknown key \"" + key + "\"");
    }
  }

  const Value::Array& List(const Value& v, const std::string& entry) const {
    if (!v.isArray()) Refuse(entry, "expected a list");
    return v.array();
  }

  std::string Name(const Value& holder, std::string_view key, const std::string& entry) const {
    const Value* v = holder.Find(key);
    if (!v) Refuse(entry, "missing \"" + std::string(key) + "\"");
    if (!v->isString() || v->string().empty()) Refuse(entry, "\"" + std::string(key) + "\" must be a name");
    return v->string();
  }

  float Number(const Value& holder, std::string_view key, float fallback, const std::string& entry) const {
    const Value* v = holder.Find(key);
    if (!v) return fallback;
    if (!v->isNumber() || !std::isfinite(v->number())) Refuse(entry, std::string(key) + ": expected a number");
    return static_cast<float>(v->number());
  }

  bool Flag(const Value& holder, std::string_view key, bool fallback, const std::string& entry) const {
    const Value* v = holder.Find(key);
    if (!v) return fallback;
    if (!v->isBool()) Refuse(entry, std::string(key) + ": expected true or false");
    return v->boolean();
  }

  AnimatorParameter Parameter(const Value& v, const std::string& entry, const AnimatorController& c) const {
    OnlyKeys(v, {"name", "type", "default"}, entry);
    AnimatorParameter p;
    p.name = Name(v, "name", entry);
    for (const auto& other : c.parameters)
      if (other.name == p.name) Refuse(entry, "parameter \"" + p.name + "\" is declared twice");
    const std::string type = Name(v, "type", entry);
    const Value* value = v.Find("default");
    if (type == "Bool" || type == "Trigger") {
      p.type = type == "Bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
      p.defaultBool = Flag(v, "default", false, entry);
    } else if (type == "Float") {
      p.type = AnimatorParameterType::Float;
      p.defaultFloat = Number(v, "default", 0, entry);
    } else if (type == "Int") {
      p.type = AnimatorParameterType::Int;
      if (value && (!value->isInteger() || !std::in_range<int>(value->integer())))
        Refuse(entry, "default: expected an integer");
      p.defaultInt = value ? static_cast<int>(value->integer()) : 0;
    } else {
      Refuse(entry, "type: expected \"Bool\", \"Trigger\", \"Float\" or \"Int\"");
    }
    return p;
  }

  AnimationEvent Event(const Value& v, const std::string& entry, float length) const {
    OnlyKeys(v, {"time", "function", "argument"}, entry);
    AnimationEvent e;
    e.time = Number(v, "time", 0, entry);
    if (e.time < 0 || e.time > length) Refuse(entry, "time: expected 0 to the state's length");
    e.function = Name(v, "function", entry);
    if (const Value* a = v.Find("argument")) {
      if (a->isBool())
        e.argument = a->boolean();
      else if (a->isInteger() && std::in_range<int>(a->integer()))
        e.argument = static_cast<int>(a->integer());
      else if (a->isNumber() && !a->isInteger())
        e.argument = static_cast<float>(a->number());
      else if (a->isString())
        e.argument = a->string();
      else if (!a->isNull())
        Refuse(entry, "argument: expected a bool, an integer, a number or a string");
    }
    return e;
  }

  AnimatorCondition Condition(const Value& v, const std::string& entry, const AnimatorController& c) const {
    OnlyKeys(v, {"mode", "parameter", "threshold"}, entry);
    static constexpr std::pair<std::string_view, AnimatorCondition::Mode> kModes[] = {
        {"If", AnimatorCondition::Mode::If},           {"IfNot", AnimatorCondition::Mode::IfNot},
        {"Greater", AnimatorCondition::Mode::Greater}, {"Less", AnimatorCondition::Mode::Less},
        {"Equals", AnimatorCondition::Mode::Equals},   {"NotEqual", AnimatorCondition::Mode::NotEqual}};
    AnimatorCondition cond;
    const std::string mode = v.Find("mode") ? Name(v, "mode", entry) : "If";
    bool known = false;
    for (const auto& [name, m] : kModes)
      if (name == mode) cond.mode = m, known = true;
    if (!known) Refuse(entry, "mode: expected If, IfNot, Greater, Less, Equals or NotEqual");
    cond.parameter = Name(v, "parameter", entry);
    cond.threshold = Number(v, "threshold", 0, entry);
    const AnimatorParameter* p = nullptr;
    for (const auto& candidate : c.parameters)
      if (candidate.name == cond.parameter) p = &candidate;
    if (!p) Refuse(entry, "no parameter named \"" + cond.parameter + "\"");
    const bool onOff = cond.mode == AnimatorCondition::Mode::If || cond.mode == AnimatorCondition::Mode::IfNot;
    const bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
    if (onOff != flag) Refuse(entry, "mode " + mode + " does not fit parameter \"" + p->name + "\"");
    return cond;
  }

  std::vector<AnimatorTransition> Transitions(const Value* list, const std::string& entry,
                                              const AnimatorController& c) const {
    std::vector<AnimatorTransition> out;
    if (!list) return out;
    for (std::size_t i = 0; i < List(*list, entry).size(); ++i) {
      const Value& v = list->array()[i];
      const std::string here = entry + "/#" + std::to_string(i);
      OnlyKeys(v, {"destination", "conditions", "hasExitTime", "exitTime"}, here);
      AnimatorTransition t;
      t.destination = Name(v, "destination", here);
      t.hasExitTime = Flag(v, "hasExitTime", false, here);
      t.exitTime = Number(v, "exitTime", 1, here);
      if (const Value* conditions = v.Find("conditions"))
        for (std::size_t k = 0; k < List(*conditions, here + "/conditions").size(); ++k)
          t.conditions.push_back(Condition(conditions->array()[k], here + "/conditions/#" + std::to_string(k), c));
      if (t.conditions.empty() && !t.hasExitTime) Refuse(here, "a transition needs a condition or an exit time");
      out.push_back(std::move(t));
    }
    return out;
  }

  AnimatorState State(const Value& v, const std::string& entry, const AnimatorController& c) const {
    OnlyKeys(v, {"name", "length", "loop", "speed", "events", "transitions"}, entry);
    AnimatorState s;
    s.name = Name(v, "name", entry);
    s.length = Number(v, "length", 1, entry);
    if (s.length <= 0) Refuse(entry, "length: expected more than 0 seconds");
    s.loop = Flag(v, "loop", false, entry);
    s.speed = Number(v, "speed", 1, entry);
    if (const Value* events = v.Find("events"))
      for (std::size_t i = 0; i < List(*events, entry + "/events").size(); ++i)
        s.events.push_back(Event(events->array()[i], entry + "/events/#" + std::to_string(i), s.length));
    s.transitions = Transitions(v.Find("transitions"), entry + "/transitions", c);
    return s;
  }

  void Destinations(const std::vector<AnimatorTransition>& list, const AnimatorLayer& layer,
                    const std::string& entry) const {
    for (const auto& t : list)
      if (!layer.Find(t.destination)) Refuse(entry, "no state named \"" + t.destination + "\" in this layer");
  }

  AnimatorLayer Layer(const Value& v, const std::string& entry, const AnimatorController& c) const {
    OnlyKeys(v, {"name", "defaultState", "states", "anyStateTransitions"}, entry);
    AnimatorLayer layer;
    if (v.Find("name")) layer.name = Name(v, "name", entry);
    const Value* states = v.Find("states");
    if (!states) Refuse(entry, "missing \"states\"");
    if (List(*states, entry + "/states").empty()) Refuse(entry, "expected at least one state");
    for (std::size_t i = 0; i < states->array().size(); ++i) {
      const std::string here = entry + "/states/#" + std::to_string(i);
      AnimatorState s = State(states->array()[i], here, c);
      if (layer.Find(s.name)) Refuse(here, "state \"" + s.name + "\" is declared twice");
      layer.states.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < layer.states.size(); ++i)
      Destinations(layer.states[i].transitions, layer, entry + "/states/#" + std::to_string(i));
    layer.anyStateTransitions = Transitions(v.Find("anyStateTransitions"), entry + "/anyStateTransitions", c);
    Destinations(layer.anyStateTransitions, layer, entry + "/anyStateTransitions");
    if (v.Find("defaultState")) {
      layer.defaultState = Name(v, "defaultState", entry);
      if (!layer.Find(layer.defaultState)) Refuse(entry, "no state named \"" + layer.defaultState + "\"");
    }
    return layer;
  }

  std::string file_;
};

}  // namespace

std::shared_ptr<Description> ReadControllerDescription(const Value& top, const std::string& shownName) {
  return ControllerReader(shownName).Read(top);
}

}  // namespace eng::scene::detail
