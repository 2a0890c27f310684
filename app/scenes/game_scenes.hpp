#pragma once
// The game's scenes: "DownloadAsset" (the start-up scene) and "Menu", plus
// the placeholder templates of the shipped bundles. Call once per process,
// before the first world loads a scene.
void RegisterGameScenes();

// The builders, for tests that assemble their own worlds.
namespace eng {
class World;
}
void BuildDownloadAssetScene(eng::World& world);
void BuildMenuScene(eng::World& world);
