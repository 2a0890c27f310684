// Placeholder bodies of the skill panel, replaced by the panel's own files.
#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "car/weapons/skillattributes.hpp"

void Joystick_GunRotate_direction::SetShootCharacter(eng::GameObject*, int) {}
void Joystick_GunRotate_direction::resetStatusJoystick() {}
void Joystick_GunRotate_direction::StunEffect() {}
void Joystick_GunRotate_direction::SetClickDownTwice() {}
void Joystick_GunRotate_direction::SetDirection() {}
void SkillPlayerInGame::SetActivePlayer(eng::GameObject*) {}
void SkillPlayerInGame::ShowControls(bool) {}
void SkillPlayerInGame::ShowBuffEffect(int, float) {}
void SkillPlayerInGame::StunEffect(int) {}
// Answers yes for each index without looking at it, so with this body no caller is held back by
// the state of a skill.
bool SkillPlayerInGame::CanUseSKill(int) { return true; }
void SkillPlayerInGame::PointerUp() {}
// skillattributes.cpp defines this member and Attack too, neither of them inline, so linking both
// files into one program gives duplicate definitions.
void Skillattributes::IESetIcon() {}
void Skillattributes::Attack(int) {}
