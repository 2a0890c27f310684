#pragma once
// Fills the text widget of its object from a text key, in the stored
// language when it starts and in the new language on a change; a missing
// text leaves the widget's text as it was.
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class LocalizedText : public eng::Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string k) : key(std::move(k)) {}

  std::string key;
  eng::Ref<eng::ui::Text> textObject;

  void Start() override;
  void OnDestroy() override;

  void GetLocalText();
  void OnChangeLanguage(int ilanguageID);

 private:
  int subscription_ = 0;
};
