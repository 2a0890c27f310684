#pragma once
// Registers the start-up layer's chest models, start-up flag and chest sounds
// for the home screen.
void RegisterChestSourcesLink();
