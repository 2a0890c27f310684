/*
 * Looks a setting up in the current world's settings under a prefixed key: "android_id" becomes
 * "device.secure.android_id".
 */
#include "engine/device/secure_settings.hpp"

#include "engine/core/world.hpp"

namespace eng::device {

std::string SecureSetting(std::string_view name) {
  World* world = World::Current();
  if (!world) return {};
  return world->app().settings.GetString("device.secure." + std::string(name));
}

}  // namespace eng::device
