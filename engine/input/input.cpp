/*
 * Turns queued key, button and pointer changes into a state that holds for a whole frame. The key
 * and pointer setters only add events; BeginFrame, run from a network hook, copies held_ to
 * previous_, applies the queue and then updates the axes. The down and up queries compare the two
 * arrays, so each edge lasts one frame. Keys and pointer buttons share these arrays, with the
 * pointer buttons starting at kKeys. Axis overrides bypass the queue and show at the next
 * BeginFrame.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"

namespace eng {
namespace {

std::vector<AxisDefinition> DefaultAxes() {
  using K = KeyCode;
  AxisDefinition horizontal{"Horizontal"};
  horizontal.negative = {K::LeftArrow, K::A};
  horizontal.positive = {K::RightArrow, K::D};
  AxisDefinition vertical{"Vertical"};
  vertical.negative = {K::DownArrow, K::S};
  vertical.positive = {K::UpArrow, K::W};
  AxisDefinition mouseX{"Mouse X", AxisDefinition::Source::PointerX};
  AxisDefinition mouseY{"Mouse Y", AxisDefinition::Source::PointerY};
  return {horizontal, vertical, mouseX, mouseY};
}

bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

}  // namespace

Input::Input(World& world) : world_(world) {
  for (auto& d : DefaultAxes()) axes_.push_back({std::move(d)});
  // Step runs the network hooks first, so the updates of a frame already see its new input. The
  // hook captures this, hence its removal in the destructor.
  hook_ = world_.AddFrameHook(FramePhase::Network, [this] { BeginFrame(); });
}

Input::~Input() { world_.RemoveFrameHook(hook_); }

void Input::Queue(std::size_t button, bool down) { queue_.push_back({Event::Kind::Button, button, down, {}}); }

void Input::SetKey(KeyCode key, bool down) {
  if (!ValidKey(key)) {
    Log::Warning("input: key code out of range ignored");
    return;
  }
  Queue(static_cast<std::size_t>(key), down);
}

// Both events are queued together. For a key that is up, BeginFrame applies the press in one frame
// and the release in the next, so GetKeyDown and GetKeyUp each see the tap.
void Input::TapKey(KeyCode key) {
  SetKey(key, true);
  SetKey(key, false);
}

void Input::SetPointerPosition(Vector2 p) {
  // One NaN position would carry over into pointerDelta_ and the pointer axes.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
    Log::Error("input: pointer position is not a finite number; ignored");
    return;
  }
  queue_.push_back({Event::Kind::Pointer, 0, false, p});
}

void Input::SetPointerButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) {
    Log::Warning("input: pointer button " + std::to_string(button) + " ignored");
    return;
  }
  Queue(kKeys + static_cast<std::size_t>(button), down);
}

void Input::SetAxisOverride(std::string_view axis, float value) {
  AxisState* a = FindAxis(axis);
  if (!a) {
    Log::Error("input: axis \"" + std::string(axis) + "\" is not defined");
    return;
  }
  a->overridden = true;
  // An override of 2.5 becomes 1; NaN and infinity become 0.
  a->overrideValue = std::isfinite(value) ? Clamp(value, -1, 1) : 0.0f;
}

void Input::ClearAxisOverride(std::string_view axis) {
  // The value stays where the override left it; with no key held, a key axis then eases back to 0
  // by its gravity.
  if (AxisState* a = FindAxis(axis)) a->overridden = false;
}

void Input::DefineAxis(AxisDefinition definition) {
  // Redefining an axis keeps its current value and any override.
  if (AxisState* a = FindAxis(definition.name)) {
    a->definition = std::move(definition);
    return;
  }
  axes_.push_back({std::move(definition)});
}

void Input::BeginFrame() {
  previous_ = held_;
  pointerAtFrameStart_ = pointer_;
  // Apply queued changes in order; a second change of a button already
  // changed in this frame waits for the next frame, with all that follow it.
  std::array<bool, kButtons> changed{};
  // Keeps the events of one button in order. For down, up, down, the up is deferred; without this
  // flag the second down would match the held state and be used up now, and the button would end
  // released. Other buttons and pointer moves still apply in this frame.
  std::array<bool, kButtons> deferred{};
  std::vector<Event> later;
  for (const auto& e : queue_) {
    if (e.kind == Event::Kind::Pointer) {
      pointer_ = e.position;
      continue;
    }
    if (deferred[e.button] || (changed[e.button] && held_[e.button] != e.down)) {
      deferred[e.button] = true;
      later.push_back(e);
      continue;
    }
    if (held_[e.button] != e.down) changed[e.button] = true;
    held_[e.button] = e.down;
  }
  queue_ = std::move(later);
  pointerDelta_ = pointer_ - pointerAtFrameStart_;
  const float dt = world_.clock().unscaledDeltaTime;
  for (auto& a : axes_) UpdateAxis(a, dt);
}

void Input::UpdateAxis(AxisState& a, float dt) {
  const auto& d = a.definition;
  if (a.overridden) {
    a.raw = a.value = a.overrideValue;
    return;
  }
  // Pointer axes follow the movement of this frame directly, with no smoothing and no clamp to 1:
  // a move of 12 with a scale of 0.5 gives 6.
  if (d.source != AxisDefinition::Source::Keys) {
    a.raw = a.value =
        (d.source == AxisDefinition::Source::PointerX ? pointerDelta_.x : pointerDelta_.y) * d.pointerScale;
    return;
  }
  auto any = [&](const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](KeyCode k) { return ValidKey(k) && held_[static_cast<std::size_t>(k)]; });
  };
  // Opposite keys held together cancel to 0, and the value then falls back as if none were held.
  a.raw = (any(d.positive) ? 1.0f : 0.0f) - (any(d.negative) ? 1.0f : 0.0f);
  if (a.raw != 0) {
    // Snap drops the old direction at once: at -0.6 with a positive key held, the value restarts
    // from 0 instead of climbing through the negative range.
    if (d.snap && a.value != 0 && (a.value > 0) != (a.raw > 0)) a.value = 0;
    a.value = MoveTowards(a.value, a.raw, d.sensitivity * dt);
  } else {
    a.value = MoveTowards(a.value, 0, d.gravity * dt);
  }
  if (std::fabs(a.value) < d.dead) a.value = 0;
}

const Input::AxisState* Input::FindAxis(std::string_view name) const {
  for (const auto& a : axes_)
    if (a.definition.name == name) return &a;
  return nullptr;
}

Input::AxisState* Input::FindAxis(std::string_view name) {
  // The cast only gives back the write access that this non-const object already has.
  return const_cast<AxisState*>(static_cast<const Input*>(this)->FindAxis(name));
}

float Input::GetAxis(std::string_view axis) const {
  if (const AxisState* a = FindAxis(axis)) return a->value;
  // The emplace succeeds only for a new name, so an undefined axis is logged once, whichever of
  // GetAxis and GetAxisRaw asks first.
  if (reportedAxes_.emplace(axis).second) Log::Error("input: axis \"" + std::string(axis) + "\" is not defined");
  return 0;
}

float Input::GetAxisRaw(std::string_view axis) const {
  if (const AxisState* a = FindAxis(axis)) return a->raw;
  if (reportedAxes_.emplace(axis).second) Log::Error("input: axis \"" + std::string(axis) + "\" is not defined");
  return 0;
}

bool Input::GetKey(KeyCode key) const { return ValidKey(key) && held_[static_cast<std::size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) const {
  auto i = static_cast<std::size_t>(key);
  // The index is used only after ValidKey has passed, so an out-of-range key never reaches the
  // arrays.
  return ValidKey(key) && held_[i] && !previous_[i];
}
bool Input::GetKeyUp(KeyCode key) const {
  auto i = static_cast<std::size_t>(key);
  return ValidKey(key) && !held_[i] && previous_[i];
}
bool Input::anyKey() const {
  // Index 0 is left out; the pointer buttons, stored after the keys, count as well.
  return std::any_of(held_.begin() + 1, held_.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() const {
  for (std::size_t i = 1; i < kButtons; ++i)
    if (held_[i] && !previous_[i]) return true;
  return false;
}

bool Input::GetMouseButton(int b) const {
  return b >= 0 && b < kMouseButtons && held_[kKeys + static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) const {
  if (b < 0 || b >= kMouseButtons) return false;
  auto i = kKeys + static_cast<std::size_t>(b);
  return held_[i] && !previous_[i];
}
bool Input::GetMouseButtonUp(int b) const {
  if (b < 0 || b >= kMouseButtons) return false;
  auto i = kKeys + static_cast<std::size_t>(b);
  return !held_[i] && previous_[i];
}

}  // namespace eng
