#pragma once
// What tells one player car's weapon from another where a table can say it:
// the sound family, the control of each skill (what the skill fires), the
// animation each shot plays, and the small ways the cars of one ground area
// differ in turning their turret. Each car type has one row; a variant row
// names its base kind and changes only what differs (kind_table.hpp).
#include <array>
#include <cstdint>
#include <string_view>

#include "match/car_sound_link.hpp"

struct PlayerCarKind {
  // The controls of skill indexes 0 to 3, as the car's template lists them
  // in `lstskillType`: 1 a button, 2 a direction stick (a straight shot from
  // the skill's spawn point), 3 an area stick (a ground area at the marker).
  enum Control : std::int32_t { Button = 1, Direction = 2, Area = 3 };

  CarSoundLink::Family family{};
  // Used when the template lists no controls of its own.
  std::array<std::int32_t, 4> skillTypes{Button, Button, Button, Button};
  // The animation state of each skill's shot (the basic attack's first).
  std::array<std::string_view, 4> anims{};
  // The skill whose stick turns the turret while no skill is aimed (0: none),
  // and the one whose stick alone turns it whatever is aimed (0: none).
  int idleStick = 0;
  int turretStick = 0;
  // A skill on a stick that only shows its ring around the car while held,
  // locally (0: none), and one on a stick that previews nothing (0: none).
  int ringSkill = 0;
  int previewless = 0;
  // The spawn point whose height the direction line takes (-1: the first
  // direction skill's).
  int lineSpawn = -1;
  // The area marker follows its stick whatever skill is aimed.
  bool markerAlwaysFollows = false;
  // A basic shot leaves the turret free to turn.
  bool basicFreesTurret = true;
  // The basic attack's ring and hiding the area marker also forget the aimed skill.
  bool ringForgetsSkill = true;
  // A straight shot plays its animation once more before it spawns.
  bool straightPlaysAnim = false;
};

namespace player_kinds {
// The kinds by name ("Ice", ...): the car types' and their variants;
// nullptr for any other name.
const PlayerCarKind* Named(std::string_view name);
}  // namespace player_kinds
