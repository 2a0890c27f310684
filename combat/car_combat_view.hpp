#pragma once
// The combat layer's side of CarCombatLink: health, counters, status, shield,
// heal, the hit entry and the projectile fill, answered by the car's
// AttackedManager and Bullet. Registered once by app's composition.
void RegisterCarCombatView();
