#pragma once
// The combat layer's side of CarCombatLink: status, shield, heal and the
// projectile fill, answered by the car's PlayerAttackedManager and Bullet.
// Registered once by app's composition.
void RegisterCarCombatView();
