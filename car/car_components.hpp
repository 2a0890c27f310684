#pragma once
// The field tables of car/'s scene components.
void RegisterCarComponents();
