/*
 * Ties a button's clicks to the analytics log: a listener added at start turns each press into the
 * screen's text and sends it with the button's name.
 */
#include "menu/widgets/button_click_manager.hpp"

#include "common/manage_event_log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

void ButtonClickManager::Start() {
  btn = GetComponent<eng::ui::Button>();
  if (eng::ui::Button* button = btn.get()) listener_ = button->onClick.AddListener([this] { Pressed(); });
}

void ButtonClickManager::OnDestroy() {
  // The listener captures this object, so it has to come off before the object goes. Id 0 means
  // none was added.
  if (eng::ui::Button* button = btn.get(); button && listener_ != 0) button->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void ButtonClickManager::Pressed() const {
  const auto screenText = ScreenNameText(screen);
  if (!screenText) {
    eng::Log::Warning("ButtonClickManager: button \"" + name + "\" has an unknown screen " +
                      std::to_string(static_cast<int>(screen)));
    return;
  }
  SendButtonClick(name, *screenText);
}

void ButtonClickManager::SendButtonClick(std::string_view name, std::string_view screen) {
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendButtonClick(name, screen);
}
