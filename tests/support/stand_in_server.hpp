#pragma once
// Starts the stand-in game server (node server/main.js) as a child process on
// a free loopback port, talks to its control channel and stops it again.
//
//   cbtest::StandInServer server;                 // default scenario, plain http
//   server.Reply("login2", "login2", {{"status", 1}});
//   ... connect a client to server.Url() ...
//   auto events = server.Received();              // what the client sent, in order
//
// A server made with StrictOptions() checks every request against the
// client's request catalogue (event name, keys, key order, JSON types); the
// violations are read with Violations(), and any left when the object goes
// fail the running test.
//
// JSON is nlohmann::ordered_json throughout, so key order survives both ways.
// Errors (node missing, server not starting, a control call refused) throw
// std::runtime_error with the reason.
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace cbtest {

struct StandInServerOptions {
  std::uint16_t port = 0;    // 0: a free port chosen by the server
  std::string scenario;      // empty: "default"; a name in server/scenarios or a path
  int ping_interval_ms = 0;  // 0: the server's default
  int ping_timeout_ms = 0;
  std::string tls_cert;  // both set: https/wss
  std::string tls_key;
  std::string static_dir;  // empty: server/static
  std::vector<std::string> extra_args;
  std::string stderr_file;  // set: the server's standard error (its log) goes to this file
  // The client's request catalogue (carbattle --dump-catalogue); empty: no check.
  std::string catalogue;
  std::chrono::milliseconds start_timeout{20000};
};

struct ReceivedEvent {
  int seq = 0;
  std::string sid;
  std::string event;
  nlohmann::ordered_json data;  // as the client wrote it (key order kept); null without argument
};

// `options` checking requests against the build's client catalogue.
StandInServerOptions StrictOptions(StandInServerOptions options = {});

// One request the server found off the catalogue.
struct Violation {
  int seq = 0;
  std::string event;
  std::vector<std::string> problems;
  nlohmann::ordered_json data;
  std::string Describe() const;
};

class StandInServer {
 public:
  explicit StandInServer(StandInServerOptions options = {});
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" (https with TLS): the address for clients.
  std::string Url() const;
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }  // the node process (benchmarks read its CPU time)

  // Kills the process (it gets no chance to say goodbye to its clients); the
  // violations it found are kept.
  void Stop();
  // Starts it again on the same port; Stop() first when running.
  void Restart();

  // Raw control calls: path below /control/, e.g. "status".
  // Answers keep the server's key order.
  nlohmann::ordered_json Get(const std::string& path);
  nlohmann::ordered_json Post(const std::string& path,
                              const nlohmann::ordered_json& body = nlohmann::ordered_json::object());

  // Answer request `on` with `event`(data): always, or once (queued, before the fixed rule).
  void Reply(const std::string& on, const std::string& event, const nlohmann::ordered_json& data, bool once = false);
  // Several replies, each {"event":..., "data":...} or {"event":..., "echo": true}; [] answers nothing.
  void Replies(const std::string& on, const nlohmann::ordered_json& replies, bool once = false);
  // Answer `on` with `event` carrying the request's own payload.
  void Echo(const std::string& on, const std::string& event);
  // Drops every rule; also the received log when asked.
  void Reset(bool clear_received = true);

  // To every connected client (or one socket id).
  void Push(const std::string& event, const nlohmann::ordered_json& data, const std::string& sid = {});
  void PushRaw(const std::string& frame, const std::string& sid = {});
  void PushBinary(std::size_t bytes, const std::string& sid = {});
  // "deliberate" (Socket.IO disconnect), "close" (WebSocket close), "kill"
  // (TCP dropped), "silence" (server stops writing: no more pings).
  void Disconnect(const std::string& mode = "deliberate", const std::string& sid = {});

  std::vector<ReceivedEvent> Received(int since = 0);
  // The requests found off the catalogue so far (also by earlier processes of
  // this object, before a Stop), in arrival order; ClearViolations forgets them.
  std::vector<Violation> Violations();
  void ClearViolations();

  // The paths below /static/ that were requested, in order.
  std::vector<std::string> StaticRequests();

  // Socket ids and handshake queries of the connected clients.
  nlohmann::ordered_json Clients();

  // Polls Received() until `count` events of that name have arrived or the
  // timeout passes; returns what arrived.
  std::vector<ReceivedEvent> WaitForReceived(const std::string& event, std::size_t count = 1,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(10));

 private:
  void Start();
  void KeepViolations();
  nlohmann::ordered_json Call(const std::string& method, const std::string& path, const std::string& body);

  StandInServerOptions options_;
  std::uint16_t port_ = 0;
  pid_t pid_ = -1;
  int stdout_fd_ = -1;
  std::vector<Violation> kept_violations_;  // from processes already stopped
};

// A throw-away folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix);

struct TestCertificate {
  std::string cert_file;  // PEM, self-signed: also the CA file that trusts it
  std::string key_file;
};
// A self-signed certificate for the given names (subjectAltName entries such
// as "IP:127.0.0.1,DNS:localhost"), made with the openssl command line.
TestCertificate MakeSelfSignedCertificate(const std::string& dir, const std::string& name,
                                          const std::string& subject_alt_names);
// A certificate for the given names signed by `issuer` (a self-signed one
// above serves as a throw-away CA), valid for `days` (negative: expired).
TestCertificate MakeSignedCertificate(const std::string& dir, const std::string& name,
                                      const std::string& subject_alt_names, const TestCertificate& issuer,
                                      int days = 2);

}  // namespace cbtest
