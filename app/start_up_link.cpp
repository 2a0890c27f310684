/*
 * Implements the StartUpScreen interface on top of the start-up controller, so callers of that
 * interface need not know DownLoadAsset. The controller is looked up again on each call that needs
 * it and never kept here, so calls made when there is none fall through to a no-op, false or an
 * empty result.
 */
#include "app/start_up_link.hpp"

#include "app/download_asset.hpp"
#include "net/start_up_screen.hpp"

namespace {

// Gives null when no world is current as well as when the world has no controller.
DownLoadAsset* Find(bool includeInactive) {
  eng::World* world = eng::World::Current();
  return world ? world->FindObjectOfType<DownLoadAsset>(includeInactive) : nullptr;
}

// Forwards to the start-up controller of the current world.
class DownLoadAssetScreen final : public StartUpScreen {
 public:
  bool Up() const override { return Find(false) != nullptr; }
  void ShowPopupReconnect() override {
    if (DownLoadAsset* start = Find(false)) start->ShowPopupReconnect();
  }
  void HideDisconnectPopup() override {
    if (DownLoadAsset* start = Find(false)) start->HideDisconnectPopup();
  }
  // These two write a static flag and so work without a controller.
  void AllowOneCallFunction() override { *DownLoadAsset::oneCallFunction = true; }
  void ClearOneCallFunction() override { *DownLoadAsset::oneCallFunction = false; }
  // True means the text was handed over; the outcome of SaveContent itself is not reported.
  bool SaveConditionContent(const std::string& text) override {
    DownLoadAsset* start = DownLoadAsset::Instance();
    if (!start || !start->conditionData) return false;
    start->conditionData->SaveContent(text);
    return true;
  }
  bool LoadConditionContent() override {
    DownLoadAsset* start = DownLoadAsset::Instance();
    return start && start->conditionData && start->conditionData->AddDataSuggest();
  }
  // This and the two getters below also search inactive objects, so they work while the controller
  // is switched off.
  bool HoldSuggestScreen(std::shared_ptr<SuggestScreen> screen) override {
    DownLoadAsset* start = Find(true);
    if (!start) return false;
    start->suggestScreen = std::move(screen);
    return true;
  }
  std::shared_ptr<SuggestScreen> HeldSuggestScreen() override {
    DownLoadAsset* start = Find(true);
    return start ? start->suggestScreen : nullptr;
  }
  eng::Template PopupCondition() override {
    DownLoadAsset* start = Find(true);
    return start ? start->popupCondition : eng::Template{};
  }
};

}  // namespace

void RegisterStartUpLink() { StartUpScreen::Provide<DownLoadAssetScreen>(); }
