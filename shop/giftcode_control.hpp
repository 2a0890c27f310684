#pragma once
// The gift-code panel of the settings screen: the player types a code, the
// game server redeems it and answers success, blocked or failed. The controls
// lock until the answer or, without one, for answer_wait::kSeconds. Binds
// `giftcodeControl_` when it starts.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"

class GiftcodeControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GiftcodeControl>> giftcodeControl_;

  // Scene-supplied: the code's input, the send and close buttons and the three
  // result texts.
  eng::Ref<eng::ui::InputField> inputName;
  eng::Ref<eng::ui::Button> buttonContiue, buttonClose;
  eng::Ref<eng::ui::Text> txtResultOK, txtResultFailed, txtResultBlock;
  std::string strGiftcode;  // the code as last entered

  // Binds `giftcodeControl_` and subscribes to the gift-code reply.
  void Awake() override;
  // Each opening: an empty input, no result, every control open.
  void OnEnable() override;

  // The send button: a code that is not blank (text::IsBlank) and holds no
  // "_" goes to the server as typed; the controls lock until the answer, at
  // most answer_wait::kSeconds.
  void EnterGiftcodeClicked();
  // The server's answer. Success and blocked leave only closing; a failure
  // opens the input again. An answer after the wait ended is applied as well.
  void EnterGiftcodeFinished(bool isSussess, bool isBlock);
  // The close button.
  void ClodeGiftcodePanel() { gameObject().SetActive(false); }

 private:
  eng::Routine UnlockWithoutAnswer();
  void StopAnswerWait();
  void ShowResult(const eng::Ref<eng::ui::Text>& shown);
  void SetControls(bool input, bool close);

  eng::RoutineHandle answerWait_;
};
