#pragma once
// Registers the bots' handling of hits on the tutorial enemy (composition).
void RegisterBotTutorialHits();
