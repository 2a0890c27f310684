// What the start-up controller does with the server's replies: its own
// subscriptions, bound to it.
#include "app/download_asset.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/messages/sc_startup.hpp"
#include "net/reactions.hpp"

namespace {

// Only the first start-up controller of the world answers (a second one, on
// its way out, does nothing).
bool Answers(DownLoadAsset& self) { return self.world().FindObjectOfType<DownLoadAsset>() == &self; }

}  // namespace

void DownLoadAsset::SubscribeReplies() {
  using namespace OSNet;
  Reactions<SCAsset>::Subscribe(*this, [](DownLoadAsset& self, SCAsset& m) {
    if (m.status != 1 || !Answers(self)) return;
    if (!m.playGame) {
      self.ShowPopupQuitGame();
    } else if (m.maintenance) {
      self.ServerMaintaince();
    } else if (m.forceUpdate == 1) {
      self.ShowPopupUpdateGame();
    } else {
      eng::PlayerPrefs::SetString(PrefsKeys::AssetsVerion, rec::TextString(m.assetVersion));
      self.LoadAsset(rec::TextString(m.assetList));
    }
  });
  Reactions<SCAssetVersion>::Subscribe(*this, [](DownLoadAsset& self, SCAssetVersion& m) {
    if (!Answers(self)) return;
    if (m.status == 1)
      self.LoadAsset(rec::TextString(m.assetBundle));
    else
      self.ShowPopupReconnect();
  });
}
