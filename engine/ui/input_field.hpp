#pragma once
// A one-line text entry. Selecting it starts an edit; typed characters
// append at the end (onValueChanged for each change); deselecting ends the
// edit (onEndEdit). Setting the text from code also reports the change.
#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng::ui {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  Ref<Text> textComponent;   // shows the text
  Ref<Graphic> placeholder;  // enabled while the text is empty
  int characterLimit = 0;    // 0: no limit (counted in UTF-8 code points)

  const std::string& text() const { return text_; }
  void SetText(std::string_view s) { Set(s, true); }
  void SetTextWithoutNotify(std::string_view s) { Set(s, false); }
  // Typing: appends within the limit; ignored while not editing or not interactable.
  void AppendText(std::string_view typed);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override { UpdateLabel(); }
  void OnDisable() override;

 private:
  void Set(std::string_view s, bool notify);
  void UpdateLabel();
  std::string text_;
  bool focused_ = false;
};

}  // namespace eng::ui
