#pragma once
// What the connection manager and the menu store ask of the start-up
// controller (its popups, its offer rules and suggestion lists). The start-up
// side implements it and registers it at composition; `Current()` is null
// while no active controller is up.
#include <memory>
#include <string>

#include "common/view_link.hpp"
#include "data/records/offer_records.hpp"
#include "engine/core/registry.hpp"

class StartUpScreen : public ViewLink<StartUpScreen> {
 public:
  virtual ~StartUpScreen() = default;
  // An active controller exists in the current world.
  virtual bool Up() const = 0;

  virtual void ShowPopupReconnect() = 0;
  virtual void HideDisconnectPopup() = 0;
  // Lets the next start-up pass run its one-time steps again.
  virtual void AllowOneCallFunction() = 0;
  // The home asks for the game data when it is created, not each time shown.
  virtual void ClearOneCallFunction() {}
  // Saves downloaded offer rules on the controller (made when missing); false
  // when there is no controller or no rule store.
  virtual bool SaveConditionContent(const std::string& text) = 0;
  // Loads the offer rules saved on the device into the controller's store;
  // false when there is no controller, no store or no readable file.
  virtual bool LoadConditionContent() = 0;
  // Hands the suggestion lists to a controller, active or not; false when none.
  virtual bool HoldSuggestScreen(std::shared_ptr<SuggestScreen> screen) = 0;
  // The suggestion lists held by a controller, active or not; null when none.
  virtual std::shared_ptr<SuggestScreen> HeldSuggestScreen() = 0;
  // The package-offer popup template from the popup bundle; empty when none.
  virtual eng::Template PopupCondition() = 0;
};
