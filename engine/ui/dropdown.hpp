#pragma once
// A drop-down: a list of options, the chosen index and its caption. Opening
// it shows the list (a flag: no item objects are made); choosing an option
// sets the value and closes it.
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng::ui {

struct OptionData {
  std::string text;
  Sprite image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<int> onValueChanged;
  Ref<Text> captionText;
  Ref<Image> captionImage;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options; an empty list keeps 0.
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  // What a tap on an item of the open list does.
  void ChooseOption(int index);

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  std::vector<OptionData> options_;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace eng::ui
