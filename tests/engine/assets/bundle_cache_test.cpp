#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/bundle_cache.hpp"
#include "engine/core/world.hpp"
#include "tests/engine/web/web_test_support.hpp"
#include "tests/support/http_test_server.hpp"

namespace bundle_cache_test {

using namespace eng;
using webtest::StepUntilDone;

namespace {

// The two car templates, in one world's registry.
void RegisterCars(World& world) {
  for (const char* name : {"BundleTest_CarA", "BundleTest_CarB"})
    world.registry().AddTemplate(name, [name](World& w) { return w.CreateObject(name); });
}

std::string Bundle(const std::vector<std::string>& templates) {
  std::string list;
  for (const auto& t : templates) list += (list.empty() ? "\"" : ",\"") + t + "\"";
  return R"({"name": "modelcargameplay", "templates": [)" + list + "]}";
}

struct BundleCacheTest : ::testing::Test {
  cbtest::HttpTestServer server;
  std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("bundle-cache-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<World> world = MakeWorld();

  std::unique_ptr<World> MakeWorld() {
    auto made = std::make_unique<World>(WorldConfig{.dataFolder = data});
    RegisterCars(*made);
    return made;
  }
  ~BundleCacheTest() override {
    world.reset();
    std::filesystem::remove_all(data);
  }
  BundleCache& cache() { return world->service<BundleCache>(); }
  std::shared_ptr<BundleRequest> Fetch(const std::string& path, int version) {
    auto request = cache().Download(server.Url(path), version);
    EXPECT_TRUE(StepUntilDone(*world, request));
    return request;
  }
};

TEST_F(BundleCacheTest, SameAddressAndVersionComesFromTheCacheAndANewVersionDownloads) {
  ASSERT_TRUE(cache().ready());
  const std::string v1 = Bundle({"BundleTest_CarA"});
  server.Serve("/cars.bundle", {.body = v1});

  auto first = Fetch("/cars.bundle", 1);
  ASSERT_TRUE(first->bundle()) << first->error();
  EXPECT_FALSE(first->fromCache());
  EXPECT_EQ(first->downloadedBytes(), v1.size());
  EXPECT_EQ(first->bundle()->name(), "modelcargameplay");
  EXPECT_EQ(server.RequestCount("/cars.bundle"), 1);

  auto again = Fetch("/cars.bundle", 1);
  ASSERT_TRUE(again->bundle()) << again->error();
  EXPECT_TRUE(again->fromCache());
  EXPECT_EQ(again->downloadedBytes(), v1.size());
  EXPECT_EQ(server.RequestCount("/cars.bundle"), 1);

  server.Serve("/cars.bundle", {.body = Bundle({"BundleTest_CarA", "BundleTest_CarB"})});
  auto second = Fetch("/cars.bundle", 2);
  ASSERT_TRUE(second->bundle()) << second->error();
  EXPECT_EQ(server.RequestCount("/cars.bundle"), 2);
  EXPECT_TRUE(second->bundle()->Contains("BundleTest_CarB"));

  // The cache outlives the world: a new client on the same data folder finds it.
  world = MakeWorld();
  auto later = Fetch("/cars.bundle", 2);
  ASSERT_TRUE(later->bundle()) << later->error();
  EXPECT_TRUE(later->fromCache());
  EXPECT_TRUE(later->bundle()->Contains("BundleTest_CarB"));
  EXPECT_EQ(server.RequestCount("/cars.bundle"), 2);
}

TEST_F(BundleCacheTest, LoadAssetGivesListedRegisteredTemplatesUntilUnloaded) {
  server.Serve("/b", {.body = Bundle({"BundleTest_CarA", "NotRegistered"})});
  auto request = Fetch("/b", 1);
  ASSERT_TRUE(request->bundle()) << request->error();
  auto& bundle = *request->bundle();
  const Template car = bundle.LoadAsset("BundleTest_CarA");
  EXPECT_EQ(car.name, "BundleTest_CarA");
  EXPECT_FALSE(bundle.LoadAsset("BundleTest_CarB"));  // registered, not listed
  EXPECT_FALSE(bundle.LoadAsset("NotRegistered"));    // listed, not registered
  auto async = bundle.LoadAssetAsync("BundleTest_CarA");
  EXPECT_TRUE(async->isDone());
  EXPECT_EQ(async->asset, car);

  bundle.Unload(true);
  EXPECT_FALSE(bundle.LoadAsset("BundleTest_CarA"));
  EXPECT_NE(world->Instantiate(car), nullptr);  // what was taken stays usable
}

// A bad download reports an error and no bundle, is not cached, and leaves
// the previously cached version in place.
TEST_F(BundleCacheTest, BadDownloadsReportErrorsAndKeepTheCachedVersion) {
  server.Serve("/b", {.body = Bundle({"BundleTest_CarA"})});
  ASSERT_TRUE(Fetch("/b", 1)->bundle());
  struct Row {
    const char* name;
    cbtest::HttpResponse response;
  };
  const std::vector<Row> rows = {
      {"not json", {.body = "garbage{"}},
      {"empty", {.body = ""}},
      {"truncated", {.body = Bundle({"BundleTest_CarA"}).substr(0, 20)}},
      {"array", {.body = R"(["BundleTest_CarA"])"}},
      {"no templates", {.body = R"({"name": "x"})"}},
      {"templates not a list", {.body = R"({"templates": "BundleTest_CarA"})"}},
      {"template not a text", {.body = R"({"templates": ["BundleTest_CarA", 7]})"}},
      {"name not a text", {.body = R"({"name": 3, "templates": []})"}},
      {"http error", {.status = 404, .body = Bundle({"BundleTest_CarA"})}},
  };
  int version = 2;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    server.Serve("/b", row.response);
    auto bad = Fetch("/b", version);
    EXPECT_FALSE(bad->bundle());
    EXPECT_FALSE(bad->error().empty());
    EXPECT_FALSE(cache().IsCached(server.Url("/b"), version));
    ++version;
  }
  // Nothing half-arrived is left beside the cache.
  std::vector<std::string> leftovers;
  for (const auto& entry : std::filesystem::directory_iterator(cache().folder()))
    if (entry.path().extension() != ".bundle" && entry.path().filename() != BundleCache::kIndexName)
      leftovers.push_back(entry.path().filename().string());
  EXPECT_EQ(leftovers, std::vector<std::string>{});
  const int before = server.TotalRequests();
  auto old = Fetch("/b", 1);
  ASSERT_TRUE(old->bundle()) << old->error();
  EXPECT_TRUE(old->fromCache());
  EXPECT_EQ(server.TotalRequests(), before);
}

// A bundle keyed by its name is the same bundle from a new address (a new
// host or port); Retain drops the entries and files no list names.
TEST_F(BundleCacheTest, ANamedBundleIsCachedAcrossAddressesAndRetainDropsTheUnnamed) {
  server.Serve("/a.bundle", {.body = Bundle({"BundleTest_CarA"})});
  server.Serve("/b.bundle", {.body = Bundle({"BundleTest_CarB"})});
  auto fetch = [this](const std::string& url, const std::string& key) {
    auto request = cache().Download(url, 1, key);
    EXPECT_TRUE(StepUntilDone(*world, request));
    return request;
  };
  ASSERT_TRUE(fetch(server.Url("/a.bundle"), "modelcar")->bundle());
  ASSERT_TRUE(fetch(server.Url("/b.bundle"), "modelbox")->bundle());
  auto moved = fetch(server.Url("/a.bundle") + "?from=another-port", "modelcar");
  ASSERT_TRUE(moved->bundle()) << moved->error();
  EXPECT_TRUE(moved->fromCache());
  EXPECT_EQ(server.RequestCount("/a.bundle"), 1);

  std::filesystem::path stray = cache().folder() / "0123.bundle.download";
  std::ofstream(stray) << "half";
  cache().Retain({"modelcar"});
  EXPECT_TRUE(cache().IsCached("modelcar", 1));
  EXPECT_FALSE(cache().IsCached("modelbox", 1));
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(cache().folder()))
    files.push_back(entry.path().extension().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{".bundle", ".json"}));  // the kept bundle and the index

  world = MakeWorld();  // the index holds only what was kept
  EXPECT_TRUE(cache().IsCached("modelcar", 1));
  EXPECT_FALSE(cache().IsCached("modelbox", 1));
}

TEST_F(BundleCacheTest, CorruptCachedFileIsDroppedAndDownloadedAgain) {
  const std::string good = Bundle({"BundleTest_CarA"});
  server.Serve("/b", {.body = good});
  ASSERT_TRUE(Fetch("/b", 1)->bundle());
  for (const auto& entry : std::filesystem::directory_iterator(cache().folder()))
    if (entry.path().extension() == ".bundle") std::filesystem::resize_file(entry.path(), 5);
  auto request = Fetch("/b", 1);
  ASSERT_TRUE(request->bundle()) << request->error();
  EXPECT_FALSE(request->fromCache());
  EXPECT_EQ(server.RequestCount("/b"), 2);
}

}  // namespace

// Two bundles may list one name: a bundle takes the template registered
// under "<its name>/<name>" when there is one, else the plain name.
TEST(AssetBundleTest, ABundleScopedTemplateWinsOverThePlainName) {
  World world;
  RegisterCars(world);
  RegisterTemplate("ScopedTest/BundleTest_CarA", [](World& w) { return w.CreateObject("scoped"); });
  const auto scoped = AssetBundle::Parse(R"({"name": "ScopedTest", "templates": ["BundleTest_CarA"]})");
  const auto other = AssetBundle::Parse(R"({"name": "OtherTest", "templates": ["BundleTest_CarA"]})");
  const auto unnamed = AssetBundle::Parse(R"({"templates": ["BundleTest_CarA"]})");
  ASSERT_TRUE(scoped.bundle && other.bundle && unnamed.bundle);
  EXPECT_EQ(scoped.bundle->LoadAsset("BundleTest_CarA").name, "ScopedTest/BundleTest_CarA");
  EXPECT_EQ(other.bundle->LoadAsset("BundleTest_CarA").name, "BundleTest_CarA");
  EXPECT_EQ(unnamed.bundle->LoadAsset("BundleTest_CarA").name, "BundleTest_CarA");
}

}  // namespace bundle_cache_test
