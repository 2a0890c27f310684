/*
 * Turns engine log lines into a file of JSON entries. Trace recognises a line by its colour tags
 * or prefix, updates the answer and failure counters, and hands the fields to Write or, for
 * message payloads, to WriteMessage; both build the line with Line and store it with Put. Repeated
 * errors and connection failures are thinned out by count. Open must succeed before anything is
 * written, though Trace keeps counting without a file.
 */
#include "cmd/carbattle/event_log.hpp"

#include <algorithm>
#include <map>

#include "net/messages/client_catalogue.hpp"
#include "net/net_manager.hpp"
#include "net/sc_message.hpp"
#include "platform/socketio/socket_client.hpp"

namespace OSNet {
// The game's server message classes (net/messages/server_catalogue.cpp).
const std::vector<ServerMessageClass>& ServerMessageClasses();
}  // namespace OSNet

namespace {

using Json = nlohmann::ordered_json;

template <class... T>
std::map<std::string, std::string, std::less<>> EventsOf(OSNet::TypeList<T...>) {
  return {{std::string(T::kClassName), std::string(T::kEvent)}...};
}

const std::map<std::string, std::string, std::less<>>& SentEvents() {
  static const auto events = EventsOf(OSNet::ClientMessages{});
  return events;
}
const std::map<std::string, std::string, std::less<>>& ReceivedEvents() {
  // Built once, on first use. The event name comes from an instance, so one message of each class
  // is created just to ask for it.
  static const auto events = [] {
    std::map<std::string, std::string, std::less<>> table;
    for (const auto& c : OSNet::ServerMessageClasses()) table.emplace(std::string(c.className), c.create()->GetEvent());
    return table;
  }();
  return events;
}

constexpr std::string_view kSent = "<color=#0092cc>";
constexpr std::string_view kReceived = "<color=#cc3333>";
constexpr std::string_view kEnd = "</color>";

// "<c>Class</c> <c>{json}</c>" as the message layer writes it. The payload is
// the layer's own JSON text (a dump), so it is logged as it stands, never parsed again.
bool SplitMessageLine(std::string_view text, std::string_view colour, std::string& className,
                      std::string_view& payload) {
  if (!text.starts_with(colour)) return false;
  text.remove_prefix(colour.size());
  const auto end = text.find(kEnd);
  if (end == std::string_view::npos) return false;
  className = std::string(text.substr(0, end));
  std::string_view rest = text.substr(end + kEnd.size());
  // The class part ended at the first closing tag, while the payload must end at the last one, so
  // a closing tag inside the JSON text does not cut it short.
  if (!rest.starts_with(" ") || !rest.substr(1).starts_with(colour) || !rest.ends_with(kEnd)) return false;
  rest = rest.substr(1 + colour.size());
  rest.remove_suffix(kEnd.size());
  if (rest.empty() || (rest.front() != '{' && rest.front() != '[')) return false;
  // A view into the caller's text, valid only as long as that text. On a false return className
  // may already have been changed.
  payload = rest;
  return true;
}

// The length of the longest start of text that ends on a whole UTF-8 character, up to limit.
std::size_t Utf8Cut(std::string_view text, std::size_t limit) {
  // Text within the limit is kept whole. Otherwise the cut steps back over continuation bytes: for
  // the bytes 61 C3 A9 and limit 2 it moves from 2 to 1, dropping the split character.
  std::size_t cut = std::min(limit, text.size());
  while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

std::string EventOf(const std::map<std::string, std::string, std::less<>>& table, const std::string& className) {
  // A class the table does not know is logged under its own class name.
  auto found = table.find(className);
  return found == table.end() ? className : found->second;
}

// "bundle downloaded: modelbox v1 (123 bytes)", "bundle from cache: ...", "bundle failed: modelbox: why".
bool BundleEntry(std::string_view text, Json& fields) {
  for (auto [prefix, outcome] : {std::pair{"bundle downloaded: ", "downloaded"},
                                 std::pair{"bundle from cache: ", "cached"}, std::pair{"bundle failed: ", "failed"}}) {
    const std::string_view p = prefix;
    if (!text.starts_with(p)) continue;
    std::string_view rest = text.substr(p.size());
    fields["outcome"] = outcome;
    // Both separators are two characters long, which the cut + 2 below relies on. "modelbox v1
    // (123 bytes)" gives the name "modelbox" and the detail "1 (123 bytes)".
    const auto cut = rest.find(std::string_view(outcome) == "failed" ? ": " : " v");
    fields["name"] = std::string(rest.substr(0, cut));
    if (cut != std::string_view::npos) fields["detail"] = std::string(rest.substr(cut + 2));
    return true;
  }
  return false;
}

}  // namespace

EventLog::~EventLog() {
  if (file_) std::fclose(file_);
}

bool EventLog::Open(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  // A failure here is not reported by itself; the fopen below then fails and sets the error.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "cannot write the event log " + path.string();
    return false;
  }
  path_ = std::filesystem::absolute(path, ec);
  return true;
}

double EventLog::ElapsedMs() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

std::string EventLog::Line(std::string_view type, const Json& fields) const {
  Json entry = Json::object();
  // Cut to whole microseconds: 12.3456 ms is written as 12.345.
  entry["ms"] = static_cast<long long>(ElapsedMs() * 1000) / 1000.0;
  if (frameSource_) lastFrame_ = frameSource_();
  entry["frame"] = lastFrame_;
  entry["type"] = type;
  for (auto it = fields.begin(); it != fields.end(); ++it) entry[it.key()] = it.value();
  // Invalid UTF-8 is replaced, since the default handler of dump would throw on it.
  return entry.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void EventLog::Put(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  // Flushed after each entry, so what was logged is still in the file when the process dies
  // abruptly.
  std::fflush(file_);
}

void EventLog::Write(std::string_view type, Json fields) {
  if (!file_) return;
  std::string line = Line(type, fields);
  if (line.size() > kMaxLineBytes) {
    // Too long to keep whole: the start of it, as text, and where it was cut.
    const std::size_t cut = Utf8Cut(line, kMaxLineBytes);
    // The text is the start of the finished JSON line, so the original fields survive only inside
    // it. A line of 70000 ASCII bytes gives "at" 65536 and "of" 70000.
    line = Line(type, {{"cut", {{"at", cut}, {"of", line.size()}}}, {"text", line.substr(0, cut)}});
  }
  Put(line);
}

void EventLog::WriteMessage(std::string_view type, const Json& fields, std::string_view payload) {
  if (!file_) return;
  std::string line = Line(type, fields);
  // Line puts "ms", "frame" and "type" in each object, so it is never empty and a comma can follow
  // what remains.
  line.pop_back();  // the closing brace
  if (payload.size() <= kMaxLineBytes) {
    line.append(",\"data\":").append(payload).append("}");
  } else {
    const std::size_t cut = Utf8Cut(payload, kMaxLineBytes);
    // A cut payload is no longer valid JSON, so it goes in as a string, with its quotes escaped by
    // dump.
    const Json excerpt = std::string(payload.substr(0, cut));
    line.append(",\"cut\":{\"at\":" + std::to_string(cut) + ",\"of\":" + std::to_string(payload.size()) + "}")
        .append(",\"data\":")
        .append(excerpt.dump(-1, ' ', false, Json::error_handler_t::replace))
        .append("}");
  }
  Put(line);
}

void EventLog::WriteByKind(std::string_view type, std::string text) {
  std::string kind(type);
  kind += ':';
  // Each run of digits becomes one '#', so "retry 12 of 300" and "retry 7 of 45" both count as
  // "retry # of #". The type in front keeps errors and warnings apart.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (!digit)
      kind += text[i];
    else if (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')
      kind += '#';
  }
  const long long seen = ++kinds_[kind];
  // Finds the first power of ten not below the count: 7 gives 10 and is skipped, 10 gives 10 and
  // is written.
  long long mark = 1;
  while (mark < seen) mark *= 10;
  if (mark != seen) return;
  Json fields = {{"text", std::move(text)}};
  if (seen > 1) fields["count"] = seen;
  Write(type, std::move(fields));
}

void EventLog::WriteConnectionCounts() {
  for (auto& [reason, failures] : connectionFailures_) {
    // After 13 failures the last entry said 10, so 13 is written now; a second call with no new
    // failure adds nothing.
    if (failures.count == failures.written) continue;
    failures.written = failures.count;
    Write("connection_failed", {{"reason", reason}, {"count", failures.count}});
  }
}

std::string EventLog::LastConnectionFailure() const {
  if (lastConnectionFailure_.empty()) return {};
  // The find needs no end check, because Trace sets the last reason and its map entry together and
  // no entry is removed.
  const long long count = connectionFailures_.find(lastConnectionFailure_)->second.count;
  return lastConnectionFailure_ + (count == 1 ? ", once" : ", " + std::to_string(count) + " times");
}

void EventLog::CountAnswer(const std::string& event, bool sent) {
  if (sent) {
    ++unanswered_[event];
    ++awaited_;
    return;
  }
  auto it = unanswered_.find(event);
  // An event nobody waits for is ignored, which keeps the counts from going below zero and
  // awaited_ equal to their sum.
  if (it == unanswered_.end() || it->second == 0) return;
  --it->second;
  --awaited_;
}

bool EventLog::Trace(eng::LogLevel level, std::string_view text) {
  std::string className;
  std::string_view payload;
  // The order of the tests matters: the level is looked at last, so a line with a known form gets
  // its own entry type even when it was logged as a warning or error.
  if (SplitMessageLine(text, kSent, className, payload)) {
    const std::string event = EventOf(SentEvents(), className);
    CountAnswer(event, true);
    WriteMessage("sent", {{"event", event}, {"class", className}}, payload);
    return true;
  }
  if (SplitMessageLine(text, kReceived, className, payload)) {
    const std::string event = EventOf(ReceivedEvents(), className);
    CountAnswer(event, false);
    WriteMessage("received", {{"event", event}, {"class", className}}, payload);
    return true;
  }
  for (auto [prefix, type] : {std::pair{"popup shown: ", "popup"}, std::pair{"panel shown: ", "panel"}}) {
    if (text.starts_with(prefix)) {
      Write(type, {{"name", std::string(text.substr(std::string_view(prefix).size()))}});
      return true;
    }
  }
  // The offer rules: "download" (saved from the server) or "device".
  if (constexpr std::string_view kRules = "offer rules loaded from "; text.starts_with(kRules)) {
    Write("offer_rules", {{"from", std::string(text.substr(kRules.size()))}});
    return true;
  }
  Json bundle = Json::object();
  if (BundleEntry(text, bundle)) {
    Write("bundle", std::move(bundle));
    return true;
  }
  if (text.starts_with(plat::sio::kConnectionFailedLog)) {
    const std::string_view reason = text.substr(plat::sio::kConnectionFailedLog.size());
    // The reason is also a map key, so its length is limited here.
    lastConnectionFailure_ = std::string(reason.substr(0, Utf8Cut(reason, kMaxLineBytes)));
    auto& failures = connectionFailures_[lastConnectionFailure_];
    ++failures.count;
    long long mark = 1;
    while (mark < failures.count) mark *= 10;
    if (mark == failures.count) {
      // Noted so that WriteConnectionCounts does not repeat a count that is already in the log.
      failures.written = failures.count;
      Write("connection_failed", {{"reason", lastConnectionFailure_}, {"count", failures.count}});
    }
    return true;
  }
  if (level == eng::LogLevel::Error || level == eng::LogLevel::Warning) {
    // Counted by kind, so true is also returned for a repeat that writes no entry.
    WriteByKind(level == eng::LogLevel::Error ? "error" : "warning",
                eng::Log::StripTags(text.substr(0, Utf8Cut(text, kMaxLineBytes))));
    return true;
  }
  return false;
}
