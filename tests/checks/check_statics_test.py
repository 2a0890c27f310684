#!/usr/bin/env python3
"""The mutable-static check against a planted tree: every line marked
`// V <name>` must be reported with that name, and nothing else."""
import os
import re
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "checks", "check_statics.py")

PLANTED = {
    "net/planted.hpp": r'''#pragma once
#include <string>
#define CB_FIELD_DECL_STATIC(type, name, ...) \
  static inline thread_local type name{__VA_ARGS__};
// static int inComment = 0;
/* static int inBlock = 0;
   thread_local int alsoInBlock; */
class Planted {
 public:
  static inline thread_local eng::Ref<Planted> instance;  // V instance
  static int counter;  // V counter
  static inline std::vector<int> items{1, 2};  // V items
  static const char* label;  // V label
  [[maybe_unused]] static int tagged;  // V tagged
  static int table[4];  // V table
  static std::map<std::string,  // V spread
                  int> spread;
  static const char* const kName;
  static constexpr int kLimit = 3;
  inline static constexpr std::string_view kView = "x";
  static const std::array<int, 2> kPair;
  static inline eng::PerWorld<std::string> uid;
  static inline eng::PerWorld<int> sttPlayer{0};
  static inline eng::PerWorld<eng::Ref<Planted>> handle;
  static Planted* Make(int n);
  static std::vector<std::string>
      Names(const std::string& prefix);
  static auto Fields() { return 1; }
  bool operator==(const Planted&) const = default;
  const char* text = "static int fake = 0; {";
  int Count() const {
    static int calls = 0;  // V calls
    return ++calls;
  }
 private:
  static bool ready;  // V ready
};

struct Rec {
  CB_RECORD(Rec,
    F(int, a),
    STATIC(std::map<int, int>, shared),  // V shared
    CONSTANT(int, kMax, 4))
};
''',
    "net/planted.cpp": r'''#include "planted.hpp"
namespace {
int hits = 0;  // V hits
std::map<std::string, int> cache;  // V cache
const std::string kGreeting = "hi";
constexpr int kSize = 4;
std::atomic<int> nextId{1};  // V nextId
int Twice(int v) { return 2 * v; }
std::string greeting("hello");  // V greeting
static std::vector<int> sizes(3, 0);  // V sizes
std::atomic<bool> started(false);  // V started
Clock clock(Clock::now() + offset);  // V clock
int Declared(int count, const char* name);
void Variadic(const char* format, ...);
std::string Named(std::string&& text) noexcept;
auto Tail(int v) -> int;
bool Write(const std::string& path, std::string* error = nullptr);
std::optional<int> Parse(std::string_view text, Fault* why = nullptr);
const char* const kRaw = R"(static int x = 1; {
  thread_local int y;
)";
const std::array<int, 3> kTable = {
    1, 2, 3};
}  // namespace

thread_local std::string t_deviceId;  // V t_deviceId
int Planted::counter = 0;  // V counter
const char* Planted::label = "x";  // V label
const char* const Planted::kName = "n";
Planted* Planted::Make(int n) { return nullptr; }
std::vector<std::string> Planted::Names(const std::string& prefix) {
  static std::string last;  // V last
  static const std::string kSuffix = "s";
  int local = 0;
  for (int i = 0; i < 3; ++i) local += i;
  auto fn = [] { return 1; };
  return {prefix + last + kSuffix};
}

namespace game::inner {
double ratio = 0.5;  // V ratio
enum class Kind { A, B = 2 };
using Alias = int;
extern int declared;
bool operator==(const Kind&, const Alias&) { return true; }
template <class T>
T Pick(T a) { return a; }
}  // namespace game::inner
''',
    "match/match_counter.hpp": r'''#pragma once
struct MatchCounter {
  static int matches;  // V matches
};
''',
    # The composition wiring is allowed by file and name, nowhere else.
    "common/view_link.hpp": r'''#pragma once
template <class Interface>
class ViewLink {
  static inline Interface* implementation_ = nullptr;
  static inline int registrations = 0;  // V registrations
};
''',
    "net/reactions.hpp": "struct R {\n  static inline std::vector<int> entries_;\n};\n",
    "menu/view_link_copy.hpp": "struct L {\n  static inline int* implementation_ = nullptr;  // V implementation_\n};\n",
    # Not a game folder: never scanned.
    "engine/free.cpp": "int hits = 0;\nstatic int more;\n",
}


def planted(only=None):
    expected = set()
    for path, text in PLANTED.items():
        if only and path.split("/")[0] not in only:
            continue
        for number, line in enumerate(text.split("\n"), 1):
            m = re.search(r"// V (\w+)", line)
            if m:
                expected.add(f"{path}:{number}: mutable static {m.group(1)}: make it eng::PerWorld or const")
    return expected


def run(root):
    done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


def compare(label, code, lines, expected):
    ok = True
    got = set(lines)
    if len(got) != len(lines):
        print(f"{label}: a line reported twice")
        ok = False
    if got != expected:
        for line in sorted(expected - got):
            print(f"{label}: missed   {line}")
        for line in sorted(got - expected):
            print(f"{label}: spurious {line}")
        ok = False
    if code != (1 if expected else 0):
        print(f"{label}: exit code {code}")
        ok = False
    return ok


def main():
    ok = True
    with tempfile.TemporaryDirectory() as root:
        for path, text in PLANTED.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        code, got = run(root)
        ok &= compare("default folders", code, got, planted())

        # The folder list, when present, decides what is scanned; a
        # file under two listed folders is reported once.
        os.makedirs(os.path.join(root, "scripts", "checks"))
        with open(os.path.join(root, "scripts", "checks", "layers.txt"), "w") as f:
            f.write("# game folders\nmatch\nmatch\n")
        code, got = run(root)
        ok &= compare("layers.txt", code, got, planted({"match"}))

        # The macro declaring per-world values makes STATIC entries fine.
        hpp = os.path.join(root, "match", "match_counter.hpp")
        with open(hpp, "w") as f:
            f.write("#define CB_FIELD_DECL_STATIC(type, name, ...) static inline eng::PerWorld<type> name{};\n"
                    "struct R { CB_RECORD(R, STATIC(int, fine)) };\n")
        code, got = run(root)
        ok &= compare("per-world macro", code, got, set())
    print("ok" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
