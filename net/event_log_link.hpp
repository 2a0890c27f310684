#pragma once
// Gives the analytics log the signed-in user's id of the current world.
// Called once by app's composition.
void RegisterEventLogUserId();
