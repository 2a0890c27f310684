#pragma once
// A menu scene with a bound store, and the screens the decoders tell.
#include <gtest/gtest.h>

#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/screens.hpp"

namespace menutest {

struct MenuFixture : ::testing::Test {
  eng::World world;
  eng::GameObject* storeObject = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    storeObject = world.CreateObject("MenuData");
    storeObject->AddComponent<MenuData>();
    world.Step(0.02f);
    ASSERT_TRUE(MenuData::_menuData);
  }
  void TearDown() override { eng::Log::SetEnabled(true); }

  MenuDataStore& store() { return *MenuData::_menuData; }

  template <class Screen>
  Screen* AddScreen(const char* name = "Screen") {
    auto* screen = world.CreateObject(name)->AddComponent<Screen>();
    world.Step(0.02f);
    return screen;
  }
  // Builds the described screen piece and opens the screen of that component.
  template <class Screen>
  Screen* OpenScreen(const char* piece) {
    auto* screen = cbtest::OpenScreen<Screen>(world, piece);
    world.Step(0.02f);
    return screen;
  }
  bool Shown(const std::string& path) const { return cbtest::ActiveAt(world, path); }
  std::string TextOf(const std::string& path) const { return cbtest::TextAt(world, path); }
  int Items(const std::string& path) const { return cbtest::ChildCountAt(world, path); }
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) world.Step(dt);
  }
};

// Arrays nested far beyond any reply.
inline std::string Deep() { return std::string(100000, '[') + std::string(100000, ']'); }

// Replies that are no JSON, JSON of the wrong shape, or absent.
inline const std::vector<rec::Text>& Garbage() {
  static const std::vector<rec::Text> texts{
      std::nullopt,
      rec::Text(""),
      rec::Text("{"),
      rec::Text("not json"),
      rec::Text("42"),
      rec::Text("null"),
      rec::Text("\"text\""),
      rec::Text("[1,2,3]"),
      rec::Text("{\"a\":[{}]}"),
      rec::Text("[[[]]]"),
      rec::Text("[{\"id\":\"x\",\"state\":{},\"carID\":[1],\"reward\":null,\"gift\":7,\"boxes\":\"b\"}]"),
      rec::Text(std::string("\xff\xfe\x00", 3)),
      // Nested far beyond any reply: reading it back must not recurse per level.
      rec::Text("[" + Deep() + ",{\"uId\":" + Deep() + ",\"gift\":" + Deep() + "}]"),
  };
  return texts;
}

}  // namespace menutest
