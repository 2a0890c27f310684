/*
 * Runs a Node server as a child process and drives it over HTTP. Starting it builds a command line
 * from the options, then reads the child's stdout until it reports a port; that port serves both
 * clients and the control calls. Most public methods build a small JSON body or path and pass
 * through Get() or Post() into Call(), which throws when the exchange fails. The process id
 * decides whether a control call is possible, so violations have to be fetched before the process
 * is killed. The functions at the end make temporary folders and certificates with the openssl
 * command.
 */
#include "tests/support/stand_in_server.hpp"

#include "tests/support/tied_child.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

namespace cbtest {
namespace {

using Clock = std::chrono::steady_clock;

std::string ServerDir() { return CB_STAND_IN_SERVER_DIR; }

// libcurl may deliver one answer in several pieces, so each is appended. Returning a number other
// than the bytes offered would make libcurl abort the transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// Waits up to `timeout` for the child to end; true when it has.
bool WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (true) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 while the child still runs. ECHILD means there is no such child left to wait
    // for, which also counts as ended.
    if (done == pid || (done < 0 && errno == ECHILD)) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

int RunCommand(const std::vector<std::string>& args) { return RunTied(args, "/dev/null"); }

}  // namespace

// Returns only once the server has reported its port, so Url() is usable straight away; otherwise
// it throws.
StandInServer::StandInServer(StandInServerOptions options) : options_(std::move(options)) {
  // A static local is initialised once per process, so later servers reuse the result instead of
  // initialising libcurl again.
  static const bool curl_ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curl_ready) throw std::runtime_error("stand-in server: libcurl did not initialise");
  // Port 0 asks for a free one; Start() then stores the reported port here, which is how a restart
  // asks for the same one.
  port_ = options_.port;
  Start();
}

// The catalogue path does two jobs: it is passed to the server, and a non-empty value is what
// makes Violations() ask for its findings.
StandInServerOptions StrictOptions(StandInServerOptions options) {
  options.catalogue = CB_CLIENT_CATALOGUE;
  return options;
}

// With seq 3, event "a", data {"k":1} and problems "x" and "y", this gives: request #3 "a"
// {"k":1}: x; y;
std::string Violation::Describe() const {
  std::string text = "request #" + std::to_string(seq) + " \"" + event + "\" " + data.dump() + ":";
  for (const auto& problem : problems) text += " " + problem + ";";
  return text;
}

StandInServer::~StandInServer() {
  // A request off the catalogue fails the test that made it.
  try {
    // Read while the process still runs. An exception leaving a destructor would end the whole
    // test program, hence the catch that turns it into a test failure.
    for (const Violation& violation : Violations()) ADD_FAILURE() << "stand-in server: " << violation.Describe();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "stand-in server: violations unreadable: " << error.what();
  }
  Stop();
}

std::string StandInServer::Url() const {
  return std::string(options_.tls_cert.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_);
}

void StandInServer::Start() {
  // A second call while running must not replace pid_, or the first process could no longer be
  // stopped.
  if (pid_ > 0) return;
  // Checked before spawning, so that a missing install is named directly instead of showing up as
  // a server that never reports its port.
  if (!std::filesystem::exists(ServerDir() + "/node_modules/socket.io")) {
    throw std::runtime_error("stand-in server: " + ServerDir() + "/node_modules is missing; run npm ci there");
  }
  std::vector<std::string> args = {"node", ServerDir() + "/main.js", "--port", std::to_string(port_)};
  // Options left at their empty or zero value add no flag, which leaves the choice to the server.
  if (!options_.scenario.empty()) args.insert(args.end(), {"--scenario", options_.scenario});
  if (options_.ping_interval_ms > 0)
    args.insert(args.end(), {"--ping-interval", std::to_string(options_.ping_interval_ms)});
  if (options_.ping_timeout_ms > 0)
    args.insert(args.end(), {"--ping-timeout", std::to_string(options_.ping_timeout_ms)});
  if (!options_.tls_cert.empty())
    args.insert(args.end(), {"--tls-cert", options_.tls_cert, "--tls-key", options_.tls_key});
  if (!options_.static_dir.empty()) args.insert(args.end(), {"--static", options_.static_dir});
  if (!options_.catalogue.empty()) {
    if (!std::filesystem::exists(options_.catalogue))
      throw std::runtime_error("stand-in server: no request catalogue at " + options_.catalogue);
    args.insert(args.end(), {"--catalogue", options_.catalogue});
  }
  args.insert(args.end(), options_.extra_args.begin(), options_.extra_args.end());

  int pipe_fds[2];
  // Close-on-exec keeps programs started elsewhere in this process from inheriting the pipe; a
  // stray copy of the write end would hide the end of the child's output.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("stand-in server: pipe failed");
  ChildIo io;
  io.out = pipe_fds[1];
  if (!options_.stderr_file.empty()) io.err = OutputFile(options_.stderr_file);
  const pid_t pid = SpawnTied(args, io);
  // The parent has to drop its write end: while it is open, read() cannot report end of file if
  // the child dies early, and the loop below would wait out the whole start timeout.
  close(pipe_fds[1]);
  if (io.err >= 0) close(io.err);
  if (pid < 0) {
    // The members are not set yet, so Stop() would not close this end.
    close(pipe_fds[0]);
    throw std::runtime_error("stand-in server: cannot run node");
  }
  // From here on Stop() owns the cleanup of both the process and the read end, which stays open
  // while the server runs so that its later writes to stdout do not fail.
  pid_ = pid;
  stdout_fd_ = pipe_fds[0];

  // Read stdout until "LISTENING <port>".
  std::string seen;
  auto deadline = Clock::now() + options_.start_timeout;
  while (true) {
    // Output can arrive in pieces, so only whole lines are examined and the rest stays in the
    // buffer. "LISTE" followed by "NING 40123\n" becomes one line, and skipping its first 10
    // characters leaves "40123".
    auto newline = seen.find('\n');
    if (newline != std::string::npos) {
      std::string line = seen.substr(0, newline);
      seen.erase(0, newline + 1);
      if (line.rfind("LISTENING ", 0) == 0) {
        port_ = static_cast<std::uint16_t>(std::stoi(line.substr(10)));
        return;
      }
      // The buffer may already hold another whole line, so look there before waiting for more
      // output.
      continue;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd fd{stdout_fd_, POLLIN, 0};
    // The remaining time is tested first because poll() takes a negative timeout as no limit. A
    // result of 0 is a timeout and a negative one an error; both give up.
    if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0) break;
    char buffer[512];
    ssize_t got = read(stdout_fd_, buffer, sizeof buffer);
    if (got <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(got));
  }
  // When the constructor throws, the destructor does not run, so the child and the pipe are
  // released here. It also resets pid_, which lets Restart() try again.
  Stop();
  throw std::runtime_error("stand-in server: did not report its port (see its stderr)");
}

void StandInServer::KeepViolations() {
  if (options_.catalogue.empty() || pid_ <= 0) return;
  try {
    auto found = Violations();
    // Violations() returns the kept entries followed by the live ones, so the result replaces the
    // list. Appending would double the older entries: 2 kept and 1 live must give 3, not 5.
    kept_violations_ = std::move(found);
  } catch (const std::runtime_error&) {
    // The process is gone already: what it found is lost with it.
  }
}

void StandInServer::Stop() {
  // Has to come before the kill, since the findings are fetched from the running process.
  KeepViolations();
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    // Waiting also reaps the child, so it does not linger as a zombie.
    WaitForExit(pid_, std::chrono::seconds(5));
    // Marks the server as not running: Call() then refuses, and a second Stop() has nothing left
    // to kill.
    pid_ = -1;
  }
  if (stdout_fd_ >= 0) {
    close(stdout_fd_);
    stdout_fd_ = -1;
  }
}

void StandInServer::Restart() {
  Stop();
  // The port may stay busy for a moment after the kill.
  auto deadline = Clock::now() + std::chrono::seconds(5);
  while (true) {
    try {
      Start();
      return;
    } catch (const std::runtime_error&) {
      // The limit is tested only after a failed attempt, so an attempt under way is not cut short.
      // Past the limit, the last error goes to the caller.
      if (Clock::now() >= deadline) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
}

// Callers get parsed JSON or an exception: a stopped server, a failed transfer, a status other
// than 200 and an unparsable answer all throw.
nlohmann::ordered_json StandInServer::Call(const std::string& method, const std::string& path,
                                           const std::string& body) {
  if (pid_ <= 0) throw std::runtime_error("stand-in server: not running");
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw std::runtime_error("stand-in server: curl_easy_init failed");
  std::string url = Url() + "/control/" + path;
  std::string answer;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  // libcurl keeps a pointer to this list rather than a copy, so it must live until the transfer is
  // done. The owner also frees it when a throw leaves early.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_list(headers, curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
  // These options are read as long through variable arguments, so the L suffix matters.
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, 10000L);
  // Keeps libcurl from using signals for its timeouts, which would be unsafe in a program with
  // several threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  // With TLS the control channel is https too. Its certificate is not
  // checked: tests serve certificates made for other names, signed by
  // throw-away CAs or expired on purpose, and the peer is the child process
  // started here, on the loopback port it reported.
  if (!options_.tls_cert.empty()) {
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 0L);
  }
  if (method == "POST") {
    curl_easy_setopt(curl.get(), CURLOPT_POST, 1L);
    // The body is not copied by libcurl; it stays valid because the caller's string outlives the
    // transfer.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  }
  CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) {
    throw std::runtime_error("stand-in server: control call " + path + " failed: " + curl_easy_strerror(result));
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // With exceptions turned off, bad JSON gives a discarded value, so the error below can quote the
  // status and the raw answer.
  auto json = nlohmann::ordered_json::parse(answer, nullptr, false);
  if (status != 200 || json.is_discarded()) {
    throw std::runtime_error("stand-in server: control call " + path + " answered " + std::to_string(status) + ": " +
                             answer);
  }
  return json;
}

nlohmann::ordered_json StandInServer::Get(const std::string& path) { return Call("GET", path, {}); }

nlohmann::ordered_json StandInServer::Post(const std::string& path, const nlohmann::ordered_json& body) {
  return Call("POST", path, body.dump());
}

void StandInServer::Reply(const std::string& on, const std::string& event, const nlohmann::ordered_json& data,
                          bool once) {
  // array() makes the single reply a list of one. Reply("a", "b", {{"n", 1}}) posts
  // {"on":"a","replies":[{"event":"b","data":{"n":1}}],"once":false}.
  Replies(on, nlohmann::ordered_json::array({{{"event", event}, {"data", data}}}), once);
}

void StandInServer::Replies(const std::string& on, const nlohmann::ordered_json& replies, bool once) {
  Post("rules", {{"on", on}, {"replies", replies}, {"once", once}});
}

void StandInServer::Echo(const std::string& on, const std::string& event) {
  Replies(on, nlohmann::ordered_json::array({{{"event", event}, {"echo", true}}}));
}

void StandInServer::Reset(bool clear_received) { Post("reset", {{"received", clear_received}}); }

namespace {
// Adds the key only for a named socket; a body without "sid" is the form used to address all
// clients.
nlohmann::ordered_json WithSid(nlohmann::ordered_json body, const std::string& sid) {
  if (!sid.empty()) body["sid"] = sid;
  return body;
}
}  // namespace

void StandInServer::Push(const std::string& event, const nlohmann::ordered_json& data, const std::string& sid) {
  Post("push", WithSid({{"event", event}, {"data", data}}, sid));
}

void StandInServer::PushRaw(const std::string& frame, const std::string& sid) {
  Post("push", WithSid({{"raw", frame}}, sid));
}

void StandInServer::PushBinary(std::size_t bytes, const std::string& sid) {
  Post("push", WithSid({{"binary", bytes}}, sid));
}

void StandInServer::Disconnect(const std::string& mode, const std::string& sid) {
  Post("disconnect", WithSid({{"mode", mode}}, sid));
}

std::vector<ReceivedEvent> StandInServer::Received(int since) {
  auto answer = Get("received?since=" + std::to_string(since));
  std::vector<ReceivedEvent> events;
  // Missing fields fall back to defaults instead of throwing, and a missing "data" becomes null.
  for (const auto& entry : answer.value("events", nlohmann::ordered_json::array())) {
    ReceivedEvent event;
    event.seq = entry.value("seq", 0);
    event.sid = entry.value("sid", std::string());
    event.event = entry.value("event", std::string());
    event.data = entry.contains("data") ? entry["data"] : nlohmann::ordered_json();
    events.push_back(std::move(event));
  }
  return events;
}

std::vector<Violation> StandInServer::Violations() {
  std::vector<Violation> all = kept_violations_;
  // A stopped server still answers with the kept entries, where Get() would throw.
  if (options_.catalogue.empty() || pid_ <= 0) return all;
  for (const auto& entry : Get("violations").value("violations", nlohmann::ordered_json::array())) {
    Violation violation;
    violation.seq = entry.value("seq", 0);
    violation.event = entry.value("event", std::string());
    for (const auto& problem : entry.value("problems", nlohmann::ordered_json::array()))
      violation.problems.push_back(problem.is_string() ? problem.get<std::string>() : problem.dump());
    violation.data = entry.contains("data") ? entry["data"] : nlohmann::ordered_json();
    all.push_back(std::move(violation));
  }
  return all;
}

void StandInServer::ClearViolations() {
  // Both places are cleared, because Violations() joins them and entries left in either would come
  // back.
  kept_violations_.clear();
  if (!options_.catalogue.empty() && pid_ > 0) Post("violations/clear");
}

std::vector<std::string> StandInServer::StaticRequests() {
  std::vector<std::string> paths;
  for (const auto& entry : Get("static").value("requests", nlohmann::ordered_json::array()))
    paths.push_back(entry.value("path", std::string()));
  return paths;
}

nlohmann::ordered_json StandInServer::Clients() {
  return Get("status").value("clients", nlohmann::ordered_json::array());
}

std::vector<ReceivedEvent> StandInServer::WaitForReceived(const std::string& event, std::size_t count,
                                                          std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (true) {
    std::vector<ReceivedEvent> matching;
    // Each poll reads the log from the start, so events that arrived before this call count too.
    // On a timeout the result is simply shorter than `count`; the caller has to check its size.
    for (auto& received : Received()) {
      if (received.event == event) matching.push_back(std::move(received));
    }
    if (matching.size() >= count || Clock::now() >= deadline) return matching;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so the string holds the real folder name
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

TestCertificate MakeSelfSignedCertificate(const std::string& dir, const std::string& name,
                                          const std::string& subject_alt_names) {
  TestCertificate certificate{dir + "/" + name + ".crt", dir + "/" + name + ".key"};
  int status =
      RunCommand({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-days", "2", "-subj", "/CN=" + name, "-addext", "subjectAltName=" + subject_alt_names, "-keyout",
                  certificate.key_file, "-out", certificate.cert_file});
  if (status != 0) throw std::runtime_error("openssl could not make a test certificate");
  return certificate;
}

TestCertificate MakeSignedCertificate(const std::string& dir, const std::string& name,
                                      const std::string& subject_alt_names, const TestCertificate& issuer, int days) {
  TestCertificate certificate{dir + "/" + name + ".crt", dir + "/" + name + ".key"};
  const std::string request = dir + "/" + name + ".csr";
  const std::string extensions = dir + "/" + name + ".ext";
  // The names go in at the signing step through this file, because x509 -req does not by default
  // carry extensions over from the request.
  std::ofstream(extensions) << "subjectAltName=" << subject_alt_names << "\n";
  int status = RunCommand({"openssl", "req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-subj", "/CN=" + name, "-keyout", certificate.key_file, "-out", request});
  // Signing needs the request file from the first step. A failure of either command ends up in the
  // same status check.
  if (status == 0) {
    // x509 -req (unlike req -x509) takes a negative validity: an expired certificate.
    status = RunCommand({"openssl", "x509", "-req", "-in", request, "-CA", issuer.cert_file, "-CAkey", issuer.key_file,
                         "-CAcreateserial", "-days", std::to_string(days), "-extfile", extensions, "-out",
                         certificate.cert_file});
  }
  if (status != 0) throw std::runtime_error("openssl could not make a signed test certificate");
  return certificate;
}

}  // namespace cbtest
