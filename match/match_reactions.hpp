#pragma once
// Registers what the launcher, lobby and game manager do with the server's replies, on the
// messages' reaction lists. Called once by app's composition.
void RegisterMatchReactions();
