#pragma once
// Whole-file reads and crash-safe writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes beside the target, flushes to disk, then renames over it: a crash at
// any point leaves either the old file or the new one, never a mix.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data);
bool AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace eng
