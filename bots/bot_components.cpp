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
#include "match/manager/bot_parts.hpp"

void RegisterBotComponents() {
  RegisterBotCarComponents();
  eng::scene::Describe<BotAttackedManager>("BotAttackedManager")
      .Field("allObj_Off", &AttackedManager::allObj_Off)
      .Field("txtScore", &AttackedManager::txtScore);
  eng::scene::Describe<HealthBot>("HealthBot");
  eng::scene::Describe<DecisionBot>("DecisionBot");
  eng::scene::Describe<DetectedBullet>("DetectedBullet");
  eng::scene::Describe<CatchBodyCollider>("CatchBodyCollider");
  eng::scene::Describe<BotManager>("BotManager")
      .Field("bots", &BotManager::bots)
      .Field("spawnPoints", &BotManager::spawnPoints);
  eng::scene::Describe<SetWaypointLine>("SetWaypointLine")
      .Field("waypoints", &SetWaypointLine::waypoints)
      .Field("pathObject", &SetWaypointLine::pathObject);
  eng::scene::Describe<TransformViewBot>("TransformViewBot")
      .Field("m_SynchronizePosition", &TransformViewBot::m_SynchronizePosition)
      .Field("m_SynchronizeRotation", &TransformViewBot::m_SynchronizeRotation)
      .Field("m_SynchronizeScale", &TransformViewBot::m_SynchronizeScale)
      .Field("botHealth", &TransformViewBot::botHealth)
      .Field("profile", &TransformViewBot::profile);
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
      .Field("rateSend", &SyncAttributeBot::rateSend)
      .Field("m_SynchronizeHealth", &SyncAttributeBot::m_SynchronizeHealth)
      .Field("m_SynchronizeProfile", &SyncAttributeBot::m_SynchronizeProfile)
      .Field("m_SynchronizeListCar", &SyncAttributeBot::m_SynchronizeListCar)
      .Field("m_SynchronizeState", &SyncAttributeBot::m_SynchronizeState);
}
