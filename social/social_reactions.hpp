#pragma once
// Registers what the task, rank, mail and friend screens do with the server's replies, on the
// messages' reaction lists. Called once by app's composition.
void RegisterSocialReactions();
