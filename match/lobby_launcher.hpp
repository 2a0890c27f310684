#pragma once
// What the mode choice, the team lobby and the invitation list ask of the
// launcher: open a team room (a new one, or one joined by its region), take
// an accepted invitation, watch for the battle's start and stop watching, and
// whether a team battle was entered from this menu visit. The match's
// composition registers the launcher's implementation; `Current()` is null
// while no launcher is up in the world.
#include <string>

#include "common/view_link.hpp"

class LobbyLauncher : public ViewLink<LobbyLauncher> {
 public:
  virtual ~LobbyLauncher() = default;
  virtual bool Up() const { return false; }

  virtual void ChooseModeTeam(const std::string& /*regionCode*/) {}
  virtual void InviteAccepted(int /*roomID*/, const std::string& /*regionCode*/) {}
  // Back to the menu unless the match starts within `timeWait` seconds.
  virtual void WaitStartingGame(float /*timeWait*/) {}
  virtual void DestroyWaitRoutine() {}
  virtual bool IsJoinedBattle() const { return false; }
};
