/*
 * Describes the bot components to the engine's scene layer, each under a type name and, where it
 * has any, with the members exposed for it. The car types go first, through
 * RegisterBotCarComponents, and the rest follow in one chain of calls per type. Plain data is
 * exposed as member pointers, while the navigation agent is exposed through named setters. Its
 * speed and acceleration are only starting values, since BotController overwrites both once the
 * bot's profile is ready.
 */
#include "bots/bot_components.hpp"

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_manager.hpp"
#include "bots/bot_sensors.hpp"
#include "bots/cars/bot_car_components.hpp"
#include "bots/decision_bot.hpp"
#include "bots/sync_attribute_bot.hpp"
#include "bots/transform_view_bot.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/scene/describe.hpp"
#include "match/bot_parts.hpp"

void RegisterBotComponents() {
  RegisterBotCarComponents();
  // Both members are named through AttackedManager, so moving or renaming them there must be
  // followed here.
  eng::scene::Describe<BotAttackedManager>("BotAttackedManager")
      .Field<&AttackedManager::allObj_Off>()
      .Field<&AttackedManager::txtScore>();
  eng::scene::Describe<HealthBot>("HealthBot");
  eng::scene::Describe<DecisionBot>("DecisionBot");
  eng::scene::Describe<DetectedBullet>("DetectedBullet");
  eng::scene::Describe<CatchBodyCollider>("CatchBodyCollider");
  // botInGames is left out because CreateBots fills it during play.
  eng::scene::Describe<BotManager>("BotManager").Field<&BotManager::bots>().Field<&BotManager::spawnPoints>();
  // The lap time is the constant kLapSeconds, so it is not exposed as a field.
  eng::scene::Describe<SetWaypointLine>("SetWaypointLine")
      .Field<&SetWaypointLine::waypoints>()
      .Field<&SetWaypointLine::pathObject>();
  eng::scene::Describe<TransformViewBot>("TransformViewBot")
      .Field<&TransformViewBot::m_SynchronizePosition>()
      .Field<&TransformViewBot::m_SynchronizeRotation>()
      .Field<&TransformViewBot::m_SynchronizeScale>()
      .Field<&TransformViewBot::botHealth>()
      .Field<&TransformViewBot::profile>();
  // The bots' driving over the navigation mesh.
  eng::scene::Describe<eng::NavMeshAgent>("NavMeshAgent")
      .Property("speed", &eng::NavMeshAgent::SetSpeed)
      .Property("acceleration", &eng::NavMeshAgent::SetAcceleration)
      .Property("angularSpeed", &eng::NavMeshAgent::SetAngularSpeed)
      .Property("stoppingDistance", &eng::NavMeshAgent::SetStoppingDistance)
      .Property("radius", &eng::NavMeshAgent::SetRadius)
      .Property("baseOffset", &eng::NavMeshAgent::SetBaseOffset)
      .Property("autoBraking", &eng::NavMeshAgent::SetAutoBraking);
  eng::scene::Describe<SyncAttributeBot>("SyncAttributeBot")
      .Field<&SyncAttributeBot::rateSend>()
      .Field<&SyncAttributeBot::m_SynchronizeHealth>()
      .Field<&SyncAttributeBot::m_SynchronizeProfile>()
      .Field<&SyncAttributeBot::m_SynchronizeListCar>()
      .Field<&SyncAttributeBot::m_SynchronizeState>();
}
