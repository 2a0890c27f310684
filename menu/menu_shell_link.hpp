#pragma once
// Registers the menu shell (UIcontrol) and the settings screen as the views
// the connection manager and the menu store call. Called once by app's composition.
void RegisterMenuShellLink();
