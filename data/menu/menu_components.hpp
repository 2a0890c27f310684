#pragma once
// The field tables of data/'s scene components.
void RegisterDataComponents();
