/*
 * Switches looks by hiding all of them before showing one.
 */
#include "menu/widgets/toggle_selection.hpp"

#include <cstddef>
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/log.hpp"

void ToggleSelection::select(int index) {
  // Runs before the range check: with 3 images, index 3 ends with none shown.
  for (const auto& image : images) screen::Show(image, false);
  if (index < 0 || static_cast<std::size_t>(index) >= images.size()) {
    eng::Log::Warning("ToggleSelection: no look at " + std::to_string(index));
    return;
  }
  screen::Show(images[static_cast<std::size_t>(index)], true);
}
