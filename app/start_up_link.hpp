#pragma once
// Registers the start-up controller (DownLoadAsset) as the view the
// connection manager and the menu store call. Called once by app's composition.
void RegisterStartUpLink();
