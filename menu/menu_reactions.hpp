#pragma once
// Registers what the menu shell and its screens do with the server's replies, on the
// messages' reaction lists. Called once by app's composition.
void RegisterMenuReactions();
