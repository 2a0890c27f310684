/*
 * Keeps one hour per clock in two lists that share an index: Start fills both from the children,
 * and each message advances the clocks whose slot entry still has time left.
 */
#include "menu/home/clock_manager.hpp"

#include <any>

#include "engine/math/quaternion.hpp"
#include "menu/home/clock.hpp"
#include "menu/main_menu.hpp"

void ClockManager::Awake() {
  OnMessage("UpdateClock", [this](const std::any&) { UpdateClock(); });
}

void ClockManager::Start() {
  clocks_.clear();
  hours_.clear();
  // A child without "Timer" still gets a null entry, so clock i stays child i.
  for (eng::Transform* child : transform().children()) {
    eng::Transform* timer = child->Find("Timer");
    clocks_.emplace_back(timer ? &timer->gameObject() : nullptr);
    hours_.push_back(0);
  }
}

void ClockManager::UpdateClock() {
  const MainMenu* home = MainMenu::_mainMenu.get();
  if (!home) return;
  const auto& entries = home->listBonusBoxes;
  for (std::size_t i = 0; i < clocks_.size(); ++i) {
    eng::GameObject* clock = clocks_[i].get();
    // A skipped clock keeps its hour and goes on from there later.
    if (!clock || !clock->activeInHierarchy() || i >= entries.size() || !(entries[i].remainTime > 0)) continue;
    hours_[i] = clock_hand::Next(hours_[i]);
    clock_hand::Turn(*clock, hours_[i]);
  }
}
