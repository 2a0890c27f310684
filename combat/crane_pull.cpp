// The crane hook's catch, relayed from the victim's judging client to every
// client, whose own copy of the hook then pulls the car.
#include "combat/attacked_manager.hpp"
#include "combat/bullets/bullet_crane_car4.hpp"
#include "engine/core/game_object.hpp"
#include "match/pool/object_pooler.hpp"

void AttackedManager::SendCranePull(Bullet* bullet) {
  const eng::GameObject* shooter = bullet ? bullet->owner.get() : nullptr;
  if (!shooter) return;
  SendRpc("RPCBulletCrane", plat::room::RpcTarget::All, shooter->name());
}

void AttackedManager::RPCBulletCrane(const std::string& nameParent, const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "RPCBulletCrane")) return;
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;  // no pool in this scene: no hook flies here
  eng::GameObject* hook = pool->GeCraneBullet(nameParent);
  if (auto* crane = hook ? hook->GetComponent<Bullet_Crane_car4>() : nullptr) crane->StartPull(gameObject());
}
