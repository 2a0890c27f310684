#pragma once
// A client world with the server message catalogue registered and a data
// folder of its own; replies are handed straight to their handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/screens.hpp"

namespace sctest {

using Json = nlohmann::ordered_json;

struct ReplyFixture : ::testing::Test {
  eng::World world;
  std::filesystem::path folder;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("sc_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    world.app().persistentDataPath = folder;
    OSNet::NetManager::Instance().LoadEvents();
    *NetwowkData::uid = "u-own";
  }
  void TearDown() override {
    eng::Log::SetEnabled(true);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // Runs one reply of `event` with status 1 unless the payload says otherwise.
  void Reply(const std::string& event, Json payload) {
    if (!payload.contains("status")) payload["status"] = 1;
    OSNet::NetManager::Instance().HandleEvent(event, payload);
  }

  template <class T>
  T* Add(const char* name = "screen") {
    T* component = world.CreateObject(name)->AddComponent<T>();
    return component;
  }

  // The described screen piece with the screen of that component open.
  template <class T>
  T* Open(const char* piece) {
    return cbtest::OpenScreen<T>(world, piece);
  }
  bool Shown(const std::string& path) const { return cbtest::ActiveAt(world, path); }
  std::string TextOf(const std::string& path) const { return cbtest::TextAt(world, path); }
  int Items(const std::string& path) const { return cbtest::ChildCountAt(world, path); }

  // A live menu store (it binds itself when it starts).
  MenuDataStore& LiveStore() {
    Add<MenuData>("MenuData");
    world.Step(0.02f);
    return *MenuData::_menuData;
  }
};

}  // namespace sctest
