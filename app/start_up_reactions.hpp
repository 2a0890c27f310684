#pragma once
// Registers what the start-up controller does with the server's replies, on the
// messages' reaction lists. Called once by app's composition.
void RegisterStartUpReactions();
