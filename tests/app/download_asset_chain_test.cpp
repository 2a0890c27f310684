// The start-up controller's download chain against a local HTTP server: a
// list that decodes to nothing leaves the running chain, its list and its
// match templates alone; a new list stops the running chain and starts again
// at its own first entry with an empty template cache.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/download_asset.hpp"
#include "engine/core/world.hpp"
#include "match/room_custom_types.hpp"
#include "tests/support/http_test_server.hpp"

namespace download_asset_chain_test {

namespace {

constexpr const char* kMatchTemplate = "Car_Ice";  // one of the match car templates
const std::string kCarsBundle = R"({"name":"modelcargameplay","templates":["Car_Ice"]})";

struct DownloadChain : ::testing::Test {
  cbtest::HttpTestServer server;
  // A fresh data folder of its own (removed with the world), the shipped texts.
  eng::World world{eng::WorldConfig{.contentFolder = CB_CONTENT_DIR}};
  void SetUp() override {
    world.registry().AddTemplate(kMatchTemplate, [](eng::World& w) { return w.CreateObject(kMatchTemplate); });
  }
  DownLoadAsset* controller = world.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>();

  // A list text of (role, path) entries, all at version 1.
  std::string List(std::initializer_list<std::pair<const char*, const char*>> entries) const {
    std::string list;
    for (const auto& [name, path] : entries)
      list += std::string(list.empty() ? "[" : ",") + R"({"name":")" + name + R"(","url":")" + server.Url(path) +
              R"(","version":1})";
    return list + "]";
  }
  // Steps frames until `done`, bounded in real time against a hang.
  bool RunUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      world.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool HoldsMatchTemplate() const { return DataPlayerPhoton::PrefapCache->contains(kMatchTemplate); }
};

TEST_F(DownloadChain, AListThatDecodesToNothingKeepsTheRunningChainItsListAndItsTemplates) {
  server.Serve("/cars.bundle", {.body = kCarsBundle});
  server.Serve("/slow.bundle", {.status = 404, .delayMs = 300});
  controller->LoadAsset(List({{"modelcargameplay", "/cars.bundle"}, {"modelbox", "/slow.bundle"}}));
  ASSERT_TRUE(RunUntil([&] { return controller->number == 1; }));
  ASSERT_TRUE(HoldsMatchTemplate());

  for (const char* nothing : {"", "[]", "{}", "null", "not json", "[{\"name\":"}) {
    controller->LoadAsset(nothing);
    EXPECT_EQ(controller->listAsset.size(), 2u) << nothing;
    EXPECT_EQ(controller->number, 1) << nothing;
    EXPECT_TRUE(HoldsMatchTemplate()) << nothing;
    EXPECT_TRUE(controller->downloading()) << nothing;
  }
  // The kept chain goes on from where it was to its end.
  ASSERT_TRUE(RunUntil([&] { return !controller->downloading(); }));
  EXPECT_EQ(controller->number, 2);
  EXPECT_EQ(server.RequestCount("/cars.bundle"), 1);
  EXPECT_EQ(server.RequestCount("/slow.bundle"), 1);
  EXPECT_TRUE(HoldsMatchTemplate());
}

TEST_F(DownloadChain, ANewListStopsTheRunningChainAndStartsAtItsFirstEntryWithAnEmptyCache) {
  server.Serve("/cars.bundle", {.body = kCarsBundle});
  server.Serve("/slow.bundle", {.status = 404, .delayMs = 300});
  server.Serve("/other.bundle", {.status = 404, .delayMs = 100});
  server.Serve("/cars2.bundle", {.body = kCarsBundle});
  controller->LoadAsset(List({{"modelcargameplay", "/cars.bundle"}, {"modelbox", "/slow.bundle"}}));
  ASSERT_TRUE(RunUntil([&] { return controller->number == 1; }));
  ASSERT_TRUE(HoldsMatchTemplate());

  controller->LoadAsset(List({{"modelpopup", "/other.bundle"}, {"modelcargameplay", "/cars2.bundle"}}));
  EXPECT_FALSE(HoldsMatchTemplate()) << "a new list starts with an empty template cache";
  EXPECT_EQ(controller->number, 0);
  ASSERT_EQ(controller->listAsset.size(), 2u);
  EXPECT_EQ(controller->listAsset[0].url(), server.Url("/other.bundle"));

  // Each entry of the new list runs once; the stopped chain adds no step of its own.
  ASSERT_TRUE(RunUntil([&] { return !controller->downloading(); }));
  EXPECT_EQ(controller->number, 2);
  EXPECT_EQ(server.RequestCount("/other.bundle"), 1);
  // The same bundle at a new address, at the version the cache keeps: no download.
  EXPECT_EQ(server.RequestCount("/cars2.bundle"), 0);
  EXPECT_EQ(server.RequestCount("/cars.bundle"), 1);
  EXPECT_TRUE(HoldsMatchTemplate()) << "taken again from the new list's bundle";
}

}  // namespace

}  // namespace download_asset_chain_test
