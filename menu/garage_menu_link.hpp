#pragma once
// Registers the menu shell's side of the garage (wallet, car-model rack).
void RegisterGarageMenuLink();
