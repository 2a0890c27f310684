#pragma once
// A particle system as state: the settings game code reads and scales (start
// size, lifetime, colour, emission rate, emitter shape) and the play state.
// No particles are simulated; a system is "playing" from Play until it has
// stopped emitting and its last particles would have died (the upper start
// lifetime later). A non-looping system stops emitting after its duration.
#include <string>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace eng {

// A value given as one constant or as a range between two constants.
struct MinMaxCurve {
  enum class Mode { Constant, TwoConstants };
  Mode mode = Mode::Constant;
  float constant = 0;
  float constantMin = 0;
  float constantMax = 0;

  MinMaxCurve() = default;
  MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}  // NOLINT: implicit
  MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}

  float lower() const { return mode == Mode::Constant ? constant : constantMin; }
  float upper() const { return mode == Mode::Constant ? constant : constantMax; }
  // The value at a 0..1 position between lower and upper.
  float Evaluate(float t) const { return lower() + (upper() - lower()) * t; }
  bool operator==(const MinMaxCurve&) const = default;
};

enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;  // plays whenever the object is switched on
  MinMaxCurve startDelay{0.0f};
  MinMaxCurve startLifetime{5.0f};
  MinMaxCurve startSpeed{5.0f};
  MinMaxCurve startSize{1.0f};
  bool startSize3D = false;  // then startSizeX/Y/Z apply instead of startSize
  MinMaxCurve startSizeX{1.0f}, startSizeY{1.0f}, startSizeZ{1.0f};
  Color startColor = Color::white();
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  // What happens when a non-looping system has finished: Callback sends
  // "OnParticleSystemStopped" to the object.
  ParticleStopAction stopAction = ParticleStopAction::None;
};

struct ParticleEmissionModule {
  bool enabled = true;
  MinMaxCurve rateOverTime{10.0f};
};

enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float radius = 1;
  float angle = 25;
  Vector3 position;
  Vector3 rotation;
  Vector3 scale{1, 1, 1};
};

class ParticleSystem : public Component {
 public:
  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;

  // withChildren: also the particle systems on descendant objects.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  bool IsAlive() const { return state_ != State::Stopped; }
  float time() const { return static_cast<float>(time_); }
  int playCount() const { return playCount_; }  // Play calls that started it

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Fn>
  void ForEach(bool withChildren, Fn fn);
  void Finish();

  State state_ = State::Stopped;
  bool emitting_ = false;
  double time_ = 0;      // seconds since Play (start delay included)
  double emitEnd_ = -1;  // when emission ended; < 0 while emitting
  int playCount_ = 0;
};

}  // namespace eng
