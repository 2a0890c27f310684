#pragma once
// The field tables of match/'s scene components.
void RegisterMatchComponents();
