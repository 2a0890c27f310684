#pragma once
// The field tables of net/'s scene components.
void RegisterNetComponents();
