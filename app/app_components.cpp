#include "app/app_components.hpp"

#include "app/download_asset.hpp"
#include "app/loadding_manager.hpp"
#include "app/loading_anim_script.hpp"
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
}
