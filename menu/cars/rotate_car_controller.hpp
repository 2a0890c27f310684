#pragma once
// The component on each car model of the menu's model rack: the model turns
// slowly on its own and under a drag, shows the body parts and material of
// its upgrade level and the texture of its skin, and switches to a still
// display (with the animator's "isFavourite" flag) for the second camera.
#include <string>
#include <vector>

#include "common/static_event.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/event_handlers.hpp"

class RotateCarController : public eng::Component, public eng::ui::IDragHandler {
 public:
  // Radians of turn per unit of the pointer's horizontal movement while dragged.
  float rotationSpeed = 0.02f;
  // Radians of turn per fixed step outside the still display.
  static constexpr float kIdleTurn = 0.005f;
  eng::Quaternion myRotate = eng::Quaternion::identity();
  bool isIdle = false;
  int carId = 0;
  std::vector<eng::Ref<eng::GameObject>> listLevel1Objects;  // parts of level 0
  std::vector<eng::Ref<eng::GameObject>> listLevel2Objects;  // parts of level 1
  std::vector<eng::Ref<eng::GameObject>> listLevel3Objects;  // parts of level 2
  std::vector<eng::MaterialPtr> listMats;                    // body material by level
  std::vector<std::string> listSkins;                        // body texture by level, skins up to 1
  std::vector<std::string> listSkins1;                       // body texture by level, skins 2 and above
  eng::Ref<eng::GameObject> bodyMesh;                        // root of the meshes that take them
  eng::Ref<eng::Animator> carAnimator;
  eng::Ref<eng::AudioSource> engineSound, idleSound;

  void SetLevel(int iLevel);
  void SetSkin(int skinID, int iLevel) { UpdateSkin(Body(), skinID, iLevel); }
  void SetCarId(int id) { carId = id; }
  void SetCarAnimator(bool idle);
  void OnChangeSound(bool isMute);
  // Every skinned mesh at or under meshTrans, depth first, takes the single
  // material listMats[materialIndex]; nothing when the index is out of range.
  void UpdateMesh(eng::Transform* meshTrans, int materialIndex);
  // Every skinned mesh at or under meshTrans, depth first, takes the level's
  // texture of the skin's list on its own first material; nothing without a
  // `listSkins`, or when the skin id is not below the chosen list's length or
  // the level is not an index of it.
  void UpdateSkin(eng::Transform* meshTrans, int skinID, int iLevel);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Unsubscribe(); }
  void FixedUpdate() override;
  void OnDrag(eng::ui::PointerEventData& e) override;

 private:
  eng::Transform* Body() const;
  void Turn(float radians);
  void Unsubscribe();
  StaticEvent<bool>* soundEvent_ = nullptr;  // a per-world static: lives as long as the world
  int soundSubscription_ = 0;
};
