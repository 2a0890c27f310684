#pragma once
// The objects an automation script may report on by name ("report NAME"):
//
//   own-car    the own car: its name, position [x, y, z], drive speed, body
//              speed ("velocity"), isDead, and its health, score, kills,
//              deaths, damage dealt and whether this life began with a paid revival
//   bots       every bot of the match as this client sees it: name, isReady,
//              botID, IQ, teamID, carId, star, isMine, isDie, isRun and its
//              health, score, kills and deaths
//   victory-panel  the free-for-all victory panel: shown, the figures it shows,
//              whether the paid revival is offered and how many revivals are left
//   skill-hud  the skill panel: isSetActived, the name of the car it is bound
//              to (null while unbound), that car's weapon slot count and each
//              slot's cooldown left in seconds ("cooldowns"; a cast starts it)
//   weapon-hits the own car's shots: its projectiles in flight, its shown
//              effect objects, the shared pool's explosions last credited to
//              it (its charges hand it on), and each other car's health and
//              hit points lost
//   team-lobby the team lobby shown: roomId, isMaster, its members (name,
//              owner, ready; the owner first) and the chosen car ids
//   team-battle both team scores, the battle clock, whether it ended, and the
//              end screens' title, scores and reward
//   garage     the garage slots the store holds (slot, status, carId,
//              timeLeft), its level and videos used, the owned cars'
//              durability by car id, and the menu's video watching mark
//   auto-bonus the auto-bonus panel: parked car ids, maxSlot, percent,
//              rewardCoins shown, and whether Save and Get are unlocked
//   car-details the car-details panel: carId, the owned car's star and
//              cards, the card count shown, whether an upgrade is available,
//              and the wallet's coins
//   offer-popup the package-offer popup: the layout shown (null: none) with its
//              title, time left, sale, prices, purchaseId, sku and item amounts,
//              and how often each offer was shown today
//   tutorial   the scene's tutorial: the stored "Step" and "FinishTut", the
//              machine's step name, the hint texts that show, the match
//              controls that show (move stick, skills 0 to 3, as "10000"),
//              the damage counted, the enemy's health and the victory panel
//
// A report fails (its event-log entry says "ok": false) when the object is
// not in the current world.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
class World;
}

struct ScriptReport {
  const char* name;
  // The object's state, or false when the object is absent.
  bool (*read)(eng::World& world, nlohmann::ordered_json& state);
};

// The table entry of `name`, or nullptr.
const ScriptReport* FindScriptReport(const std::string& name);
const std::vector<ScriptReport>& ScriptReports();
