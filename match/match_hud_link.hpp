#pragma once
// What the other rooms of the match ask of the HUD room: the car pictures the
// HUD's scene supplies. The match's composition registers the HUD's
// implementation; with none registered (or no HUD in the world) there are no
// pictures.
#include <optional>

#include "common/view_link.hpp"
#include "engine/ui/graphic.hpp"

class MatchHudLink : public ViewLink<MatchHudLink> {
 public:
  virtual ~MatchHudLink() = default;
  static MatchHudLink& Get() { return RegisteredOrEmpty(); }

  // The large and the small picture of a car id; none for an id the HUD has
  // no picture for.
  virtual std::optional<eng::ui::Sprite> CardCarSprite(int /*carID*/) const { return std::nullopt; }
  virtual std::optional<eng::ui::Sprite> ItemCarSprite(int /*carID*/) const { return std::nullopt; }
};
