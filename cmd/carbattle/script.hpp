#pragma once
// Automation scripts: one command a line, run in order between frames; a
// command that waits holds the rest back. Blank lines and lines starting
// with "#" are skipped.
//
//   press PATH                 tap the centre of the active UI object at PATH
//   type PATH TEXT...          type TEXT into the input field at PATH (replacing its text)
//   drag PATH DX DY [FRAMES]   drag from the object's centre by (DX, DY) pixels (default 10 frames)
//   wait SECONDS               wait this much game time
//   wait-scene NAME [SECONDS]  wait until NAME is the active scene (at most SECONDS of game
//                              time: then it fails)
//   wait-object PATH           wait until an active object is found at PATH
//   wait-pressable PATH [SECONDS]  wait until a tap at PATH's centre would reach it (nothing
//                              covers it, its canvas takes taps: a stunned or silenced car's
//                              skill panel does not); at most SECONDS of game time: then it fails
//   call NAME [ARGS...]        call a named entry point of the game (table: script_calls.hpp)
//   report NAME                log the state of a named object under "state" (table:
//                              script_reports.hpp); fails when the object is absent
//   set-car N                  the car taken into the next match
//   quit                       end the run (exit code 0)
//
// PATH is a hierarchy path from a root object, e.g. "CanvasDownload/PopupReconnect/BtnReconnect".
//
// A command that fails (a press that does not reach its button, a call or
// report without its object, a scene wait past its limit) stops the script
// there: its event-log entry says "ok": false with the "reason", and the
// runner ends the run at once (exit code 1) naming the line.
//
// Ready-made scripts are in cmd/carbattle/scripts/; `--script NAME` finds one
// there by its file name when NAME is not a file:
//   demo_match.txt     a demo match with car 1, played until its clock sends the client back to the menu
//   car_weapons.txt    free-for-all rooms with each weapon car (Acher to Rocket), each
//                      casting every skill with a tap on the skill panel and reporting
//                      the cooldowns the casts start and its hits
//   free_for_all.txt   a free-for-all room, left after 30 seconds
//   combat_road.txt    a free-for-all room: shots at the nearest car, a death with the replay,
//                      a death with the paid revival
//   team_match.txt     a team match against bots to its end screens and back home
//   open_chest.txt     the home's chests: a ready one and one bought with gems opened and
//                      claimed, then a closed one's unlock started
//   friends_and_mail.txt  friends sorted, a request accepted, a search and a request sent;
//                      a player mail read, a system mail claimed and deleted
//   team_lobby.txt     a team room from the mode choice, a friend invited, his answering
//                      invitation accepted on the received list, and the way out home
//   tutorial.txt       the first-run tutorial from a fresh data folder, through its match to
//                      the menu's auto-battle hint and the skip that ends it (its README
//                      command runs it in real time)
//   shop_and_cars.txt  the shop (a daily car, a gem pack through the store, a chest) and the
//                      car list (sorts, car 12's upgrade, a skin change of car 1); run it
//                      with --scenario seasoned
//   package_offers.txt the package offers of home, shop and car list (with the rules kept
//                      by an earlier run and "--pref FinishTut=1"): a chest package bought
//                      and revealed, a combo bought with its reward popup, a card offer closed
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class World;
}

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  std::string rest;  // the text after the first argument (for "type")
};

class Script {
 public:
  // Parses the file; false with `error` naming the line when a command is unknown or malformed.
  bool Load(const std::string& path, std::string& error);
  bool Parse(const std::string& text, std::string& error);

  // Runs what can run now. `report` gets one event-log entry per finished or failed command.
  void Tick(eng::World& world, const std::function<void(nlohmann::ordered_json)>& report);
  bool finished() const { return next_ >= commands_.size(); }
  // The command that runs or waits now (or the one that failed); null once the script is done.
  const ScriptCommand* current() const { return finished() ? nullptr : &commands_[next_]; }
  bool quitRequested() const { return quit_; }
  // Why the current command failed; empty while none has. Nothing runs after it.
  const std::string& failure() const { return failure_; }

 private:
  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  double waitUntil_ = -1;
  bool quit_ = false;
  std::string failure_;
};

// "script line 12: press A/B", the command as its line reads.
std::string DescribeCommand(const ScriptCommand& command);
