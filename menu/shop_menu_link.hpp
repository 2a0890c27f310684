#pragma once
// Registers the menu shell's side of the shop and car screens (ShopMenu).
void RegisterShopMenuLink();
