#include "net/net_components.hpp"

#include "engine/scene/describe.hpp"
#include "net/netwowk_data.hpp"

void RegisterNetComponents() {
  eng::scene::Describe<NetwowkData>("NetwowkData")
      .Field("panelNotInternet", &NetwowkData::panelNotInternet)
      .Field("listSpriteBG", &NetwowkData::listSpriteBG)
      .Field("imgBG", &NetwowkData::imgBG)
      .Field("listCarIDUsing", &NetwowkData::listCarIDUsing)
      .Method("ClosePopupNoInternet", &NetwowkData::ClosePopupNoInternet)
      .Method("HidePopupReconnect", &NetwowkData::HidePopupReconnect)
      .Method("QuitGame", &NetwowkData::QuitGame);
}
