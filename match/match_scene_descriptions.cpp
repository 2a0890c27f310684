// The descriptions of the small match scene components, the loading screen's
// picture pick and the in-game settings.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/describe.hpp"
#include "match/game_play_loading_manager.hpp"
#include "match/match_components.hpp"
#include "match/match_scene_components.hpp"
#include "match/ui_in_game.hpp"

namespace {
using Names = std::vector<std::string>;
// Builds the setter for one picture list. The member pointer is captured by value, so the returned
// lambda stays valid after this call, and one function serves both lists. Setting replaces the
// whole list with the sprites looked up from the names; nothing is appended.
auto Pictures(std::vector<eng::ui::Sprite> GamePlayLoadingManager::*field) {
  return [field](GamePlayLoadingManager& c, Names names) { c.*field = eng::ui::SpritesNamed(std::move(names)); };
}
}  // namespace

void RegisterMatchSceneComponents() {
  using L = GamePlayLoadingManager;
  // The two lists go through setters because the scene data gives picture names while the members
  // hold sprites. LoadingBG needs no such conversion and is bound directly.
  eng::scene::Describe<L>("GamePlayLoadingManager")
      .Setter<Names>("listIOSprites", Pictures(&L::listIOSprites))
      .Setter<Names>("listTeamSprites", Pictures(&L::listTeamSprites))
      .Field<&L::LoadingBG>();
  eng::scene::Describe<WindowManager>("WindowManager").Field<&WindowManager::scoreBoard>();
  // Described without fields: the scene can name this component but has no values to set on it
  // here.
  eng::scene::Describe<Billboard>("Billboard");
  eng::scene::Describe<InstanceParticleMap>("InstanceParticleMap")
      .Field<&InstanceParticleMap::renCage1>()
      .Field<&InstanceParticleMap::renCage2>()
      .Field<&InstanceParticleMap::renCage3>()
      .Field<&InstanceParticleMap::parFlags>();
  eng::scene::Describe<ScoreManager>("ScoreManager");
  eng::scene::Describe<PlayerScoreList>("PlayerScoreList").Field<&PlayerScoreList::playerScoreEntryPrefab>();
  eng::scene::Describe<UIInGame>("UIInGame")
      .Field<&UIInGame::panelSettingInGame>()
      .Field<&UIInGame::panelEndGameTeamMode>()
      .Field<&UIInGame::shawdowObj>()
      .Field<&UIInGame::txtBtnShadow>()
      .Method<&UIInGame::BtnSettingInGame>()
      .Method<&UIInGame::BtnContinueInGame>()
      .Method<&UIInGame::BtnShadow>()
      .Method<&UIInGame::ShowEndGameTeamMode>();
}
