#pragma once
// The field tables of shop/'s scene components.
void RegisterShopComponents();
