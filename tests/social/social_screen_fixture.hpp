/*
 * Gives the social screen tests a running menu, a live link to a local server and helpers that
 * read the scene by path. SetUp stores the user, starts the link, builds the menu and shows its
 * home page; TearDown closes the link and then fails the test if the server recorded a violation.
 * In between, a test presses buttons, lets RunUntil deliver replies and step frames until the
 * scene shows them, and asks Sent what went out. The network manager and several instances are
 * static, so two of these fixtures cannot be alive at once.
 */
#pragma once
// The shipped menu against the strict stand-in game server's default
// scenario, signed in as one user: the friends screen and the mailbox are
// opened from the menu's buttons and read by path.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_server.hpp"

namespace socialtest {

using Json = nlohmann::ordered_json;

inline const std::string kMenu = "CanvasMenu/CanvasMainMenu";

struct SocialScreenFixture : ::testing::Test {
  cbtest::StandInServer server{cbtest::StrictOptions()};
  eng::World world;
  UIcontrol* ui = nullptr;
  int barriers = 0;
  // SetUp copies this into NetwowkData::uid, so a derived fixture that wants another user has to
  // change it before calling this SetUp.
  std::string uid = "u-social";

  void SetUp() override {
    eng::Log::SetEnabled(false);
    eng::PlayerPrefs::SetInt("FinishTut", 1);
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 1);
    *NetwowkData::uid = uid;
    OSNet::NetManager::Instance().LoadEvents();
    OSNet::NetManager::Instance().Start(server.Url());
    eng::GameObject* connection = world.CreateObject("NetwowkData");
    connection->SetActive(false);
    NetwowkData::instance_ = connection->AddComponent<NetwowkData>();
    cbtest::AddScreen(world, "menu/ui_control.json");
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    world.app().contentPath = CB_CONTENT_DIR;
    world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    SettingProfile::_settingProfile->listSupportedLanguages = {{1, "Tiếng Việt", "vi"}, {2, "English", "en"}};
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    ui->ActiveMainMenu();
    ui->ButtonShowHome();
    Step(0.1);
  }
  void TearDown() override {
    OSNet::NetManager::Destroy();
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(server.Violations().empty());
  }
  // The float frame is summed as a double, so rounding can add a frame: Step(0.1) runs two frames
  // of 0.05f, but with 0.02f five frames fall just short of 0.1 and a sixth is run.
  void Step(double seconds, float frame = 0.05f) {
    for (double t = 0; t < seconds; t += frame) world.Step(frame);
  }
  bool RunUntil(const std::function<bool()>& done, float frame = 0.02f) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      OSNet::NetManager::Instance().DispatchEvents();
      world.Step(frame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Whether the button at `path` took the press.
  bool Press(const std::string& path) {
    // A missing button is a test failure, whereas a button that refuses the press only returns
    // false, leaving the caller to judge.
    eng::GameObject* object = cbtest::At(world, path);
    auto* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
    EXPECT_TRUE(button) << path;
    return button && button->Press();
  }
  // The payloads of `event` sent so far; everything sent before arrives first.
  std::vector<Json> Sent(const std::string& event) {
    // The ping is sent after the requests on the same link, so its arrival proves theirs. After
    // ten seconds without it the list is returned as it is.
    OSNet::CSPing{}.Send();
    ++barriers;
    const auto pings = [&] {
      int seen = 0;
      for (const auto& e : server.Received()) seen += e.event == "ping_" ? 1 : 0;
      return seen;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pings() < barriers && std::chrono::steady_clock::now() < deadline) {
      OSNet::NetManager::Instance().DispatchEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::vector<Json> asked;
    for (const auto& e : server.Received())
      if (e.event == event) asked.push_back(e.data);
    return asked;
  }
  std::string Text(const std::string& path) { return cbtest::TextAt(world, path); }
  bool Shown(const std::string& path) { return cbtest::ActiveAt(world, path); }
  int Rows(const std::string& path) { return cbtest::ChildCountAt(world, path); }
  // Null for a missing path or an index past the last child; a negative index is not caught.
  eng::Transform* Child(const std::string& path, int i) {
    eng::GameObject* object = cbtest::At(world, path);
    return object && i < object->transform().childCount() ? object->transform().GetChild(i) : nullptr;
  }
  std::string ChildText(const std::string& path, int i, const std::string& name) {
    eng::Transform* row = Child(path, i);
    eng::Transform* found = row ? row->Find(name) : nullptr;
    const auto* text = found ? found->gameObject().GetComponent<eng::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Reads the child's own flag, not its parents'. A missing row or child also gives false, so a
  // negative check passes on a mistyped name.
  bool ChildShown(const std::string& path, int i, const std::string& name) {
    eng::Transform* row = Child(path, i);
    eng::Transform* found = row ? row->Find(name) : nullptr;
    return found && found->gameObject().activeSelf();
  }
};

}  // namespace socialtest
