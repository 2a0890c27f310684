/*
 * Describes the start-up and menu components, and then the sound manager, to the engine's scene
 * layer under the names given here. A component's field or method is described only where it is
 * listed, so a new one that scenes should reach needs its own entry.
 */
#include "app/app_components.hpp"

#include "app/audio_manager_fields.hpp"
#include "app/download_asset.hpp"
#include "app/loadding_manager.hpp"
#include "app/loading_anim_script.hpp"
#include "app/menu_sound_manager.hpp"
#include "app/ui_start.hpp"
#include "engine/scene/describe.hpp"

void RegisterAppComponents() {
  // These two are described by name alone, without any field or method.
  eng::scene::Describe<LoaddingManager>("LoaddingManager");
  eng::scene::Describe<LoadingAnimScript>("LoadingAnimScript");
  // The model lists that the car and chest links read, listCarUI and listBoxUI, are not among the
  // described fields.
  eng::scene::Describe<DownLoadAsset>("DownLoadAsset")
      .Field<&DownLoadAsset::txtTips>()
      .Field<&DownLoadAsset::txtsize>()
      .Field<&DownLoadAsset::popupReconnect>()
      .Field<&DownLoadAsset::popupUpdateGame>()
      .Field<&DownLoadAsset::popupQuitGame>()
      .Field<&DownLoadAsset::panelMaintaince>()
      .Field<&DownLoadAsset::isOffPopupReconnect>()
      .Field<&DownLoadAsset::connectsever>()
      .Method<&DownLoadAsset::ClickReconnect>()
      .Method<&DownLoadAsset::UpdateGame>()
      .Method<&DownLoadAsset::QuitGame>()
      .Method<&DownLoadAsset::ShowPopupReconnect>()
      .Method<&DownLoadAsset::HideDisconnectPopup>();
  eng::scene::Describe<MenuSoundManager>("MenuSoundManager")
      .Field<&MenuSoundManager::musicMenu>()
      .Field<&MenuSoundManager::soundClick>()
      .Field<&MenuSoundManager::soundPlayClick>()
      .Field<&MenuSoundManager::soundClaimBonusClick>()
      .Field<&MenuSoundManager::listBoxesOpenSounds>()
      .Field<&MenuSoundManager::listMenuTabsSounds>()
      .Method<&MenuSoundManager::ButtonClicked>()
      .Method<&MenuSoundManager::ButtonPlaySoundOn>()
      .Method<&MenuSoundManager::ButtonClaimClicked>();
  eng::scene::Describe<UIStart>("UIStart");
  // The sound manager's fields come from a loop over the sound table, so they have their own
  // function.
  RegisterAudioManagerFields();
}
