#pragma once
// Registers the menu shell (UIcontrol) as the view the room launcher calls.
// Called once by app's composition.
void RegisterLauncherMenuLink();
