#pragma once
// The field tables of combat/'s scene components.
void RegisterCombatComponents();
