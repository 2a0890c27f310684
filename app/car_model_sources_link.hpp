#pragma once
// Registers the start-up layer's menu car models and menu sound event.
void RegisterCarModelSourcesLink();
