#pragma once
// The loading-screen scene "Loading": a full-screen panel with the animated
// caption and the loader that brings in the target scene.
namespace eng {
class World;
}
// Registers "Loading"; call once per process before a world loads it.
void RegisterLoadingScene();
void BuildLoadingScene(eng::World& world);
