#pragma once
// The runner's event log: one JSON object a line, each with the real time
// since the process started ("ms") and the frame. Entry types: "scene",
// "sent", "received" (payloads as the message layer shows them, secrets as
// "***"), "popup", "panel", "bundle", "offer_rules", "analytics", "error", "signed_in",
// "script", "exit", "catalogue_violation", "warning", "connection_failed".
//
// Sent and received events, popups, panels and bundle outcomes are read from
// the engine log, which the runner keeps on for this purpose (the game's own
// switch then only silences the console). A message's payload is copied as
// the message layer wrote it; one longer than kMaxLineBytes is kept as the
// text of its start, with "cut": {"at": bytes kept, "of": its length}. Any
// other entry past the limit is kept the same way, as "text".
//
// Errors and warnings (refused input, mostly: a reply nested too deeply, a
// damaged bundle index, wrong-typed catalogue fields) are kept by kind, the
// text with its numbers left out: the first of a kind is written, then again
// with its "count" at the 10th, 100th, ... of it, so a flood of one refusal
// stays a few lines.
//
// A failed connection to the game server is a "connection_failed" entry with
// its "reason" (the server's address at its end) and "count": written on the
// first failure of each reason, at the 10th, 100th, ..., and once more with
// the final count by WriteConnectionCounts() when the count grew since.
//
// The log also keeps which sent events still await their answer (the
// server's event of the same name): AwaitsAnswer().
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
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
  // Replacing a source keeps the frame it reached for the entries after it.
  void SetFrameSource(std::function<unsigned long long()> source) {
    if (frameSource_) lastFrame_ = frameSource_();
    frameSource_ = std::move(source);
  }

  // Writes {"ms", "frame", "type", ...fields}.
  void Write(std::string_view type, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
  // One engine log line: an entry when it is one of the traced kinds; true then.
  bool Trace(eng::LogLevel level, std::string_view text);
  double ElapsedMs() const;
  // The final count of each connection failure reason not written with it yet.
  void WriteConnectionCounts();
  // The last connection failure: its reason and how often that reason came,
  // "connect: Connection refused (127.0.0.1:9), 3 times"; empty when none.
  std::string LastConnectionFailure() const;
  // True while an event was sent whose answer (an event of the same name)
  // has not been received since. An answer that comes in pieces, or one that
  // never comes, keeps its event waited for; an event the server sends on
  // its own is no answer to anything.
  bool AwaitsAnswer() const { return awaited_ > 0; }

  static constexpr std::size_t kMaxLineBytes = 64 * 1024;

 private:
  std::string Line(std::string_view type, const nlohmann::ordered_json& fields) const;
  // A sent or received message: fields, then "data" holding the payload's JSON text.
  void WriteMessage(std::string_view type, const nlohmann::ordered_json& fields, std::string_view payload);
  void Put(const std::string& line);
  // An error or warning entry, unless its kind was written recently enough.
  void WriteByKind(std::string_view type, std::string text);

  Clock::time_point start_;
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  std::function<unsigned long long()> frameSource_;
  mutable unsigned long long lastFrame_ = 0;             // entries after the world is gone keep its last frame
  std::map<std::string, long long, std::less<>> kinds_;  // how often each kind was seen
  struct Failures {
    long long count = 0;
    long long written = 0;  // the count the last entry gave
  };
  std::map<std::string, Failures, std::less<>> connectionFailures_;  // by reason
  std::string lastConnectionFailure_;
  std::map<std::string, long long, std::less<>> unanswered_;  // by event: sent less answered
  long long awaited_ = 0;                                     // their sum
  void CountAnswer(const std::string& event, bool sent);
};
