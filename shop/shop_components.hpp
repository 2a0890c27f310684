#pragma once
// The field tables of shop/'s scene components.
void RegisterShopComponents();
// The shop, car-collection, car-detail and skin components.
void RegisterShopScreenComponents();
