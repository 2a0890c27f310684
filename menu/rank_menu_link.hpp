#pragma once
// Registers the menu shell's services for the leaderboards. Called by the
// menu shell's own registration.
void RegisterRankMenuLink();
