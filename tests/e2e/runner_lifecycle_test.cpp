// The client runner as a process: its stand-in servers end with it however
// it ends, SIGTERM winds it down cleanly, files it cannot read stop it or are
// reported in its event log, and "--pref" values reach the game as the kind
// it reads.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/stand_in_server.hpp"
#include "tests/support/tied_child.hpp"

namespace runner_lifecycle_test {

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
constexpr const char* kDeviceId = "lifecycle-device-7";

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// True while something accepts connections on the loopback port.
bool Listening(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool open = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return open;
}

// Gone, or a zombie waiting for its new parent.
bool Ended(pid_t pid) {
  const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
  if (stat.empty()) return true;
  const auto close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z';
}

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
  for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

// The port of "http://127.0.0.1:PORT" or "ws://127.0.0.1:PORT".
int PortOf(const std::string& url) {
  const auto colon = url.rfind(':');
  return colon == std::string::npos ? 0 : std::atoi(url.c_str() + colon + 1);
}

// One runner process with its own data folder, event log and output files.
class Runner {
 public:
  // `tutorialDone` false runs as on a fresh data folder, the tutorial ahead.
  explicit Runner(const std::string& folder, bool tutorialDone = true) : data_(folder), tutorialDone_(tutorialDone) {}
  ~Runner() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void Start(const std::vector<std::string>& extra) {
    // The tutorial is done: the menu fills at once.
    std::vector<std::string> args = {CB_CARBATTLE, "--data", data_, "--log", LogPath(), "--device-id", kDeviceId};
    if (tutorialDone_) args.insert(args.end(), {"--pref", "FinishTut=1"});
    args.insert(args.end(), extra.begin(), extra.end());
    cbtest::ChildIo io;
    io.out = cbtest::OutputFile(data_ + "/stdout.txt");
    io.err = cbtest::OutputFile(data_ + "/stderr.txt");
    pid_ = cbtest::SpawnTied(args, io);
    close(io.out);
    close(io.err);
    ASSERT_GT(pid_, 0);
  }
  // Runs to the end; the exit code (-1 when it ended by a signal).
  int Run(const std::vector<std::string>& extra) {
    Start(extra);
    return Wait();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string LogPath() const { return data_ + "/events.jsonl"; }
  std::string Stderr() const { return ReadText(data_ + "/stderr.txt"); }
  pid_t pid() const { return pid_; }
  // The event log's entries; `complete` is false when a line is not JSON.
  std::vector<Json> Log(bool* complete = nullptr) const {
    std::vector<Json> entries;
    std::ifstream in(LogPath());
    bool whole = true;
    for (std::string line; std::getline(in, line);) {
      Json entry = Json::parse(line, nullptr, false);
      whole = whole && !entry.is_discarded();
      if (!entry.is_discarded()) entries.push_back(std::move(entry));
    }
    if (complete) *complete = whole;
    return entries;
  }
  std::vector<Json> OfType(const std::string& type) const {
    std::vector<Json> out;
    for (auto& e : Log())
      if (e.value("type", "") == type) out.push_back(e);
    return out;
  }
  bool WaitForEntry(const std::string& type, std::chrono::seconds limit) const {
    return WaitFor([&] { return !OfType(type).empty(); }, limit);
  }
  // The ports of the stand-in servers it started.
  std::vector<int> StandInPorts() const {
    std::vector<int> ports;
    for (const auto& e : OfType("stand_in"))
      for (const char* key : {"server", "room"})
        if (e.contains(key)) ports.push_back(PortOf(e[key].get<std::string>()));
    return ports;
  }
  // Its child processes (the stand-in servers).
  std::vector<pid_t> Children() const {
    std::vector<pid_t> children;
    std::istringstream list(ReadText("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children"));
    for (pid_t child; list >> child;) children.push_back(child);
    return children;
  }

 private:
  std::string data_;
  bool tutorialDone_ = true;
  pid_t pid_ = -1;
};

class RunnerLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { folder = cbtest::MakeTempDir("cb-e2e-lifecycle"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = folder + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  std::string folder;
};

// Started with its own stand-in servers and signed in, then ended by `signal`.
struct Ending {
  int signal;
  const char* name;
};

TEST_F(RunnerLifecycle, StandInServersEndWithTheRunnerHoweverItEnds) {
  for (const Ending ending : {Ending{SIGKILL, "SIGKILL"}, Ending{SIGTERM, "SIGTERM"}, Ending{SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(ending.name);
    const std::string data = folder + "/" + ending.name;
    std::filesystem::create_directories(data);
    Runner runner(data);
    runner.Start({"--timeout", "90"});
    ASSERT_TRUE(runner.WaitForEntry("signed_in", std::chrono::seconds(60))) << runner.Stderr();
    const std::vector<int> ports = runner.StandInPorts();
    const std::vector<pid_t> children = runner.Children();
    ASSERT_FALSE(ports.empty());
    ASSERT_EQ(children.size(), ports.size()) << "one child process per stand-in server";
    for (int port : ports) EXPECT_TRUE(Listening(port)) << port;

    kill(runner.pid(), ending.signal);
    const int code = runner.Wait();
    for (int port : ports)
      EXPECT_TRUE(WaitFor([port] { return !Listening(port); }, std::chrono::seconds(10))) << "still listening " << port;
    for (pid_t child : children) {
      EXPECT_TRUE(WaitFor([child] { return Ended(child); }, std::chrono::seconds(10))) << "still running " << child;
      if (!Ended(child)) kill(child, SIGKILL);  // leave no stray server behind a failure
    }
    if (ending.signal == SIGKILL) continue;

    // Asked to stop: the documented code, a complete log ending in its exit
    // line, and the preferences on disk.
    EXPECT_EQ(code, 4) << runner.Stderr();
    bool complete = false;
    const std::vector<Json> log = runner.Log(&complete);
    EXPECT_TRUE(complete);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().value("type", ""), "exit") << log.back().dump();
    EXPECT_EQ(log.back().value("reason", ""), "signal");
    EXPECT_EQ(log.back().value("signal", ""), ending.name);
    EXPECT_TRUE(log.back().value("prefsSaved", false));
    const Json prefs = Json::parse(ReadText(data + "/prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << ReadText(data + "/prefs.json");
    EXPECT_EQ(prefs["s"].value("KV_userlogintype", ""), "0") << "the login kind the signed-in run stored";
  }
}

TEST_F(RunnerLifecycle, AnUnreadableSettingsFileStopsTheRunNamingTheFile) {
  cbtest::StandInServer server;
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"deep", std::string(100000, '[') + std::string(100000, ']'), "deeper than 64 levels"},
      {"deep inside", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "deeper than 64 levels"},
      {"no object", "[1,2]", "is not a JSON object"},
      {"no json", "{\"a\":", "is not valid JSON"},
      {"huge number", "{\"a\":1,\"room.url\":" + std::string(5000, '7') + "}",
       "holds a number out of range (the value of \"room.url\")"},
      // A known key of the wrong kind or beyond its range is named.
      {"app id a number", R"({"room_app_id":5})", "setting \"room_app_id\" must be text, not an integer"},
      {"cipher key a number", R"({"purchase_file_key":5})", "setting \"purchase_file_key\" must be text"},
      {"negative byte limit", R"({"web.textMaxBytes":-1})", "setting \"web.textMaxBytes\" must be at least 1, not -1"},
      {"byte limit a fraction", R"({"web.fileMaxBytes":1.5})", "\"web.fileMaxBytes\" must be an integer, not a number"},
      {"scramble key too big", R"({"offer_rules_key":1024})", "\"offer_rules_key\" must be from 1 to 1023, not 1024"},
      {"flag as text", R"({"kits.ads.available":"yes"})", "\"kits.ads.available\" must be true or false, not text"},
      {"wait as an object", R"({"net.deviceIdWaitSeconds":{}})", "must be a number, not a list, an object or null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = Write("settings.json", c.text);
    Runner runner(folder);
    EXPECT_EQ(runner.Run({"--server", server.Url(), "--settings", file, "--timeout", "30"}), 1);
    EXPECT_NE(runner.Stderr().find(file), std::string::npos) << runner.Stderr();
    EXPECT_NE(runner.Stderr().find(c.reason), std::string::npos) << runner.Stderr();
    const std::vector<Json> errors = runner.OfType("error");
    ASSERT_EQ(errors.size(), 1u);
    const std::string text = errors[0].value("text", "");
    EXPECT_NE(text.find(file), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
  EXPECT_TRUE(server.Received().empty()) << "nothing is sent without settings";
}

TEST_F(RunnerLifecycle, ADamagedPreferencesFileIsReportedInTheEventLogAndTheRunGoesOn) {
  cbtest::StandInServer server;
  const std::string prefs = folder + "/prefs.json";
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string tooBig = R"({"i":{"KV_big":4294967296,"KV_small":-2147483649,"KV_ok":5},"s":{"KV_t":"x"}})";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> errors;  // a fragment of each error, in order
    std::vector<std::string> kept;    // integer keys that load
  };
  const Case cases[] = {
      {"nested too deep", deep, {"preferences file " + prefs + " nests arrays and objects deeper than 64 levels"}, {}},
      {"integers beyond the range",
       tooBig,
       {"\"KV_big\" in " + prefs + " holds 4294967296", "\"KV_small\" in " + prefs + " holds -2147483649"},
       {"KV_ok"}},
      {"a number beyond any range",
       R"({"i":{"KV_big":)" + std::string(5000, '9') + R"(,"KV_ok":5}})",
       {"\"KV_big\" in " + prefs + " holds a number out of range; refused"},
       {"KV_ok"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(prefs + ".damaged.1");
    Write("prefs.json", c.text);
    Runner runner(folder);
    ASSERT_EQ(runner.Run({"--server", server.Url(), "--exit-on-scene", "Menu", "--timeout", "60"}), 0)
        << runner.Stderr();
    std::vector<std::string> errors;
    for (const auto& e : runner.OfType("error")) errors.push_back(e.value("text", ""));
    ASSERT_EQ(errors.size(), c.errors.size()) << Json(errors).dump();
    for (std::size_t i = 0; i < errors.size(); ++i)
      EXPECT_NE(errors[i].find(c.errors[i]), std::string::npos) << errors[i];
    const Json saved = Json::parse(ReadText(prefs), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    for (const auto& key : c.kept) EXPECT_TRUE(saved["i"].contains(key)) << key;
    EXPECT_FALSE(saved["i"].contains("KV_big")) << "refused, never wrapped";
  }
}

// The main job's stop on a fresh data folder: the menu is reached where the
// tutorial begins (its start button takes the home's place), not waited for
// until the timeout.
TEST_F(RunnerLifecycle, AFreshDataFolderStopsAtTheMenuWhereTheTutorialBegins) {
  cbtest::StandInServer server;
  Runner runner(folder, /*tutorialDone=*/false);
  ASSERT_EQ(runner.Run({"--server", server.Url(), "--exit-on-scene", "Menu", "--timeout", "60"}), 0) << runner.Stderr();
  const std::vector<Json> log = runner.Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().value("type", ""), "exit");
  EXPECT_EQ(log.back().value("reason", ""), "scene") << log.back().dump();
  // A game server of its own is no reason to go without a room service.
  const std::vector<Json> standIns = runner.OfType("stand_in");
  ASSERT_EQ(standIns.size(), 1u);
  EXPECT_TRUE(standIns[0].contains("room")) << standIns[0].dump();
  bool began = false;
  for (const auto& e : runner.OfType("analytics")) began = began || e.value("name", "") == "tutorial_begin";
  EXPECT_TRUE(began) << "the run stopped before the tutorial began";
}

// "--pref" stores each value as the kind the game reads it with; the login
// kind is text in the game, so "1" asks for the sign-in kit's account.
TEST_F(RunnerLifecycle, PrefValuesReachTheGameAsTheKindItReads) {
  cbtest::StandInServer server;
  Runner runner(folder);
  ASSERT_EQ(runner.Run({"--server", server.Url(), "--exit-on-scene", "Menu", "--timeout", "60", "--pref",
                        "KV_userlogintype=1", "--pref", "KV_gamenotification=0", "--pref", "KV_gamemusic=0.5", "--pref",
                        "KV_indexGarageFilter=12abc", "--pref", "KV_gamesound=1"}),
            0)
      << runner.Stderr();

  const auto logins = server.WaitForReceived("login2");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].data["connectType"], 1);
  EXPECT_EQ(logins[0].data["googleId"], "oauth-user-1") << logins[0].data.dump();

  const Json saved = Json::parse(ReadText(folder + "/prefs.json"), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["i"].value("KV_gamenotification", -1), 0);
  EXPECT_EQ(saved["f"].value("KV_gamemusic", 0.0), 0.5);
  EXPECT_EQ(saved["f"].value("KV_gamesound", 0.0), 1.0) << "a whole number for a number key is a float";
  EXPECT_EQ(saved["s"].value("KV_indexGarageFilter", ""), "12abc");
  EXPECT_EQ(saved["s"].value("KV_userlogintype", ""), "1");
  EXPECT_TRUE(runner.OfType("error").empty()) << ReadText(runner.LogPath());

  // The device id travels, but no log line shows it.
  EXPECT_EQ(logins[0].data["deviceId"], kDeviceId);
  EXPECT_EQ(ReadText(runner.LogPath()).find(kDeviceId), std::string::npos);
}

// A "--pref" the game could not read as given is a usage error: exit 2
// before anything starts, the message naming the key and the kind it takes,
// and nothing stored.
TEST_F(RunnerLifecycle, APrefOfTheWrongKindOrAnUnknownKeyIsRefused) {
  const struct {
    const char* name;
    std::string pref;
    std::string message;
  } cases[] = {
      {"a word for a number", "KV_gamemusic=loud", "--pref KV_gamemusic=loud: KV_gamemusic takes a number; refused"},
      {"a fraction for an integer", "KV_gamenotification=1.5",
       "--pref KV_gamenotification=1.5: KV_gamenotification takes an integer; refused"},
      {"an integer out of range", "KV_indexlanguage=99999999999",
       "--pref KV_indexlanguage=99999999999: the integer does not fit a 32-bit integer: KV_indexlanguage takes an "
       "integer; refused"},
      {"a number out of range", "KV_gamesound=1e39",
       "--pref KV_gamesound=1e39: the number does not fit a float: KV_gamesound takes a number; refused"},
      {"an empty number", "KV_gamesound=", "--pref KV_gamesound=: KV_gamesound takes a number; refused"},
      {"an unknown key", "KV_nosuchkey=1",
       "--pref KV_nosuchkey=1: the game reads no preference \"KV_nosuchkey\"; refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder + "/prefs.json");
    Runner runner(folder);
    EXPECT_EQ(runner.Run({"--server", "http://127.0.0.1:9", "--timeout", "5", "--pref", c.pref}), 2);
    EXPECT_NE(runner.Stderr().find(c.message), std::string::npos) << runner.Stderr();
    EXPECT_FALSE(std::filesystem::exists(folder + "/prefs.json")) << ReadText(folder + "/prefs.json");
  }
}

// A port nothing listens on: every failed connection is counted under its
// reason in the event log, and the run that times out names the last one on
// stderr.
TEST_F(RunnerLifecycle, AClosedServerPortIsLoggedWithItsReasonAndNamedOnStderr) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  close(fd);  // bound once, never listening: connections to it are refused
  const std::string port = std::to_string(ntohs(address.sin_port));

  Runner runner(folder);
  ASSERT_EQ(runner.Run({"--server", "http://127.0.0.1:" + port, "--timeout", "3"}), 3) << runner.Stderr();
  const std::string reason = "connect: Connection refused (127.0.0.1:" + port + ")";
  const std::vector<Json> failures = runner.OfType("connection_failed");
  ASSERT_GE(failures.size(), 2u) << ReadText(runner.LogPath());
  for (const Json& failure : failures) EXPECT_EQ(failure.value("reason", ""), reason) << failure.dump();
  EXPECT_EQ(failures.front().value("count", 0), 1);
  const long long count = failures.back().value("count", 0);
  EXPECT_GE(count, 2) << "the backoff retries within the 3 s";
  for (const Json& warning : runner.OfType("warning"))
    EXPECT_EQ(warning.value("text", "").find("Connection refused"), std::string::npos) << "counted, not warned";
  EXPECT_EQ(runner.Log().back().value("type", ""), "exit");
  EXPECT_NE(runner.Stderr().find("last failed connection to the game server: " + reason + ", " + std::to_string(count) +
                                 " times"),
            std::string::npos)
      << runner.Stderr();
}

// A data folder that cannot be made or written ends the run at once (exit
// 1, the reason on stderr and in the event log kept elsewhere).
TEST_F(RunnerLifecycle, AnUnusableDataFolderEndsTheRunAtOnce) {
  const std::string file = Write("not-a-folder", "x");
  for (const std::string& bad : {std::string("/proc/cb-no-such-folder"), file + "/data"}) {
    SCOPED_TRACE(bad);
    const std::string log = folder + "/elsewhere.jsonl";
    std::filesystem::remove(log);
    const int exitCode = cbtest::RunTied(
        {CB_CARBATTLE, "--data", bad, "--log", log, "--server", "http://127.0.0.1:9", "--timeout", "30"},
        folder + "/err.txt");
    EXPECT_EQ(exitCode, 1) << "1: refused at once; 3 would be the timeout";
    EXPECT_NE(ReadText(folder + "/err.txt").find("the data folder " + bad), std::string::npos)
        << ReadText(folder + "/err.txt");
    EXPECT_NE(ReadText(log).find("\"exit\""), std::string::npos) << ReadText(log);
  }
}

// A run that times out says what it waited for, on stderr and in its "exit"
// entry; "exit" is the log's last line, and every line's frame is the one it
// happened in (never behind an earlier line's).
TEST_F(RunnerLifecycle, ATimeoutNamesWhatTheRunWaitedForInItsLastLine) {
  cbtest::StandInServer server;
  struct Case {
    std::vector<std::string> args;
    std::string waitingFor;
  };
  const std::string script =
      Write("script.txt", "wait-scene Menu\n# the menu has no such object\nwait-object CanvasMenu/Nope\n");
  const Case cases[] = {
      {{"--script", script}, "script line 3: wait-object CanvasMenu/Nope"},
      {{"--exit-on-scene", "Nowhere"}, "scene \"Nowhere\" to settle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waitingFor);
    Runner runner(folder);
    std::vector<std::string> args = {"--server", server.Url(), "--timeout", "3"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(runner.Run(args), 3) << runner.Stderr();
    EXPECT_NE(runner.Stderr().find("waiting for " + c.waitingFor), std::string::npos) << runner.Stderr();
    const std::vector<Json> log = runner.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().value("type", ""), "exit");
    EXPECT_EQ(log.back().value("reason", ""), "timeout");
    EXPECT_EQ(log.back().value("waitingFor", ""), c.waitingFor);
    std::uint64_t frame = 0;
    for (const auto& entry : log) {
      EXPECT_GE(entry.value("frame", std::uint64_t{0}), frame) << entry.dump();
      frame = entry.value("frame", std::uint64_t{0});
    }
  }
}

// Each line carries the frame it happened in: in a fixed-frame run (1/60 s
// a frame) a script's waits put its next lines that many frames later, and
// the lines of one frame share its number.
TEST_F(RunnerLifecycle, EachLineCarriesTheFrameTheScriptsWaitsImply) {
  cbtest::StandInServer server;
  const std::string script = Write("frames.txt", "wait-scene Menu\nwait 1\nset-car 2\nwait 0.5\nset-car 3\nquit\n");
  Runner runner(folder);
  ASSERT_EQ(runner.Run({"--server", server.Url(), "--timeout", "60", "--script", script}), 0) << runner.Stderr();
  std::vector<std::uint64_t> frames;  // of the script lines, in order
  std::uint64_t menuFrame = 0;
  for (const Json& entry : runner.Log()) {
    if (entry.value("type", "") == "scene" && entry.value("name", "") == "Menu") menuFrame = entry["frame"];
    if (entry.value("type", "") == "script") frames.push_back(entry["frame"]);
  }
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_GT(menuFrame, 1u) << "the menu loads after the start-up scene's frames";
  EXPECT_EQ(frames[0], menuFrame) << "the scene wait ends in the frame the scene loaded";
  EXPECT_GE(frames[1] - frames[0], 60u) << "1 s";
  EXPECT_LE(frames[1] - frames[0], 61u);
  EXPECT_EQ(frames[2], frames[1]) << "a command that does not wait runs in the same frame";
  EXPECT_GE(frames[3] - frames[2], 30u) << "0.5 s";
  EXPECT_LE(frames[3] - frames[2], 31u);
  EXPECT_EQ(frames[5], frames[3]);
  EXPECT_GT(runner.Log().back().value("frame", std::uint64_t{0}), frames[5]) << "the exit comes after the last frame";
}

// A script step that fails ends the run at once (exit code 1, not the
// timeout's 3), naming its line and the reason on stderr and in the "exit"
// line; nothing after it runs.
TEST_F(RunnerLifecycle, AFailedScriptStepEndsTheRunAtOnceNamingItsLine) {
  cbtest::StandInServer server;
  struct Case {
    std::string script;
    std::string failed;
    std::string why;
  };
  const Case cases[] = {
      {"wait-scene Menu\npress CanvasMenu/Nope\nset-car 2\nquit\n", "script line 2: press CanvasMenu/Nope",
       "no active object at CanvasMenu/Nope"},
      {"wait-scene Menu\nwait-scene GamePlayIO 1\nset-car 2\nquit\n", "script line 2: wait-scene GamePlayIO 1",
       "the scene was still \"Menu\" after 1 s"},
      {"wait-scene Menu\n\nreport own-car\nset-car 2\n", "script line 3: report own-car",
       "nothing to report: the object of \"own-car\" is not in the scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failed);
    Runner runner(folder);
    ASSERT_EQ(runner.Run({"--server", server.Url(), "--timeout", "120", "--script", Write("failing.txt", c.script)}), 1)
        << runner.Stderr();
    EXPECT_NE(runner.Stderr().find(c.failed + " failed: " + c.why), std::string::npos) << runner.Stderr();
    const std::vector<Json> log = runner.Log();
    ASSERT_FALSE(log.empty());
    const Json& exit = log.back();
    EXPECT_EQ(exit.value("type", ""), "exit");
    EXPECT_EQ(exit.value("reason", ""), "script_failed");
    EXPECT_EQ(exit.value("failed", ""), c.failed);
    EXPECT_EQ(exit.value("why", ""), c.why);
    std::vector<Json> steps;
    for (const Json& entry : log)
      if (entry.value("type", "") == "script") steps.push_back(entry);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().value("ok", true), false);
    EXPECT_EQ(steps.back().value("reason", ""), c.why);
    for (const Json& step : steps) EXPECT_NE(step.value("command", ""), "set-car") << "ran after the failed step";
  }
}

// A stored login kind outside 0 to 4, from "--pref" or from the preferences
// file, is refused with a logged error and read as 0: the device login goes out.
TEST_F(RunnerLifecycle, AnUnknownStoredLoginKindIsRefusedAndTheDeviceLoginGoesOut) {
  cbtest::StandInServer server;
  struct Case {
    const char* name;
    std::vector<std::string> pref;  // "--pref" arguments
    std::string file;               // a preferences file's text
    const char* stored;
  };
  const Case cases[] = {
      {"seven", {"--pref", "KV_userlogintype=7"}, "", "7"},
      {"not a number", {"--pref", "KV_userlogintype=abc"}, "", "abc"},
      {"from the file", {}, R"({"s":{"KV_userlogintype":"9"}})", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = folder + "/" + c.stored;
    std::filesystem::create_directories(data);
    if (!c.file.empty()) std::ofstream(data + "/prefs.json") << c.file;
    server.Reset();
    Runner runner(data);
    std::vector<std::string> args = {"--server", server.Url(), "--exit-on-scene", "Menu", "--timeout", "60"};
    args.insert(args.end(), c.pref.begin(), c.pref.end());
    ASSERT_EQ(runner.Run(args), 0) << runner.Stderr();
    const auto logins = server.WaitForReceived("login2");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].data["connectType"], 0);
    const std::vector<Json> errors = runner.OfType("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].value("text", ""), std::string("LoginStart: the stored login kind \"") + c.stored +
                                               "\" is not one of 0 to 4; refused, read as 0 (the device login)");
  }
}

// Refused input reaches the event log by kind: a damaged bundle index and
// wrong-typed catalogue fields, and a flood of replies nested too deeply as
// two warnings, the second counting it.
TEST_F(RunnerLifecycle, RefusedInputReachesTheEventLogOncePerKindWithACount) {
  const std::string staticDir = folder + "/static";
  std::filesystem::create_directories(staticDir);
  std::filesystem::copy(std::filesystem::path(CB_SERVER_DIR) / "static" / "bundles",
                        std::filesystem::path(staticDir) / "bundles", std::filesystem::copy_options::recursive);
  std::ofstream(staticDir + "/car_profile.json")
      << R"({"version":1,"skill":[],"profile":[{"car_id":1,"hp":"lots"},5],"cars_classes":[]})";
  cbtest::StandInServerOptions options;
  options.static_dir = staticDir;
  cbtest::StandInServer server(options);
  const std::string data = folder + "/data";
  std::filesystem::create_directories(data + "/bundles");
  std::ofstream(data + "/bundles/index.json") << "{damaged";
  Runner runner(data);
  ASSERT_EQ(runner.Run({"--server", server.Url(), "--exit-on-scene", "Menu", "--timeout", "60"}), 0) << runner.Stderr();
  std::vector<std::string> warnings;
  for (const auto& e : runner.OfType("warning")) warnings.push_back(e.value("text", ""));
  for (const char* expected : {"Bundle cache index is unreadable; starting empty",
                               "car_profile.json: wrong type for \"profile.hp\" (1x), read as 0 or empty",
                               "car_profile.json: profile entry skipped: not an object (1x)"})
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), expected), 1) << expected << "\n" << Json(warnings).dump();

  // 25 answers nested too deeply: the first refusal, then the tenth with its count.
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  Json replies = Json::array();
  for (int n = 0; n < 25; ++n) replies.push_back({{"event", "asset"}, {"data", {{"status", Json::parse(deep)}}}});
  server.Replies("asset", replies);
  std::filesystem::create_directories(folder + "/flooded");
  Runner flooded(folder + "/flooded");
  EXPECT_EQ(flooded.Run({"--server", server.Url(), "--timeout", "3"}), 3) << flooded.Stderr();
  std::vector<Json> refusals;
  for (const auto& e : flooded.OfType("warning"))
    if (e.value("text", "").find("nested too deeply") != std::string::npos) refusals.push_back(e);
  ASSERT_EQ(refusals.size(), 2u) << Json(refusals).dump();
  const std::vector<Json>& errors = refusals;
  EXPECT_EQ(errors[0]["text"], errors[1]["text"]);
  EXPECT_FALSE(errors[0].contains("count"));
  EXPECT_EQ(errors[1].value("count", 0), 10);
}

// An asset list nested too deeply is reported as that, and nothing downloads.
TEST_F(RunnerLifecycle, ATooDeepAssetListIsLoggedAsNestedTooDeeply) {
  cbtest::StandInServer server;
  server.Reply(
      "asset", "asset",
      Json{{"status", 1},
           {"message", "Success"},
           {"timeServer", 0},
           {"forceUpdate", 0},
           {"assetVersion", "1.0.0"},
           {"assetList", "[{\"name\":\"modelbox\",\"url\":" + std::string(100, '[') + std::string(100, ']') + "}]"},
           {"maintenance", false},
           {"playGame", true}});
  Runner runner(folder);
  const std::string script = Write("script.txt", "wait 3\nquit\n");
  ASSERT_EQ(runner.Run({"--server", server.Url(), "--script", script, "--timeout", "30"}), 0) << runner.Stderr();
  const std::vector<Json> errors = runner.OfType("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].value("text", ""),
            "DownLoadAsset: the asset list nests arrays and objects deeper than 64 levels; refused");
  EXPECT_TRUE(runner.OfType("bundle").empty());
}

// A flood of large events answering the asset request: the run still ends
// within a second of its timeout, and the event log keeps each line short,
// saying where a long payload was cut.
TEST_F(RunnerLifecycle, AFloodOfLargeEventsNeitherOutlastsTheTimeoutNorFloodsTheLog) {
  cbtest::StandInServer server;
  constexpr std::size_t kPad = 100 * 1024;
  Json replies = Json::array();
  for (int n = 0; n < 140; ++n)
    replies.push_back({{"event", "pong_"}, {"data", {{"n", n}, {"pad", std::string(kPad, 'x')}}}});
  server.Replies("asset", replies);
  Runner runner(folder);
  EXPECT_EQ(runner.Run({"--server", server.Url(), "--timeout", "4"}), 3) << runner.Stderr();
  bool complete = false;
  const std::vector<Json> log = runner.Log(&complete);
  EXPECT_TRUE(complete);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().value("reason", ""), "timeout") << log.back().dump();
  EXPECT_LT(log.back().value("overrunMs", 1e9), 1000.0) << log.back().dump();
  int cut = 0;
  for (const Json& e : log) {
    if (e.value("type", "") != "received" || e.value("event", "") != "pong_") continue;
    ASSERT_TRUE(e.contains("cut")) << "a 100 KB payload is cut";
    EXPECT_EQ(e["cut"].value("at", 0u), 64u * 1024u);
    EXPECT_GT(e["cut"].value("of", 0u), kPad);
    EXPECT_EQ(e["data"].get<std::string>().rfind(R"({"n":)", 0), 0u) << "the payload's start, as text";
    ++cut;
  }
  EXPECT_GT(cut, 0) << "some of the flood was handled before the timeout";
  std::ifstream in(runner.LogPath());
  for (std::string line; std::getline(in, line);) EXPECT_LT(line.size(), 65u * 1024u);
}

}  // namespace

}  // namespace runner_lifecycle_test
