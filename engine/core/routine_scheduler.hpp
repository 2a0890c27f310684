#pragma once
// Keeps the running routines of one world and resumes them when their waits end.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace eng {

class Component;
class GameObject;
class World;

struct RoutineEntry {
  Routine::Handle top;
  Ref<Component> owner;
  Ref<GameObject> host;
  std::shared_ptr<bool> running;
  bool stopped = false;  // ends at its next suspension
  bool active = false;   // executing right now
  std::exception_ptr error;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAllOf(const Component* owner);
  void StopHostedBy(const GameObject* host);

  void ResumeFrame();       // after Update
  void ResumeFixedStep();   // after each fixed step
  void ResumeEndOfFrame();  // after LateUpdate

  std::uint64_t endOfFrameSerial() const { return endSerial_; }
  std::uint64_t fixedSerial() const { return fixedSerial_; }
  std::size_t runningCount() const;

 private:
  void Run(RoutineEntry& e);
  void Finish(RoutineEntry& e);
  void Reap();
  template <class Ready>
  void ResumeWhere(Ready ready);
  void MarkStopped(RoutineEntry& e);

  World& world_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  std::uint64_t endSerial_ = 1;
  std::uint64_t fixedSerial_ = 1;
  int depth_ = 0;  // nesting of resume passes: reap only at the outermost
};

}  // namespace eng
