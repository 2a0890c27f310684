// The client runner. For now it runs the engine's own demonstration: a scene
// of spinning objects driven by updates and timed routines, stepped at a
// fixed frame time, with a summary of what happened.
#include <cstdio>
#include <string>

#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace {
struct Spinner : eng::Component {
  float degreesPerSecond = 90;
  void Update() override { transform().Rotate({0, degreesPerSecond * eng::Time().deltaTime, 0}); }
};

struct Announcer : eng::Component {
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  eng::Routine Tick() {
    for (;;) {
      co_await eng::WaitSeconds(0.5);
      ++ticks;
      eng::Log::Info("<color=#0092cc>tick " + std::to_string(ticks) + "</color> at t=" +
                     std::to_string(eng::Time().time));
    }
  }
};
}  // namespace

int main() {
  eng::RegisterScene("Demo", [](eng::World& w) {
    for (int i = 0; i < 3; ++i) {
      auto* go = w.CreateObject("Spinner" + std::to_string(i));
      go->transform().SetPosition({static_cast<float>(i) * 2, 0, 0});
      go->AddComponent<Spinner>()->degreesPerSecond = 90.0f * static_cast<float>(i + 1);
    }
    w.CreateObject("Announcer")->AddComponent<Announcer>();
  });
  eng::World world;
  world.LoadScene("Demo");
  for (int frame = 0; frame < 120; ++frame) world.Step(1.0f / 60.0f);
  for (int i = 0; i < 3; ++i) {
    auto* go = world.Find("Spinner" + std::to_string(i));
    std::printf("%s yaw %.1f\n", go->name().c_str(), go->transform().eulerAngles().y);
  }
  eng::PlayerPrefs::SetInt("demo_runs", eng::PlayerPrefs::GetInt("demo_runs") + 1);
  std::printf("demo finished after %llu frames, %.2f s of game time\n",
              static_cast<unsigned long long>(world.clock().frameCount), world.clock().time);
  return 0;
}
