#pragma once
// Keyboard and pointer input of one world, injected by tests and the runner.
//
// Injected changes queue up and take effect at the start of the next frame
// (the Network phase, before anything reads them), so "down this frame" is
// true for exactly one frame. A key pressed and released between two frames
// counts as held for one frame and released the next.
//
// Axes: "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows,
// S/W) read -1..1; GetAxisRaw gives -1, 0 or 1 and GetAxis moves towards it at
// 3 units a second (back to 0 at 3 a second, snapping through 0 on a reversal),
// on real time. "Mouse X" and "Mouse Y" are the pointer's movement in this
// frame in pixels × 0.1. An axis override replaces an axis's value until cleared.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/key_code.hpp"
#include "engine/math/vector.hpp"

namespace eng {

struct AxisDefinition {
  enum class Source { Keys, PointerX, PointerY };
  std::string name;
  Source source = Source::Keys;
  std::vector<KeyCode> negative, positive;
  float sensitivity = 3;      // units a second towards the pressed direction
  float gravity = 3;          // units a second back to 0
  float dead = 0.001f;        // smaller magnitudes read as 0
  bool snap = true;           // a reversal starts from 0
  float pointerScale = 0.1f;  // pointer axes: value per pixel
};

class Input : public Service {
 public:
  static constexpr int kMouseButtons = 3;

  explicit Input(World& world);
  ~Input() override;

  // Injection (applied at the start of the next frame).
  void SetKey(KeyCode key, bool down);
  void PressKey(KeyCode key) { SetKey(key, true); }
  void ReleaseKey(KeyCode key) { SetKey(key, false); }
  // Down in the next frame, up in the one after.
  void TapKey(KeyCode key);
  void SetPointerPosition(Vector2 screenPosition);
  void SetPointerButton(int button, bool down);
  void SetAxisOverride(std::string_view axis, float value);
  void ClearAxisOverride(std::string_view axis);
  void DefineAxis(AxisDefinition definition);

  // Reading.
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  // 0 (with one logged error per name) for an axis that is not defined.
  float GetAxis(std::string_view axis) const;
  float GetAxisRaw(std::string_view axis) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const { return pointer_; }
  Vector2 pointerDelta() const { return pointerDelta_; }

  // The frame-start update; the Network frame hook calls it.
  void BeginFrame();

  static Input& Of(World& world) { return world.service<Input>(); }

 private:
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  // Keys first, then the pointer buttons.
  static constexpr std::size_t kButtons = kKeys + kMouseButtons;

  struct Event {
    enum class Kind { Button, Pointer } kind;
    std::size_t button = 0;
    bool down = false;
    Vector2 position;
  };
  struct AxisState {
    AxisDefinition definition;
    float raw = 0;
    float value = 0;
    bool overridden = false;
    float overrideValue = 0;
  };

  void Queue(std::size_t button, bool down);
  const AxisState* FindAxis(std::string_view name) const;
  AxisState* FindAxis(std::string_view name);
  void UpdateAxis(AxisState& axis, float dt);

  World& world_;
  int hook_ = 0;
  std::vector<Event> queue_;
  std::array<bool, kButtons> held_{};
  std::array<bool, kButtons> previous_{};
  Vector2 pointer_, pointerAtFrameStart_, pointerDelta_;
  std::vector<AxisState> axes_;
  mutable std::unordered_set<std::string> reportedAxes_;
};

}  // namespace eng
