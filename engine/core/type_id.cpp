/*
 * Numbers class names from 1 in order of first request, under one lock; known names keep their
 * number.
 */
#include "engine/core/type_id.hpp"

#include <map>
#include <mutex>
#include <string>

namespace eng::detail {

TypeId TypeIdForName(const char* name) {
  static std::mutex mutex;
  static std::map<std::string, TypeId, std::less<>> ids;
  std::lock_guard lock(mutex);
  auto [it, added] = ids.try_emplace(name, static_cast<TypeId>(ids.size() + 1));
  return it->second;
}

}  // namespace eng::detail
