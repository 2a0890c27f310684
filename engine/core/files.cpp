/*
 * Reads whole files, replaces files atomically, appends lines and looks programs up on PATH. A
 * replacement goes through AtomicFileWriter in two steps: Stage writes and syncs a temporary
 * beside the target, then Commit renames it over the target. Until that rename the old file stays
 * untouched, and a failed or abandoned write removes its temporary.
 */
#include "engine/core/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return std::move(ss).str();
}

namespace {

// Writes all of `data`, going on after interrupted or partial writes.
bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    // A signal arrived before anything was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno; EIO gives the caller something to report.
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename inside `folder` durable. Some file systems cannot sync a
// folder; the rename itself has happened then, so this is best effort.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

// Appending to the full name ("a.json" becomes "a.json.tmp") keeps the temporary in the target's
// folder, as rename cannot cross file systems.
std::filesystem::path AtomicFileWriter::TemporaryPathFor(const std::filesystem::path& path) {
  auto temporary = path;
  temporary += ".tmp";
  return temporary;
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path path, FileSync sync)
    : path_(std::move(path)), temporary_(TemporaryPathFor(path_)), sync_(sync) {}

AtomicFileWriter::~AtomicFileWriter() {
  // Covers a stage that was never committed and a rename that failed.
  if (staged_) ::unlink(temporary_.c_str());
}

bool AtomicFileWriter::Fail(std::string_view step, int errorNumber) {
  error_ = std::string(step) + " " + temporary_.string() + ": " + std::strerror(errorNumber);
  return false;
}

bool AtomicFileWriter::Stage(std::string_view data) {
  error_.clear();
  if (path_.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
      error_ = "cannot create " + path_.parent_path().string() + ": " + ec.message();
      return false;
    }
  }
  const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail("cannot open", errno);
  staged_ = true;  // from here on the temporary is ours to remove
  bool ok = WriteAll(fd, data);
  // Saved at once, because the close and unlink below may overwrite errno.
  int failure = ok ? 0 : errno;
  // The content must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    failure = errno;
  }
  // A close error counts only if nothing failed earlier, so the first cause is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok) return true;
  ::unlink(temporary_.c_str());
  staged_ = false;
  return Fail("cannot write", failure);
}

bool AtomicFileWriter::Commit() {
  if (!staged_) {
    // An error left by a failed Stage is kept, as it says more than this one.
    if (error_.empty()) error_ = "nothing staged for " + path_.string();
    return false;
  }
  error_.clear();
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int failure = errno;
    error_ = "cannot rename " + temporary_.string() + " over " + path_.string() + ": " + std::strerror(failure);
    return false;  // the destructor removes the temporary
  }
  // The temporary's name is gone now, so the destructor has nothing to unlink.
  staged_ = false;
  if (sync_ == FileSync::ContentAndFolder) SyncFolder(path_.parent_path());
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error, FileSync sync) {
  AtomicFileWriter writer(path, sync);
  // Commit runs only after a successful Stage; the error is copied out before the writer is
  // destroyed.
  const bool ok = writer.Stage(data) && writer.Commit();
  if (!ok && error) *error = writer.error();
  return ok;
}

bool AppendLine(const std::filesystem::path& path, std::string_view line) {
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) return false;
  out << line << '\n';
  return static_cast<bool>(out);
}

std::string FindProgram(const std::string& name) {
  // A name with a slash is already a path and is returned without checking that it exists.
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    // An empty PATH entry means the current folder: ":/bin" tries "./name", then "/bin/name".
    const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace eng
