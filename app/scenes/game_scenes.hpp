#pragma once
// The game's scenes and templates, from their descriptions in the content
// folder: content/scenes ("DownloadAsset", the start-up scene, and "Menu")
// and content/templates (the templates the shipped bundles name), registered
// in the current world: call it once for each world, after making it current
// and before it loads a scene. Registers the game components' field tables
// first (those are the same for every world). Returns one error per refused
// description (nothing of a refused file is registered).
#include <filesystem>
#include <string>
#include <vector>

std::vector<std::string> RegisterGameScenes(const std::filesystem::path& contentFolder);
