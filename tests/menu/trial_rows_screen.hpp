#pragma once
// A trial screen of three rows, as a feature would add one: its piece and
// declaration (trial/trial_rows.json), this component, and the description
// placing it in the shipped menu with a home button that opens it
// (trial/trial_menu.json). The rows show the texts of a reply of its own.
#include <memory>
#include <string>
#include <vector>

#include "common/screen_widgets.hpp"
#include "engine/core/component.hpp"
#include "engine/scene/describe.hpp"
#include "engine/ui/graphic.hpp"
#include "net/sc_message.hpp"
#include "net/wire/message_codec_impl.hpp"  // the trial reply's codec is built here

namespace trial {

// The reply the trial screen shows: one text per row.
class SCTrialRows final : public OSNet::SCMessageOf<SCTrialRows> {
 public:
  CB_SC_MESSAGE(SCTrialRows, "trial_rows", F(rec::List<rec::Text>, rows))
};

class TrialRowsScreen : public eng::Component {
 public:
  std::vector<eng::Ref<eng::ui::Text>> rows;

  void Start() override {
    OSNet::Reactions<SCTrialRows>::Subscribe(*this, [](TrialRowsScreen& screen, SCTrialRows& reply) {
      screen.Show(reply.rows.value_or(std::vector<rec::Text>{}));
    });
  }
  // Row i shows text i; a row without a text is emptied, texts past the rows are dropped.
  void Show(const std::vector<rec::Text>& texts) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      screen::ShowText(rows[i], i < texts.size() ? rec::TextString(texts[i]) : std::string());
  }
};

inline void RegisterTrialRows() {
  eng::scene::Describe<TrialRowsScreen>("TrialRowsScreen").Field<&TrialRowsScreen::rows>();
}

}  // namespace trial
