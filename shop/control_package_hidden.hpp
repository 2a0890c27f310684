#pragma once
// The package-offer engine: raises the screen events on which an offer may
// pop up. The offer flow fills in the listeners.
#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "common/singleton.hpp"

class ControlPackageHidden : public Singleton<ControlPackageHidden> {
 public:
  using ViewScreen = DravonixSDK::Others::ViewScreen;
  void CallEventHome() { Raise(ViewScreen::Menu); }
  void CallEventShop() { Raise(ViewScreen::Shop); }
  void CallEventGara() { Raise(ViewScreen::Gara); }

 private:
  static void Raise(ViewScreen screen) {
    DravonixSDK::Others::EventManager::TriggerEvent(DravonixSDK::Others::HiddenPackage(screen));
  }
};
