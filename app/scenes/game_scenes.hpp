#pragma once
// The game's scenes and templates, from their descriptions in the content
// folder: content/scenes ("DownloadAsset", the start-up scene, and "Menu")
// and content/templates (the templates the shipped bundles name). Registers
// the game components' field tables first. Call once per process, before the
// first world loads a scene; returns one error per refused description
// (nothing of a refused file is registered).
#include <filesystem>
#include <string>
#include <vector>

std::vector<std::string> RegisterGameScenes(const std::filesystem::path& contentFolder);
