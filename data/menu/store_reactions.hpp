#pragma once
// Registers what the menu data store does with the server's replies, on the
// messages' reaction lists. Called once by app's composition.
void RegisterStoreReactions();
