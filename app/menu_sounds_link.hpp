#pragma once
// Registers the menu sound manager as the settings screen's volume controls.
void RegisterMenuSoundsLink();
