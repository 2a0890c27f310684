// What the start-up controller does with the server's replies.
#include "app/start_up_reactions.hpp"

#include "app/download_asset.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/messages/sc_startup.hpp"
#include "net/reactions.hpp"

namespace OSNet {
namespace {

// The start-up controller of the current world, if one is up.
DownLoadAsset* StartUp() {
  // Null also when no world is current.
  eng::World* world = eng::World::Current();
  return world ? world->FindObjectOfType<DownLoadAsset>() : nullptr;
}

void OnAsset(SCAsset& m) {
  DownLoadAsset* start = StartUp();
  // A reply with any status but 1 is dropped without a popup, unlike in OnAssetVersion.
  if (m.status != 1 || !start) return;
  // The order of the tests is a priority: when play is refused, the quit popup shows even if
  // maintenance is also set, and maintenance in turn wins over a forced update.
  if (!m.playGame) {
    start->ShowPopupQuitGame();
  } else if (m.maintenance) {
    start->ServerMaintaince();
  } else if (m.forceUpdate == 1) {
    start->ShowPopupUpdateGame();
  } else {
    // The version is stored before the load starts, so it stays in the preferences however the
    // load turns out.
    eng::PlayerPrefs::SetString(PrefsKeys::AssetsVerion, rec::TextString(m.assetVersion));
    start->LoadAsset(rec::TextString(m.assetList));
  }
}

// Here a failed status offers a reconnect instead of being ignored.
void OnAssetVersion(SCAssetVersion& m) {
  DownLoadAsset* start = StartUp();
  if (!start) return;
  if (m.status == 1)
    start->LoadAsset(rec::TextString(m.assetBundle));
  else
    start->ShowPopupReconnect();
}

}  // namespace

}  // namespace OSNet

void RegisterStartUpReactions() {
  using namespace OSNet;
  Reactions<SCAsset>::Add(&OnAsset);
  Reactions<SCAssetVersion>::Add(&OnAssetVersion);
}
