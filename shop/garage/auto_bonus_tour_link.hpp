#pragma once
// Registers the auto-bonus panel as the tutorial tour's panel (composition).
void RegisterAutoBonusTour();
