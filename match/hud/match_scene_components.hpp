#pragma once
// Small components of the match scenes that act only on their own frame
// callbacks: the score board's Tab toggle, an object facing the main camera,
// the hand-over of a team map's flag cages and particles to the flag, and a
// score list over the simple score store.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

namespace eng {
class Renderer;
class ParticleSystem;
}  // namespace eng

// Shows and hides the score board each time the Tab key goes down.
class WindowManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> scoreBoard;
  void Update() override;
};

// Keeps its object's forward axis pointing at the main camera.
class Billboard : public eng::Component {
 public:
  void Update() override;
};

// A team map's flag cages and flag particles, handed to the flag on the
// first frame of a team battle.
class InstanceParticleMap : public eng::Component {
 public:
  eng::Ref<eng::Renderer> renCage1, renCage2, renCage3;
  std::vector<eng::Ref<eng::ParticleSystem>> parFlags;
  void Start() override;
};

// A simple store of named scores per user name; every change moves its
// change counter.
class ScoreManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ScoreManager>> _scoreManager;

  void Awake() override { _scoreManager = this; }
  void OnDestroy() override {
    if (_scoreManager.get() == this) _scoreManager = nullptr;
  }

  std::int32_t GetChangeCounter() const { return changeCounter; }
  // Every user name, highest score of that type first (names in order on a tie).
  std::vector<std::string> GetPlayerNames(const std::string& sortingScoreType) const;
  // 0 when the name or the type is missing.
  int GetScore(const std::string& username, const std::string& scoreType) const;
  void SetScore(const std::string& username, const std::string& scoreType, int value);
  void ChangeScore(const std::string& username, const std::string& scoreType, int amount);

 private:
  std::map<std::string, std::map<std::string, int>> scores;
  std::int32_t changeCounter = 0;
};

// A score board list (user name, kills, deaths, assists) over the score
// store, rebuilt from scratch whenever the store's change counter moves.
class PlayerScoreList : public eng::Component {
 public:
  static constexpr const char* kNoStore = "You forgot to add the score manager component to a game object!";
  eng::Template playerScoreEntryPrefab;

  void Start() override;
  void Update() override;

 private:
  eng::Ref<ScoreManager> scoreManager;
  std::int32_t lastChangeCounter = 0;
};
