// Profile replies that reach the rename dialog.
#include "net/messages/sc_profile.hpp"
#include "menu/change_name_control.hpp"
#include "tests/net/sc_fixture.hpp"

namespace sc_profile_test {

namespace {

using Json = nlohmann::ordered_json;

struct ProfileReplies : sctest::ReplyFixture {};

// The dialog hears every answer: only status 1 renames, and either way its
// controls unlock.
TEST_F(ProfileReplies, RenameAnswerReachesTheDialogWhateverTheStatus) {
  ChangeNameControl* dialog = Open<ChangeNameControl>("menu/change_name.json");
  ASSERT_TRUE(dialog);
  world.Step(0.02f);
  // The reply finds the dialog through this static pointer, so it must be set before the first
  // reply.
  ASSERT_EQ(ChangeNameControl::changeNameControl_.get(), dialog);
  // Only the status decides: status 1 renames even with typeError 3, and status 2 counts as
  // refused.
  const struct {
    int status;
    int typeError;
    bool renamed;
  } cases[] = {{1, 0, true}, {0, 2, false}, {1, 3, true}, {0, 0, false}, {2, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status * 10 + c.typeError);
    *NetwowkData::userName = "Before";
    // A successful rename closes the dialog, so every case opens it again.
    dialog->gameObject().SetActive(true);
    dialog->inputName->SetText("RacerNew");
    dialog->ChangeNameClicked();
    // The click locks the controls; without this check the interactable results below could pass
    // with no reply handled.
    ASSERT_FALSE(dialog->buttonContiue->interactable());
    Reply("rename", Json{{"status", c.status}, {"typeError", c.typeError}});
    // The new name is taken over on the answer, not on the click.
    EXPECT_EQ(*NetwowkData::userName, c.renamed ? "RacerNew" : "Before");
    EXPECT_EQ(Shown("CanvasMenu/ChangeName"), !c.renamed);
    EXPECT_TRUE(dialog->buttonContiue->interactable());
    EXPECT_TRUE(dialog->buttonClose->interactable());
    EXPECT_TRUE(dialog->inputName->interactable());
  }
}

}  // namespace

}  // namespace sc_profile_test
