/*
 * Shows and hides the pickups of one point: RespawnItem reuses a child with the kind's tag or,
 * failing that, has SpawnItemBuffHealth build one from the templates of the last started arena.
 */
#include "match/arena/spawn_item.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "match/arena/spawn_event_map.hpp"
#include "match/match_constants.hpp"

void SpawnItem::HideAllItem() {
  // Items are only switched off, so RespawnItem can find them again by tag.
  for (eng::Transform* child : transform().children()) child->gameObject().SetActive(false);
}

void SpawnItem::RespawnItem(int stt) {
  eng::Log::Info("RespawnItem: " + std::to_string(stt));
  // Guards the index into ListItems below.
  if (stt < 0 || stt >= kItemKindCount) return;
  const std::string_view tag = TagName::ListItems[static_cast<std::size_t>(stt)];
  for (eng::Transform* child : transform().children()) {
    eng::GameObject& item = child->gameObject();
    // An item awaiting destruction may still be listed as a child; reusing it would leave the
    // point empty soon after.
    if (!item.destroyPending() && item.CompareTag(tag)) {
      item.SetActive(true);
      return;
    }
  }
  SpawnItemBuffHealth(stt);
}

void SpawnItem::SpawnItemBuffHealth(int tag) {
  eng::Log::Info("spawn item buff health: " + std::to_string(tag));
  SpawnEventMap* arena = SpawnEventMap::Instance.get();
  if (!arena || tag < 0) return;
  const auto& templates = arena->listPrefabItems;
  // The template list is filled separately from the kinds, so it may be shorter.
  if (templates.empty() || static_cast<std::size_t>(tag) >= templates.size()) return;
  // A missing template builds nothing (logged by the world); the point stays empty.
  eng::GameObject* item = world().Instantiate(templates[static_cast<std::size_t>(tag)], transform().position(),
                                              eng::Quaternion::Euler(-90.0f, 0.0f, 0.0f), &transform());
  if (item) item->SetActive(true);
}
