#pragma once
// Registers the launcher, the battle statistics and the game manager as the
// match scene the rosters call. Called once by app's composition.
void RegisterMatchSceneLink();
