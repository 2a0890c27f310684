#pragma once
// What the launcher asks of the lobby room: the team room the mode choice
// asks for (a new one, or the number typed on it), the team lobby's selected
// cars and list, and clearing the lobby's room when a battle does not start.
// The match's composition registers the lobby's implementation; with none
// registered there is no mode choice and no lobby.
#include <optional>
#include <vector>

#include "common/view_link.hpp"

class TeamLobbyLink : public ViewLink<TeamLobbyLink> {
 public:
  virtual ~TeamLobbyLink() = default;
  static TeamLobbyLink& Get() { return RegisteredOrEmpty(); }

  // The team room the mode choice asks for; none while it is not up.
  struct TeamRoomAsk {
    bool isCreateRoom = false;
    std::optional<int> typedRoomId;  // none when the typed text is no number
  };
  virtual std::optional<TeamRoomAsk> TeamRoomAsked() const { return std::nullopt; }

  // The team lobby's cars selected for the battle; none while it is not up.
  virtual std::optional<std::vector<int>> SelectedCars() const { return std::nullopt; }
  virtual void EnableLobbyListPlayers(bool /*isEnable*/) {}
  // Leaves (or, once in a battle, gives up) the team lobby's room.
  virtual void ClearRoom() {}
};
