#pragma once
// Registers what the battle's damage managers do with the server's replies, on the
// messages' reaction lists. Called once by app's composition.
void RegisterCombatReactions();
