/*
 * Sends each line to the thread's sink or, without one, to stderr with a level prefix and the
 * colour tags removed. Errors are counted before the on/off check. The switch belongs to the
 * current world, while the sink and the error count belong to the thread.
 */
#include "engine/core/log.hpp"

#include <cstdio>

#include "engine/core/per_world.hpp"

namespace eng {
namespace {
// On or off per client world (a thread without a world has its own), so a
// client that switches its log off leaves the next world of its thread alone.
PerWorld<bool> enabled{true};
// Nothing here resets the count, so it runs on across worlds used on the same thread; compare
// before and after to measure one step.
thread_local int t_errors = 0;
thread_local Log::Sink t_sink;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::Error) ++t_errors;
  if (!*enabled) return;
  if (t_sink) {
    // The sink gets the text with its tags still in it and the level as a separate argument.
    t_sink(level, text);
    return;
  }
  std::string line = StripTags(text);
  std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

void Log::SetEnabled(bool on) { *enabled = on; }
bool Log::Enabled() { return *enabled; }
// Affects the calling thread only, so a lockstep client's sink has to be set from a task on that
// client's thread.
void Log::SetSink(Sink sink) { t_sink = std::move(sink); }
int Log::ErrorCount() { return t_errors; }

std::string Log::StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      auto close = text.find('>', i);
      // A '<' without a '>' gives an empty tag and is kept as text. As the last character it is
      // still valid, since substr accepts a start equal to the size.
      std::string_view tag = text.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
      bool colour = tag.starts_with("color") || tag.starts_with("/color") || tag == "b" || tag == "/b" || tag == "i" ||
                    tag == "/i" || tag.starts_with("size") || tag.starts_with("/size");
      if (close != std::string_view::npos && colour) {
        // The loop's ++i then steps past the '>'. In "<x<b>" the first '<' yields the tag "x<b",
        // which is kept, and the scan later drops "<b>", leaving "<x".
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace eng
