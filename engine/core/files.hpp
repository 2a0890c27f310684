#pragma once
// Whole-file reads and crash-safe writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A program as the shell finds it: a name with a slash as it stands, else the
// first executable of that name on PATH; empty when there is none. Resolve it
// before fork, since a forked child may only make async-signal-safe calls.
std::string FindProgram(const std::string& name);

// How far a replacement is flushed to disk. Content: the new content is on
// disk before it is renamed over the file, so that even a power cut leaves the
// old file or the new one, whole. ContentAndFolder: the folder is flushed
// after the rename too, so that the new file also survives a power cut (a
// second flush for each write).
enum class FileSync { Content, ContentAndFolder };

// Replaces one file in two steps. Stage() writes the new content to a
// temporary file beside the target and flushes it to disk; Commit() renames
// it over the target (and flushes the folder when asked to). A failure at any
// step, or a process that dies between the two, leaves the old file as it
// was: the temporary is never read as the file, and the next write replaces
// it. An uncommitted temporary is removed when the writer goes away.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path path, FileSync sync = FileSync::ContentAndFolder);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool Stage(std::string_view data);
  bool Commit();
  // Why the last step failed; empty after a success.
  const std::string& error() const { return error_; }

  // Where the new content waits before it is renamed over `path`.
  static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

 private:
  bool Fail(std::string_view step, int errorNumber);

  std::filesystem::path path_;
  std::filesystem::path temporary_;
  FileSync sync_;
  bool staged_ = false;
  std::string error_;
};

// Stage() and Commit() in one call. On failure `error` (when given) says why,
// and the old file is kept.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr,
                         FileSync sync = FileSync::ContentAndFolder);

bool AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace eng
