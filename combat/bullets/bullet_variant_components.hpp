#pragma once
// The field tables of the charges, explosions, hit boxes and shock zone.
void RegisterBulletVariantComponents();
