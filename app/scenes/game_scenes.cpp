#include "app/scenes/game_scenes.hpp"

#include "app/bundle_templates.hpp"
#include "app/prefs_keys.hpp"
#include "engine/core/registry.hpp"

void RegisterGameScenes() {
  eng::RegisterScene(PrefsKeys::SceneDownloadAssetsName, BuildDownloadAssetScene);
  eng::RegisterScene(PrefsKeys::SceneMenuName, BuildMenuScene);
  RegisterBundleTemplates();
}
