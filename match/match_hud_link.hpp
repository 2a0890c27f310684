#pragma once
// What the other rooms of the match ask of the HUD room: the car pictures the
// HUD's scene supplies, the own car and the demo's timer and end on the HUD,
// the tutorial match's victory panel, and the score board's cars. The match's composition registers the HUD's
// implementation; with none registered (or no HUD in the world) the calls do
// nothing, there are no pictures and no score board.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

class MatchHudLink : public ViewLink<MatchHudLink> {
 public:
  virtual ~MatchHudLink() = default;
  static MatchHudLink& Get() { return RegisteredOrEmpty(); }

  // The large and the small picture of a car id; none for an id the HUD has
  // no picture for.
  virtual std::optional<eng::ui::Sprite> CardCarSprite(int /*carID*/) const { return std::nullopt; }
  virtual std::optional<eng::ui::Sprite> ItemCarSprite(int /*carID*/) const { return std::nullopt; }

  // The HUD's own car and its car id.
  virtual void SetActivePlayer(eng::GameObject* /*objPlayer*/, int /*sttPlayer*/) {}
  virtual void EnableDemoGameTimeCounter(bool /*show*/) {}
  virtual void SetDemoTimer(float /*seconds*/) {}
  virtual void ShowEndDemo() {}

  // Whether the HUD is up in the current world.
  virtual bool HudUp() const { return false; }
  // The tutorial match's end: the HUD's in-game parts off and the victory
  // panel with these figures, its buttons locked until SetInteractVictory.
  struct TutorialVictory {
    std::string kill;
    int damageDeal = 0, typeBox = 0;
    std::int64_t gifCoin = 0, respawnGem = 0;
  };
  virtual void ShowTutorialVictory(const TutorialVictory& /*figures*/) {}
  virtual void SetInteractVictory(bool /*isInteractable*/) {}

  // Whether the score board is up in the current world.
  virtual bool ScoreBoardUp() const { return false; }
  // A car joins the score board under its user id or bot name.
  virtual void AddPlayer(eng::GameObject* /*obj*/, const std::string& /*uid*/) {}
  // The score board drops the cars that are gone.
  virtual void CheckListPlayer() {}
  // The live cars on the score board, in its order.
  virtual std::vector<eng::GameObject*> ScoreBoardCars() const { return {}; }
};
