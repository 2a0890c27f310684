#include "match/match_room_links.hpp"

#include "match/tutorial/tutorial.hpp"
#include "match/tutorial_link.hpp"

namespace {

// Each link finds its room's object in the current world through the handle
// the object binds, so a room that is not up drops the call.
class TutorialRoom final : public TutorialLink {
 public:
  void MainButtonPress() override {
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->MainButtonPress();
  }
};

}  // namespace

void RegisterMatchRoomLinks() { TutorialLink::Provide<TutorialRoom>(); }
