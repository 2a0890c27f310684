#pragma once
// Field tables of the menu's car-model components.
void RegisterCarModelComponents();
