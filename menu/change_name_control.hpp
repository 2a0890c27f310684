#pragma once
// The rename dialog of the profile screen: the player types a new display
// name, the dialog checks it and sends it, and locks its controls until the
// server's answer or, without one, for answer_wait::kSeconds. Binds
// `changeNameControl_` once it starts.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"

class ChangeNameControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ChangeNameControl>> changeNameControl_;

  // Scene-supplied: the name input, the continue and close buttons, and the
  // rule hint under the input.
  eng::Ref<eng::ui::InputField> inputName;
  eng::Ref<eng::ui::Button> buttonContiue, buttonClose;
  eng::Ref<eng::ui::Text> txtResult;
  // The hint's colour, normally and after a refused name.
  eng::Color colorNot = eng::Color::FromBytes(0, 171, 249, 255);
  eng::Color colorError = eng::Color::FromBytes(219, 0, 0, 255);
  // The name last sent.
  std::string newName;

  // Binds `changeNameControl_` and subscribes to the rename reply.
  void Start() override;
  // Each showing starts with an empty input, the hint in its normal colour
  // and every control open.
  void OnEnable() override;

  // The input's text change: every space typed is dropped at once.
  void CheckName();
  // Sends a name longer than five characters that is not all white space, as
  // typed, and locks the controls until the answer (at most
  // answer_wait::kSeconds); anything else empties the input and turns the
  // hint to the error colour.
  void ChangeNameClicked();
  // The server's answer, whatever its status: a new name goes to the header
  // and the stored user, the profile shows its notice; a refusal shows the
  // profile's failure notice. Either way the controls unlock and the dialog
  // closes, also for an answer that comes after the wait ended.
  void ChangeNameFinished(bool isSussess, int typeError);
  // The close button: the profile screen closes its dialog.
  void CloseDialog();

 private:
  eng::Routine UnlockWithoutAnswer();
  void StopAnswerWait();
  void SetControlsInteractable(bool interactable);
  void ShowHint(const eng::Color& color);

  eng::RoutineHandle answerWait_;
};
