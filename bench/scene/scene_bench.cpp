// Builds the "Menu" scene from its description into a world, and reads and
// checks every shipped description. Resident memory growth over the whole run
// (a leak per build would show here) and the peak are reported as counters.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "app/download_asset.hpp"
#include "app/scenes/game_scenes.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/description.hpp"

namespace {

long ResidentKb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void ReportMemory(benchmark::State& state, long residentBefore) {
  state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - residentBefore);
  state.counters["peak_rss_kb"] = static_cast<double>(PeakKb());
}

void BM_BuildMenuScene(benchmark::State& state) {
  eng::WorldConfig config;
  config.contentFolder = CB_CONTENT_DIR;
  eng::World world(config);
  world.MakeCurrent();
  if (const auto errors = RegisterGameScenes(CB_CONTENT_DIR); !errors.empty()) {
    state.SkipWithError(errors.front().c_str());
    return;
  }
  world.app().settings.Set(DownLoadAsset::kKeepEngineLogSetting, true);
  const eng::SceneBuilder& build = *eng::FindScene("Menu");
  const long residentBefore = ResidentKb();
  std::size_t objects = 0;
  for (auto _ : state) {
    build(world);
    state.PauseTiming();
    objects = world.objectCount();
    for (eng::GameObject* root : std::vector<eng::GameObject*>(world.roots())) world.Destroy(root);
    world.Step(1.0f / 60.0f);  // the destroys happen at the end of the frame
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
  ReportMemory(state, residentBefore);
}
BENCHMARK(BM_BuildMenuScene)->Unit(benchmark::kMicrosecond);

void BM_RegisterShippedDescriptions(benchmark::State& state) {
  eng::World world;  // the registrations go to this world
  world.MakeCurrent();
  RegisterGameScenes(CB_CONTENT_DIR);  // the component tables
  const std::filesystem::path content = CB_CONTENT_DIR;
  const long residentBefore = ResidentKb();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        eng::scene::RegisterDescriptions({content / "animators", content / "scenes", content / "templates"}));
  ReportMemory(state, residentBefore);
}
BENCHMARK(BM_RegisterShippedDescriptions)->Unit(benchmark::kMillisecond);

}  // namespace
