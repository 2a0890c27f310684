/*
 * Both lookups read the current world's app; without a world, the folder is relative to the
 * working directory and the id is the built-in one.
 */
#include "common/constant_path.hpp"

#include "engine/core/world.hpp"

std::string ConstantPath::dataGameConditionsDirectory() {
  auto* w = eng::World::Current();
  std::string base = w ? w->app().persistentDataPath.string() : std::string(".");
  return base + "/0a9048523/26485986799/";
}

std::string ConstantPath::photonAppID() {
  auto* w = eng::World::Current();
  const char* shipped = "7c2f0b94-5e1d-4a83-b6f7-20d9c8e14a5b";
  return w ? w->app().settings.GetString("room_app_id", shipped) : shipped;
}
