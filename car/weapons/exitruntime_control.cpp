/*
 * Keeps the first zone awake as the world's registered one, and changes a zone's scale and pointer
 * flag together.
 */
#include "car/weapons/exitruntime_control.hpp"

#include "engine/core/transform.hpp"

void ExitruntimeControl::Awake() {
  if (!exit_control) exit_control = this;
}

void ExitruntimeControl::PoEnter() {
  transform().SetLocalScale({scaleUp.x, scaleUp.y, 0});
  isEnterExitControl = true;
}

void ExitruntimeControl::PoExit() {
  transform().SetLocalScale({defaultScale.x, defaultScale.y, 0});
  isEnterExitControl = false;
}
