// The start-up scene: a canvas with the start-up controller, its tip and
// download-size texts and its popups, and the connection manager as a root
// object of its own.
#include "app/download_asset.hpp"
#include "app/scenes/game_scenes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_factory.hpp"
#include "net/netwowk_data.hpp"

namespace {

// Returns the Text component rather than its object, so the caller can store it straight in a
// controller field. The box is 900 by 60; only the position varies.
eng::ui::Text* CreateText(eng::World& world, std::string name, eng::Transform* parent, eng::Vector2 position) {
  auto* object = eng::ui::CreateRect(world, std::move(name), parent, {900, 60}, position);
  return object->AddComponent<eng::ui::Text>();
}

// A full-screen popup, hidden, with one button that calls `onPress`.
eng::GameObject* CreatePopup(eng::World& world, eng::Transform* canvas, std::string name, std::string buttonName,
                             std::function<void()> onPress) {
  // The popup is built in full and switched off at the end, so the caller gets an object that
  // stays hidden until something activates it.
  auto* popup = eng::ui::CreateImage(world, std::move(name), canvas, {1280, 720});
  // With an empty button name no button is made and `onPress` is dropped, which is why an empty
  // function may be passed along with it.
  if (!buttonName.empty()) {
    auto* button = eng::ui::CreateButton(world, std::move(buttonName), &popup->transform(), {240, 80}, {0, -120});
    button->onClick.AddListener(std::move(onPress));
  }
  popup->gameObject().SetActive(false);
  return &popup->gameObject();
}

}  // namespace

void BuildDownloadAssetScene(eng::World& world) {
  eng::GameObject* canvas = eng::ui::CreateCanvas(world, "CanvasDownload");
  eng::Transform* root = &canvas->transform();
  eng::GameObject* controllerObject = eng::ui::CreateRect(world, "DownLoadAsset", root);
  auto* controller = controllerObject->AddComponent<DownLoadAsset>();
  // The button handlers outlive this function and may run late, so they hold a Ref and test it at
  // each press; when it no longer resolves, the press does nothing.
  const eng::Ref<DownLoadAsset> ref(controller);
  // Turns a member function into a button handler: call(&DownLoadAsset::QuitGame) gives a closure
  // that runs QuitGame on the controller. The closure copies `ref` and `fn`, since both locals are
  // gone by the time a button is pressed.
  auto call = [ref](void (DownLoadAsset::*fn)()) {
    return [ref, fn] {
      if (DownLoadAsset* self = ref.get()) (self->*fn)();
    };
  };
  controller->txtTips = CreateText(world, "TxtTips", root, {0, -280});
  controller->txtsize = CreateText(world, "TxtSize", root, {0, -330});
  controller->popupReconnect = CreatePopup(world, root, "PopupReconnect", "BtnReconnect", call(&DownLoadAsset::ClickReconnect));
  controller->popupUpdateGame = CreatePopup(world, root, "PopupUpdateGame", "BtnUpdate", call(&DownLoadAsset::UpdateGame));
  controller->popupQuitGame = CreatePopup(world, root, "PopupQuitGame", "BtnQuit", call(&DownLoadAsset::QuitGame));
  // No button here, so the player has nothing to press on this panel.
  controller->panelMaintaince = CreatePopup(world, root, "PanelMaintaince", "", {});

  eng::GameObject* netObject = world.CreateObject("NetwowkData");
  auto* net = netObject->AddComponent<NetwowkData>();
  const eng::Ref<NetwowkData> netRef(net);
  // The panel hangs from the canvas although its owner does not, so the two are tied only by this
  // field and by the Ref in the handler.
  net->panelNotInternet = CreatePopup(world, root, "PanelNotInternet", "BtnCloseNoInternet", [netRef] {
    if (NetwowkData* self = netRef.get()) self->ClosePopupNoInternet();
  });
  net->listSpriteBG = {"bg_start_1", "bg_start_2", "bg_start_3"};
  // The controller takes the object, not the NetwowkData component on it.
  controller->connectsever = netObject;
}
