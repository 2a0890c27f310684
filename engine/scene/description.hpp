#pragma once
// Scene and template descriptions: JSON files (format in content/scenes/README.md)
// read through the component registry's field tables, checked whole before
// anything is built, and registered as engine scenes and templates.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace eng::scene {

// Reads every description file (*.json, recursively) in the folders: each
// file naming a "scene", "template"(s) or "animator" (a controller) is checked with its includes and,
// when sound, registered under its name; files that only hold objects are
// pieces for others to include. A template naming a "base" of these folders
// is that base with its changes. Returns one error per refused description,
// as "<file>: <entry>: <what is wrong>" ("<file>: <template>: <entry>: ..."
// for a template); a refused description registers nothing, and a refused
// template leaves the others of its file registered.
// Template handles may name templates registered before or in these folders.
std::vector<std::string> RegisterDescriptions(std::initializer_list<std::filesystem::path> folders);
std::vector<std::string> RegisterDescriptions(const std::filesystem::path& folder);

}  // namespace eng::scene
