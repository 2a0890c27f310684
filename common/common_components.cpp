#include "common/common_components.hpp"

#include "common/localization_manager.hpp"
#include "engine/scene/describe.hpp"

void RegisterCommonComponents() {
  // Loads the shipped texts itself; the scene only places it.
  eng::scene::Describe<LocalizationManager>("LocalizationManager");
}
