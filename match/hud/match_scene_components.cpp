/*
 * Holds the frame callbacks of the match scenes' small components and the loading screen's picture
 * choice. Most of the components work alone; the score store and the score list are a pair, joined
 * by a change counter that the store raises on each write and the list compares every frame. The
 * list takes the store in Start and from then on rebuilds its rows only when the counter differs
 * from the one it last saw.
 */
#include "match/hud/match_scene_components.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "match/hud/game_play_loading_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/team_match_link.hpp"

namespace {
// A uniform pick over a picture list; nullopt for an empty list.
std::optional<int> Pick(eng::World& world, const std::vector<eng::ui::Sprite>& pictures) {
  // The upper bound counts as exclusive, so three pictures give an index from 0 to 2. An empty
  // list has no valid index and is answered before the draw.
  if (pictures.empty()) return std::nullopt;
  return world.random().Range(0, static_cast<int>(pictures.size()));
}
}  // namespace

void GamePlayLoadingManager::Start() {
  // The previous loader was kept across the scene change, so it has to be removed by hand. Its
  // OnDestroy clears `Instance` only while that still names itself, so the assignment below holds
  // whether the removal happens at once or later.
  if (GamePlayLoadingManager* previous = Instance.get(); previous && previous != this)
    world().Destroy(&previous->gameObject());
  Instance = this;
  // Only a root object is kept across scene changes; under a parent the loader lives as long as
  // the parent does.
  if (!gameObject().transform().parent()) world().DontDestroyOnLoad(&gameObject());
  eng::ui::Image* background = LoadingBG.get();
  // An empty list keeps the picture the scene set.
  switch (*Launcher::modeGame) {
    case ModeType::TEAM:
      if (const auto r = Pick(world(), listTeamSprites); r && background)
        background->SetSprite(listTeamSprites[static_cast<std::size_t>(*r)]);
      break;
    case ModeType::IO:
      if (const auto r = Pick(world(), listIOSprites)) {
        // Recorded even without a background image, since the match's overlay reads the index. The
        // team branch leaves it untouched.
        indexImage = *r;
        if (background) background->SetSprite(listIOSprites[static_cast<std::size_t>(*r)]);
      }
      break;
    default: break;
  }
}

void WindowManager::Update() {
  if (!eng::Input::Of(world()).GetKeyDown(eng::KeyCode::Tab)) return;
  if (eng::GameObject* board = scoreBoard.get()) board->SetActive(!board->activeSelf());
}

void Billboard::Update() {
  if (const eng::Camera* cam = eng::Camera::main(world())) transform().LookAt(cam->transform().position());
}

void InstanceParticleMap::Start() {
  const GameManager* manager = GameManager::Instance.get();
  TeamMatchLink& team = TeamMatchLink::Get();
  if (!manager || manager->modeGame != ModeType::TEAM || !team.FlagUp()) return;
  std::vector<eng::ParticleSystem*> particles;
  // Missing particle systems go in as null, so each entry keeps its position from the scene's
  // list.
  for (const auto& p : parFlags) particles.push_back(p.get());
  team.DataTransmission(renCage1.get(), renCage2.get(), renCage3.get(), particles);
}

std::vector<std::string> ScoreManager::GetPlayerNames(const std::string& sortingScoreType) const {
  std::vector<std::string> names;
  for (const auto& [name, _] : scores) names.push_back(name);
  // The map yields names in ascending order and the stable sort keeps that order on ties: ann 3,
  // bob 5, cid 3 becomes bob, ann, cid.
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return GetScore(a, sortingScoreType) > GetScore(b, sortingScoreType);
  });
  return names;
}

int ScoreManager::GetScore(const std::string& username, const std::string& scoreType) const {
  const auto user = scores.find(username);
  if (user == scores.end()) return 0;
  const auto score = user->second.find(scoreType);
  return score == user->second.end() ? 0 : score->second;
}

void ScoreManager::SetScore(const std::string& username, const std::string& scoreType, int value) {
  // Counts writes, not differences: storing the same value again also makes the list rebuild.
  ++changeCounter;
  scores[username][scoreType] = value;
}

void ScoreManager::ChangeScore(const std::string& username, const std::string& scoreType, int amount) {
  SetScore(username, scoreType, GetScore(username, scoreType) + amount);
}

void PlayerScoreList::Start() {
  scoreManager = ScoreManager::_scoreManager.get();
  // Starts from the store's present count, so the first rebuild waits for the next write.
  if (const ScoreManager* store = scoreManager.get()) lastChangeCounter = store->GetChangeCounter();
}

void PlayerScoreList::Update() {
  const ScoreManager* store = scoreManager.get();
  if (!store) {
    eng::Log::Error(kNoStore);
    return;
  }
  if (store->GetChangeCounter() == lastChangeCounter) return;
  lastChangeCounter = store->GetChangeCounter();
  eng::Transform& list = transform();
  while (list.childCount() > 0) {
    eng::GameObject& row = list.GetChild(0)->gameObject();
    // The loop ends on the child count, so the row is detached first; the count then falls even if
    // Destroy takes effect later.
    row.transform().SetParent(nullptr);
    world().Destroy(&row);
  }
  for (const std::string& name : store->GetPlayerNames("kills")) {
    eng::GameObject* row = world().Instantiate(playerScoreEntryPrefab, &list);
    // When the template yields no object the rebuild stops, and the next attempt comes with the
    // next change of the counter.
    if (!row) return;
    const std::pair<const char*, std::string> cells[] = {{"Username", name},
                                                         {"Kills", std::to_string(store->GetScore(name, "kills"))},
                                                         {"Deaths", std::to_string(store->GetScore(name, "deaths"))},
                                                         {"Assists", std::to_string(store->GetScore(name, "assists"))}};
    for (const auto& [child, value] : cells)
      if (eng::Transform* cell = row->transform().Find(child))
        if (auto* text = cell->gameObject().GetComponent<eng::ui::Text>()) text->SetText(value);
  }
}
