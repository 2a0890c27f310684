#pragma once
// Registers the leaderboard screen as the view the connection manager asks to
// reload. Called once by app's composition.
void RegisterRankLink();
