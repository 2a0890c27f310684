#pragma once
// The parts of a bot's car that the match reads: the life of its controller,
// its profile, its hit entry and its brain. The bot behaviour (the bots
// folder) derives from them; the match needs only what is declared here.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "data/records/match_records.hpp"
#include "engine/core/world.hpp"
#include "match/health_player.hpp"
#include "match/manager/bot_profile.hpp"
#include "match/tutorial_enemy_hits.hpp"

// What the match reads of a bot's controller (BotController derives from
// it); its presence marks a car as a bot.
class BotLife : public eng::Component {
 public:
  bool isDie = false;
};

// The hit entry every bot car carries; its presence marks a car as a bot.
// Hits are judged on the bot's owner by the combat layer.
class HealthBot : public HealthManager {
 public:
  using HealthManager::TakeDamage;
  void TakeDamage(Bullet* bullet, const std::string& tagEffect, bool isCrane, bool isPoison, bool isCrane3,
                  bool isFirst) override {
    CarCombatLink::Get().TakeDamage(*this, bullet, {tagEffect, isCrane, isPoison, isCrane3, isFirst});
  }
  using HealthManager::TakeDameTut;
  void TakeDameTut(Bullet* bullet, const std::string& tagEffect) override {
    TutorialEnemyHits::Get().CalculateDameTut(gameObject(), bullet, tagEffect);
  }
};

// The bot's profile: the record it plays, its IQ tier, its car's strength
// and the hide layers its team holds.
class ProfileBotController : public eng::Component {
 public:
  // A bot has at most five cars: the synchronized arrays have five places.
  static constexpr std::size_t kCars = 5;
  using CarArray = std::array<std::int16_t, kCars>;

  BotInfor::PlayerBot Bot{};
  ProfileAI profileAI;
  ProfileBot profileBot;
  // True once the bot's profile has arrived and been applied.
  bool isReady = false;
  // Hide layers occupied by the bot's team; one entry per car inside.
  std::vector<int> listLayers;
  CarArray listCarID{}, listCarStar{}, listCarDead{};

  void AddListHide(int layer) { listLayers.push_back(layer); }
  void RemoveListHide(int layer) {
    if (auto it = std::find(listLayers.begin(), listLayers.end(), layer); it != listLayers.end()) listLayers.erase(it);
  }
  bool IsCanSee(int layer) const { return std::find(listLayers.begin(), listLayers.end(), layer) != listLayers.end(); }

  // The master's set-up of a bot it spawned.
  void SetBot(const BotInfor::PlayerBot& bot);
  void SetProfileBot(int id, const std::string& name, int iq, int teamID, int order,
                     const std::vector<BotInfor::BotCar>& listCar, const std::vector<int>& listDead, bool isOwn);
  void SetBotTutorial(bool isAttacked);
  // The two synchronized halves, in either order; each sets `onceReceive`
  // when it is accepted. An empty name or no cars is ignored.
  void DecodeProfileAIData(std::int16_t botID, std::int16_t botIQ, std::int16_t botOrder, std::int16_t botTeamID,
                           const std::vector<std::uint8_t>& nameBot, bool& onceReceive);
  void DecodeProfileListCar(const std::vector<std::int16_t>* listCarID_, const std::vector<std::int16_t>* listCarStar_,
                            const std::vector<std::int16_t>* listDead_, bool& onceReceive);
  bool IsOnceDead() const;
  // The car in play; nullptr when the record names none.
  const BotInfor::BotCar* CurrentCar() const;

 private:
  eng::Routine WaitScoreController();
  eng::Routine WaitToGetProfile();

  bool onceReceiveAI = false, onceReceiveListCar = false;
  std::string nameBot;
  int botID = 0, botIQ = 0, teamID = 0, botOrder = 0;
  std::vector<BotInfor::BotCar> heldCars;
  std::vector<int> heldDead;
};

// What the match keeps of a bot's planner: which cars are its mates and
// which its enemies (the planner itself, DecisionBot, lives with the bots).
class BotLists : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> teamMates;
  std::vector<eng::Ref<eng::GameObject>> enemies;

  // Refills mates and enemies from the match's player registry by the bot's
  // team; nothing before the bot has a profile or when there is no registry.
  virtual void UpdateListObject();
};
