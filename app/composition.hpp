#pragma once
// The game's composition: every feature registers its reactions to the lower
// layers here, lowest first. Safe to call more than once and from any thread:
// the registrations happen once per process, before any reply is handled.
void RegisterGameReactions();
