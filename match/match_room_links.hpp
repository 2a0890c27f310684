#pragma once
// Registers the links through which the match's rooms call each other (the
// manager's calls into the HUD, the team battle, the lobby and the tutorial).
// Called once by app's composition.
void RegisterMatchRoomLinks();
