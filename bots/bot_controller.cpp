/*
 * Holds the step that sends a bot's navigation agent toward a point.
 */
#include "bots/bot_controller.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bots/bot_attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/restore_player.hpp"
#include "match/pool/object_pooler.hpp"

using plat::room::RpcTarget;

// Does nothing while the agent is disabled, as on clients that don't own the bot. Speed is passed
// again so a changed value takes effect.
void BotController::SetNavDestination(eng::Vector3 position) {
  eng::NavMeshAgent* agent = nav.get();
  if (!agent || !agent->enabled()) return;
  agent->SetStopped(false);
  agent->SetSpeed(speed);
  agent->SetDestination(position);
}
