#pragma once
// A match scene in small: the local player's team, a main camera, the HUD's
// driving stick and cars with a driving component whose profile is ready.
#include <gtest/gtest.h>

#include "car/driving/fixed_joystick.hpp"
#include "car/player_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "match/manager/launcher.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"

namespace cbtest {

struct CarWorld : ::testing::Test {
  static constexpr float kStep = 0.02f;  // one physics step per frame
  eng::World w;
  eng::ui::EventSystem& events = w.service<eng::ui::EventSystem>();
  eng::Camera* mainCamera = nullptr;

  void SetLocalTeam(int team) {
    eng::GameObject* holder = w.CreateObject("NetwowkData");
    holder->SetActive(false);  // not started: no connection
    NetwowkData* net = holder->AddComponent<NetwowkData>();
    net->teamID = team;
    NetwowkData::instance_ = net;
  }

  eng::Camera* AddCamera(const char* name, bool main) {
    eng::GameObject* object = w.CreateObject(name);
    if (main) object->SetTag(eng::Camera::kMainCameraTag);
    return object->AddComponent<eng::Camera>();
  }

  // A car of `team`; a copy of another client's car when `remote`.
  template <class Driver = PlayerController>
  Driver* AddCar(const char* name, int team, bool remote = false, float speed = 10) {
    eng::GameObject* car = w.CreateObject(name);
    car->SetTag("Player");
    if (remote) car->AddComponent<plat::room::NetworkView>();
    auto* body = car->AddComponent<eng::Rigidbody>();
    body->SetUseGravity(false);
    car->AddComponent<eng::BoxCollider>(eng::Vector3{1, 1, 2});
    auto* driver = car->AddComponent<Driver>();
    driver->profile = {true, team, speed};
    eng::GameObject* engine = w.CreateObject("Engine", &car->transform());
    engine->AddComponent<eng::AudioSource>();
    driver->audionIdle = engine;
    return driver;
  }

  // The HUD's stick: 200 wide, so a drag of 20 gives full input.
  FixedJoystick* AddStick() {
    eng::GameObject* canvas = eng::ui::CreateCanvas(w);
    eng::ui::Image* bg = eng::ui::CreateImage(w, "Stick", &canvas->transform(), {200, 200}, {-600, -300});
    eng::ui::CreateImage(w, "Handle", &bg->transform(), {50, 50})->raycastTarget = false;
    bg->gameObject().AddComponent<eng::ui::CanvasGroup>();
    return bg->gameObject().AddComponent<FixedJoystick>();
  }

  void Bind(FixedJoystick* stick, PlayerController* car) {
    stick->SetMoveCharacter(&car->gameObject());
    car->SetJoystick(stick);
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kStep);
  }
};

}  // namespace cbtest
