#include "match/match_room_links.hpp"

#include <cstddef>
#include <optional>
#include <vector>

#include "match/hud/ui_play_game_manager.hpp"
#include "match/lobby/choose_play_mode.hpp"
#include "match/lobby/matches.hpp"
#include "match/match_hud_link.hpp"
#include "match/team_lobby_link.hpp"
#include "match/tutorial/tutorial.hpp"
#include "match/tutorial_link.hpp"

namespace {

// Each link finds its room's object in the current world through the handle
// the object binds, so a room that is not up drops the call.
class TutorialRoom final : public TutorialLink {
 public:
  void MainButtonPress() override {
    if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->MainButtonPress();
  }
};

// A picture of a car id from one of the HUD's lists (car id - 1).
std::optional<eng::ui::Sprite> Picture(const std::vector<eng::ui::Sprite>& list, int carID) {
  if (carID <= 0 || static_cast<std::size_t>(carID) > list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(carID - 1)];
}

class HudRoom final : public MatchHudLink {
 public:
  std::optional<eng::ui::Sprite> CardCarSprite(int carID) const override {
    const UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    return hud ? Picture(hud->listCardCar, carID) : std::nullopt;
  }
  std::optional<eng::ui::Sprite> ItemCarSprite(int carID) const override {
    const UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    return hud ? Picture(hud->listItemCar, carID) : std::nullopt;
  }
};

class LobbyRoom final : public TeamLobbyLink {
 public:
  std::optional<TeamRoomAsk> TeamRoomAsked() const override {
    const ChoosePlayMode* mode = ChoosePlayMode::instance.get();
    if (!mode) return std::nullopt;
    return TeamRoomAsk{mode->isCreateRoom, mode->isCreateRoom ? std::nullopt : mode->TypedRoomId()};
  }
  std::optional<std::vector<int>> SelectedCars() const override {
    const Matches* lobby = Matches::instance.get();
    if (!lobby) return std::nullopt;
    return lobby->listCarsSelected;
  }
  void EnableLobbyListPlayers(bool isEnable) override {
    if (Matches* lobby = Matches::instance.get()) lobby->EnableLobbyListPlayers(isEnable);
  }
  void ClearRoom() override {
    if (Matches* lobby = Matches::instance.get()) lobby->ClearRoom();
  }
};

}  // namespace

void RegisterMatchRoomLinks() {
  MatchHudLink::Provide<HudRoom>();
  TeamLobbyLink::Provide<LobbyRoom>();
  TutorialLink::Provide<TutorialRoom>();
}
