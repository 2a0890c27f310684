// Profile replies that reach the rename dialog.
#include "net/messages/sc_profile.hpp"
#include "menu/change_name_control.hpp"
#include "tests/net/sc_fixture.hpp"

namespace {

using Json = nlohmann::ordered_json;

struct ProfileReplies : sctest::ReplyFixture {};

TEST_F(ProfileReplies, RenameAnswerShowsSuccessOrTheErrorType) {
  Open<ChangeNameControl>("menu/change_name.json");
  const struct {
    int status;
    int typeError;
    bool success;
    const char* errorType;
  } cases[] = {{1, 0, true, ""}, {0, 2, false, "2"}, {1, 3, true, ""}, {0, 0, false, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status * 10 + c.typeError);
    Reply("rename", Json{{"status", c.status}, {"typeError", c.typeError}});
    EXPECT_EQ(Shown("CanvasMenu/ChangeName/PopupSuccess"), c.success);
    EXPECT_EQ(Shown("CanvasMenu/ChangeName/PopupError"), !c.success);
    EXPECT_EQ(TextOf("CanvasMenu/ChangeName/PopupError/TxtErrorType"), c.errorType);
  }
}

}  // namespace
