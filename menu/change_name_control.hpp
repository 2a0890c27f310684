#pragma once
// The rename dialog. Binds `instance` while it lives; the dialog flow fills
// it in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class ChangeNameControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ChangeNameControl>> instance;

  // Scene-supplied: the popup of an accepted name, and the error popup with
  // the server's error type.
  eng::Ref<eng::GameObject> popupSuccess, popupError;
  eng::Ref<eng::ui::Text> txtErrorType;

  void Awake() override { instance = this; }
  void ChangeNameFinished(bool isSuccess, int typeError) {
    screen::Show(popupSuccess, isSuccess);
    screen::Show(popupError, !isSuccess);
    screen::ShowText(txtErrorType, isSuccess ? std::string() : std::to_string(typeError));
  }
};
