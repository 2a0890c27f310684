#include "app/app_components.hpp"

#include "app/audio_manager_fields.hpp"
#include "app/download_asset.hpp"
#include "app/loadding_manager.hpp"
#include "app/loading_anim_script.hpp"
#include "app/menu_sound_manager.hpp"
#include "app/ui_start.hpp"
#include "engine/scene/describe.hpp"

void RegisterAppComponents() {
  eng::scene::Describe<LoaddingManager>("LoaddingManager");
  eng::scene::Describe<LoadingAnimScript>("LoadingAnimScript");
  eng::scene::Describe<DownLoadAsset>("DownLoadAsset")
      .Field("txtTips", &DownLoadAsset::txtTips)
      .Field("txtsize", &DownLoadAsset::txtsize)
      .Field("popupReconnect", &DownLoadAsset::popupReconnect)
      .Field("popupUpdateGame", &DownLoadAsset::popupUpdateGame)
      .Field("popupQuitGame", &DownLoadAsset::popupQuitGame)
      .Field("panelMaintaince", &DownLoadAsset::panelMaintaince)
      .Field("isOffPopupReconnect", &DownLoadAsset::isOffPopupReconnect)
      .Field("connectsever", &DownLoadAsset::connectsever)
      .Method("ClickReconnect", &DownLoadAsset::ClickReconnect)
      .Method("UpdateGame", &DownLoadAsset::UpdateGame)
      .Method("QuitGame", &DownLoadAsset::QuitGame)
      .Method("ShowPopupReconnect", &DownLoadAsset::ShowPopupReconnect)
      .Method("HideDisconnectPopup", &DownLoadAsset::HideDisconnectPopup);
  eng::scene::Describe<MenuSoundManager>("MenuSoundManager")
      .Field("musicMenu", &MenuSoundManager::musicMenu)
      .Field("soundClick", &MenuSoundManager::soundClick)
      .Field("soundPlayClick", &MenuSoundManager::soundPlayClick)
      .Field("soundClaimBonusClick", &MenuSoundManager::soundClaimBonusClick)
      .Field("listBoxesOpenSounds", &MenuSoundManager::listBoxesOpenSounds)
      .Field("listMenuTabsSounds", &MenuSoundManager::listMenuTabsSounds)
      .Method("ButtonClicked", &MenuSoundManager::ButtonClicked)
      .Method("ButtonPlaySoundOn", &MenuSoundManager::ButtonPlaySoundOn)
      .Method("ButtonClaimClicked", &MenuSoundManager::ButtonClaimClicked);
  eng::scene::Describe<UIStart>("UIStart");
  RegisterAudioManagerFields();
}
