#pragma once
// Hands the match's sound manager to the cars' weapons.
void RegisterCarSoundsLink();
