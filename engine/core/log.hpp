#pragma once
// The engine log. Game code writes plain text (colour tags such as
// "<color=#0092cc>" are kept as text). Logging can be switched off per world;
// errors are still counted so tests can see them.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Per client world (a thread without a world has its own): on by default.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Replaces where lines go (stderr by default); an empty sink restores stderr.
  static void SetSink(Sink sink);
  // Errors written on this thread, also while logging is off.
  static int ErrorCount();
  // Text with rich-text colour tags removed, for plain sinks.
  static std::string StripTags(std::string_view text);
};

}  // namespace eng
