#pragma once
// The runner's event log: one JSON object a line, each with the real time
// since the process started ("ms") and the frame. Entry types: "scene",
// "sent", "received" (payloads as the message layer shows them, secrets as
// "***"), "popup", "panel", "bundle", "offer_rules", "analytics", "error", "signed_in",
// "script", "exit", "catalogue_violation".
//
// Sent and received events, popups, panels and bundle outcomes are read from
// the engine log, which the runner keeps on for this purpose (the game's own
// switch then only silences the console).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

class EventLog {
 public:
  using Clock = std::chrono::steady_clock;
  explicit EventLog(Clock::time_point processStart) : start_(processStart) {}
  ~EventLog();

  bool Open(const std::filesystem::path& path, std::string& error);
  const std::filesystem::path& path() const { return path_; }
  // Where each entry reads its frame from, at the moment it is written (a
  // drag steps several frames inside one script command).
  void SetFrameSource(std::function<unsigned long long()> source) { frameSource_ = std::move(source); }

  // Writes {"ms", "frame", "type", ...fields}.
  void Write(std::string_view type, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
  // One engine log line: an entry when it is one of the traced kinds; true then.
  bool Trace(eng::LogLevel level, std::string_view text);
  double ElapsedMs() const;

 private:
  Clock::time_point start_;
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  std::function<unsigned long long()> frameSource_;
  unsigned long long lastFrame_ = 0;  // entries after the world is gone keep its last frame
};
