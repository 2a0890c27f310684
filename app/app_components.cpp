#include "app/app_components.hpp"

#include "app/download_asset.hpp"
#include "engine/scene/describe.hpp"

void RegisterAppComponents() {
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
