/*
 * Probes the current world's content folder for a path without extension and returns the first
 * file that opens, warning only when every candidate fails.
 */
#include "engine/assets/resources.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {

std::optional<std::string> Resources::LoadText(std::string_view path) {
  World* w = World::Current();
  // Refuses ".." anywhere, even in "a..b", without a log line.
  if (!w || path.find("..") != std::string_view::npos) return std::nullopt;
  const auto base = w->app().contentPath / std::string(path);
  for (const char* ext : {".json", ".txt", ""}) {
    auto p = base;
    p += ext;
    if (auto text = ReadFile(p)) return text;
  }
  Log::Warning("resource not found: " + std::string(path));
  return std::nullopt;
}

}  // namespace eng
