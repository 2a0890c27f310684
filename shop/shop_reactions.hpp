#pragma once
// Registers what the shop, garage and reward screens do with the server's replies, on the
// messages' reaction lists. Called once by app's composition.
void RegisterShopReactions();
