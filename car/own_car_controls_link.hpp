#pragma once
// Makes the own car's on-screen controls the ones the match HUD and the
// match manager's OwnCarControls reach; called once by app's composition.
void RegisterOwnCarControls();
