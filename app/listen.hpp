#pragma once
// A diagnostic listener of the test-click event: logs "event occur:" and
// its object's name.
#include "engine/core/world.hpp"
#include "menu/click.hpp"

class listen : public eng::Component {
 public:
  void Start() override {
    subscription_ = Click::OnClick_Test->Add([this](int, const std::string&) { Handle(); });
  }
  void OnDestroy() override { Click::OnClick_Test->Remove(subscription_); }

 private:
  void Handle() { eng::Log::Info("event occur:" + gameObject().name()); }
  int subscription_ = 0;
};
