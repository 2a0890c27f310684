#pragma once
// The field tables of app/'s scene components.
void RegisterAppComponents();
