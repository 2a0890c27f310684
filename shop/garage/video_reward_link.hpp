#pragma once
// Registers the rewarded-video button as the view the connection manager
// asks whether a video is playing. Called once by app's composition.
void RegisterVideoRewardLink();
