#pragma once
// Registers the shop and social screens the menu store updates after a
// decode. Called once by app's composition.
void RegisterStoreScreensLink();
