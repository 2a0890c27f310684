#pragma once
// A skill icon that shows the skill's description (its child named
// "ImageSkillDes") while it is held.
#include "engine/core/world.hpp"

class SkillButtonCotrol : public eng::Component {
 public:
  static constexpr const char* kDescriptionChild = "ImageSkillDes";

  void SkillsMouseDown() { ShowDescription(true); }
  void SkillsMouseUp() { ShowDescription(false); }

 private:
  void ShowDescription(bool show);
};
