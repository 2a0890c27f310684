/*
 * Describes NetwowkData to the engine's scene layer under its string name, listing the fields and
 * the popup and quit methods that scenes can refer to.
 */
#include "net/net_components.hpp"

#include "engine/scene/describe.hpp"
#include "net/netwowk_data.hpp"

void RegisterNetComponents() {
  eng::scene::Describe<NetwowkData>("NetwowkData")
      .Field<&NetwowkData::panelNotInternet>()
      .Field<&NetwowkData::listSpriteBG>()
      .Field<&NetwowkData::imgBG>()
      .Field<&NetwowkData::listCarIDUsing>()
      .Method<&NetwowkData::ClosePopupNoInternet>()
      .Method<&NetwowkData::HidePopupReconnect>()
      .Method<&NetwowkData::QuitGame>();
}
