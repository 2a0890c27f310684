/*
 * Turns script text into a checked list of commands, then works through that list as the game
 * runs. Parse refuses a bad line before anything has run: its verb, argument count, numbers, and
 * the names behind "call" and "report". Tick relies on those checks, so it converts numbers and
 * uses looked-up entries without testing them again. Between ticks the state is the index of the
 * current command, one deadline shared by the waiting commands, the quit flag and the failure
 * text.
 */
#include "cmd/carbattle/script.hpp"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>

#include "cmd/carbattle/script_calls.hpp"
#include "cmd/carbattle/script_reports.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"

namespace {
// Verb -> the smallest and largest argument count (-1: any).
const std::map<std::string, std::pair<int, int>>& Verbs() {
  // The counts leave out the verb: "wait-scene Home 5" has two arguments and fits {1, 2}. A verb
  // added here also needs a branch in Tick, which would otherwise log it as done, and a row in
  // kNumberRules for each number it takes.
  static const std::map<std::string, std::pair<int, int>> verbs = {
      {"press", {1, 1}},      {"type", {2, -1}},       {"drag", {3, 4}},          {"wait", {1, 1}},
      {"wait-scene", {1, 2}}, {"wait-object", {1, 1}}, {"quit", {0, 0}},          {"call", {1, -1}},
      {"set-car", {1, 1}},    {"report", {1, 1}},      {"wait-pressable", {1, 2}}};
  return verbs;
}

// std::stod stops at the first character it cannot use and throws when there is no number at all.
// Comparing the used length refuses leftovers: "3s" gives 3 with one character of two used, so it
// is false. "inf" and "nan" do convert; the tests in NumberError turn them away.
bool ToNumber(const std::string& text, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// The numbers a verb takes, each with the range the runner can use: a number
// outside it (or not finite) is refused before it reaches a cast.
struct NumberRule {
  std::string_view verb;
  std::size_t arg;
  double min, max;
  // Set for an id that Tick casts to int: 12.5 is refused instead of being cut to 12.
  bool whole;
  std::string_view what;
};
constexpr double kMaxSeconds = 1e9;
constexpr double kMaxDrag = 1e6;  // pixels
constexpr NumberRule kNumberRules[] = {
    {"wait", 0, 0, kMaxSeconds, false, "a number of seconds"},
    {"wait-scene", 1, 0, kMaxSeconds, false, "a number of seconds"},
    {"wait-pressable", 1, 0, kMaxSeconds, false, "a number of seconds"},
    {"drag", 1, -kMaxDrag, kMaxDrag, false, "a distance in pixels"},
    {"drag", 2, -kMaxDrag, kMaxDrag, false, "a distance in pixels"},
    {"drag", 3, 1, 1e6, false, "a number of frames"},
    {"set-car", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true, "a car id"},
};

// Ten significant digits print the limits in full; the stream's default of six would show
// 1000000000 as 1e+09.
std::string Plain(double value) {
  std::ostringstream out;
  out << std::setprecision(10) << value;
  return out.str();
}

// Why the command's numbers are refused; empty when they are fine.
std::string NumberError(const ScriptCommand& command) {
  for (const NumberRule& rule : kNumberRules) {
    if (rule.verb != command.verb || rule.arg >= command.args.size()) continue;
    double value = 0;
    if (!ToNumber(command.args[rule.arg], value) || (rule.whole && value != std::trunc(value))) {
      return std::string(rule.what) + " is expected";
    }
    // Written as a negated test because every comparison with NaN is false: "value < min || value
    // > max" would let NaN through.
    if (!(value >= rule.min && value <= rule.max)) {
      return std::string(rule.what) + " from " + Plain(rule.min) + " to " + Plain(rule.max) + " is expected, not " +
             command.args[rule.arg];
    }
  }
  return {};
}
}  // namespace

bool Script::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the script " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

// Blank and comment lines are counted too, so the numbers match the file's. Accepted commands are
// appended as they are read: on false, those from the lines before the refused one stay in
// commands_.
bool Script::Parse(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    ScriptCommand command{.line = number};
    if (!(words >> command.verb) || command.verb.starts_with("#")) continue;
    for (std::string word; words >> word;) command.args.push_back(word);
    auto verb = Verbs().find(command.verb);
    const int count = static_cast<int>(command.args.size());
    if (verb == Verbs().end() || count < verb->second.first ||
        (verb->second.second >= 0 && count > verb->second.second)) {
      error = "script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
    if (const std::string refused = NumberError(command); !refused.empty()) {
      error = "script line " + std::to_string(number) + ": " + refused + " in \"" + line + "\"";
      return false;
    }
    if (command.verb == "call") {
      // The count test above promises args[0]. The entry point's limits leave out its name: "call
      // OwnCar.CastSkill 2" has count 2 and callArgs 1.
      const ScriptCall* call = FindScriptCall(command.args[0]);
      const int callArgs = count - 1;
      if (!call) {
        error = "script line " + std::to_string(number) + ": no entry point \"" + command.args[0] + "\"";
        return false;
      }
      if (callArgs < call->minArgs || callArgs > call->maxArgs) {
        error = "script line " + std::to_string(number) + ": " + command.args[0] + " takes " +
                std::to_string(call->minArgs) +
                (call->maxArgs > call->minArgs ? " to " + std::to_string(call->maxArgs) : std::string()) +
                " argument(s) in \"" + line + "\"";
        return false;
      }
    }
    if (command.verb == "report" && !FindScriptReport(command.args[0])) {
      error = "script line " + std::to_string(number) + ": nothing to report named \"" + command.args[0] + "\"";
      return false;
    }
    if (command.verb == "type") {
      // Cut from the raw line, since splitting into words loses the spacing: in "type A/B hi  you"
      // the path starts at 5 and is 3 long, so `at` is 8 and the text starts at 9, with both inner
      // spaces kept.
      const auto at = line.find(command.args[0]) + command.args[0].size();
      command.rest = line.substr(std::min(line.size(), at + 1));
    }
    commands_.push_back(std::move(command));
  }
  return true;
}

namespace {
// Tick takes an empty text as success, so Pressed alone may return one.
std::string PressFailure(const std::string& path, const eng::ui::PressOutcome& outcome) {
  switch (outcome.result) {
    case eng::ui::PressResult::Pressed: return {};
    case eng::ui::PressResult::NotFound: return "no active object at " + path;
    case eng::ui::PressResult::NoRect: return path + " has no rectangle on a screen-space canvas";
    case eng::ui::PressResult::Blocked:
      return "the tap went to " + (outcome.hitPath.empty() ? std::string("nothing") : outcome.hitPath);
    case eng::ui::PressResult::NotInteractable: return path + " is not interactable";
  }
  return "the tap did not reach " + path;
}
}  // namespace

std::string DescribeCommand(const ScriptCommand& command) {
  std::string text = "script line " + std::to_string(command.line) + ": " + command.verb;
  for (const auto& arg : command.args) text += " " + arg;
  return text;
}

// Several commands may finish in one call: two presses with no wait between them both happen in
// the same tick. A return inside a branch means "still waiting": nothing is logged, and the next
// tick tries the same command again.
void Script::Tick(eng::World& world, const std::function<void(nlohmann::ordered_json)>& report) {
  auto& events = world.service<eng::ui::EventSystem>();
  while (next_ < commands_.size() && !quit_ && failure_.empty()) {
    const ScriptCommand& c = commands_[next_];
    nlohmann::ordered_json entry = {{"line", c.line}, {"command", c.verb}, {"args", c.args}};
    std::string failure;
    if (c.verb == "wait") {
      // The deadline is taken once, on the first try; -1 marks it as not set. With the clock at
      // 12.5, "wait 3" sets 15.5 and later ticks only compare. Each branch that uses waitUntil_
      // clears it before moving on, as a leftover would cut the next wait short.
      if (waitUntil_ < 0) waitUntil_ = world.clock().time + std::stod(c.args[0]);
      if (world.clock().time < waitUntil_) return;
      waitUntil_ = -1;
    } else if (c.verb == "wait-scene") {
      if (world.activeSceneName() != c.args[0]) {
        if (c.args.size() < 2) return;
        if (waitUntil_ < 0) waitUntil_ = world.clock().time + std::stod(c.args[1]);
        if (world.clock().time < waitUntil_) return;
        // No return here: a passed limit goes on to the common end of the loop, which logs the
        // failure.
        failure = "the scene was still \"" + world.activeSceneName() + "\" after " + c.args[1] + " s";
      }
      waitUntil_ = -1;
    } else if (c.verb == "wait-object") {
      if (!world.Find(c.args[0])) return;
    } else if (c.verb == "wait-pressable") {
      if (!events.TapReaches(c.args[0])) {
        if (c.args.size() < 2) return;
        if (waitUntil_ < 0) waitUntil_ = world.clock().time + std::stod(c.args[1]);
        if (world.clock().time < waitUntil_) return;
        failure = "a tap on " + c.args[0] + " still reached nothing of it after " + c.args[1] + " s";
      }
      waitUntil_ = -1;
    } else if (c.verb == "press") {
      const eng::ui::PressOutcome outcome = events.PressByPath(c.args[0]);
      failure = PressFailure(c.args[0], outcome);
      if (!outcome.hitPath.empty()) entry["hit"] = outcome.hitPath;
    } else if (c.verb == "type") {
      if (!events.TypeText(c.args[0], c.rest)) failure = "no input field to type into at " + c.args[0];
    } else if (c.verb == "drag") {
      const int frames = c.args.size() > 3 ? std::max(1, static_cast<int>(std::stod(c.args[3]))) : 10;
      if (!events.DragByPath(
              c.args[0], {static_cast<float>(std::stod(c.args[1])), static_cast<float>(std::stod(c.args[2]))}, frames))
        failure = "no object to drag at " + c.args[0];
    } else if (c.verb == "call") {
      const ScriptCall* call = FindScriptCall(c.args[0]);
      // Once kCallWaitSeconds have passed the call is run all the same, and its return value
      // decides whether the command failed.
      if (call->ready && !call->ready(world)) {
        if (waitUntil_ < 0) waitUntil_ = world.clock().time + kCallWaitSeconds;
        if (world.clock().time < waitUntil_) return;
      }
      waitUntil_ = -1;
      if (!call->run(world, {c.args.begin() + 1, c.args.end()}))
        failure = c.args[0] + " did not run (its object is not in the scene)";
    } else if (c.verb == "report") {
      nlohmann::ordered_json state = nlohmann::ordered_json::object();
      if (FindScriptReport(c.args[0])->read(world, state))
        entry["state"] = std::move(state);
      else
        failure = "nothing to report: the object of \"" + c.args[0] + "\" is not in the scene";
    } else if (c.verb == "set-car") {
      SetScriptCar(world, static_cast<int>(std::stod(c.args[0])));
    } else if (c.verb == "quit") {
      quit_ = true;
    }
    entry["ok"] = failure.empty();
    if (!failure.empty()) entry["reason"] = failure;
    report(std::move(entry));
    // next_ stays on the failed command so that current() can still name it, and failure_ keeps
    // later ticks out of the loop.
    if (!failure.empty()) {
      failure_ = std::move(failure);
      return;
    }
    ++next_;
  }
}
