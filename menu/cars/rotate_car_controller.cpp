/*
 * Drives one car model in the menu: its parts, material and texture, its turning and the muting of
 * its sounds. SetLevel switches the part lists and passes the same level to UpdateMesh, while
 * UpdateSkin changes only the texture. FixedUpdate and OnDrag both go through Turn; isIdle stops
 * the first but not the second. OnEnable saves the rotation and adds the mute handler, and
 * OnDisable restores the one and removes the other.
 */
#include "menu/cars/rotate_car_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/renderer.hpp"
#include "menu/cars/car_model_sources.hpp"

namespace {

void SetActive(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (eng::GameObject* o = object.get()) o->SetActive(active);
}

bool IsIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// Depth first over meshTrans and its children.
template <class Fn>
void EachNode(eng::Transform* meshTrans, const Fn& fn) {
  if (!meshTrans) return;
  fn(meshTrans->gameObject());
  for (eng::Transform* child : meshTrans->children()) EachNode(child, fn);
}

}  // namespace

eng::Transform* RotateCarController::Body() const {
  eng::GameObject* body = bodyMesh.get();
  return body ? &body->transform() : nullptr;
}

void RotateCarController::SetLevel(int iLevel) {
  switch (iLevel) {
    case 0:
      // The shown list comes last, so an object that is also in another level's list ends up
      // active.
      SetActive(listLevel2Objects, false);
      SetActive(listLevel3Objects, false);
      SetActive(listLevel1Objects, true);
      break;
    case 1:
      SetActive(listLevel1Objects, false);
      SetActive(listLevel3Objects, false);
      SetActive(listLevel2Objects, true);
      break;
    case 2:
      SetActive(listLevel1Objects, false);
      SetActive(listLevel2Objects, false);
      SetActive(listLevel3Objects, true);
      break;
    default: break;
  }
  // Runs for levels outside 0 to 2 as well: the parts then stay as they are, and the material
  // changes only if listMats has that index.
  UpdateMesh(Body(), iLevel);
}

void RotateCarController::UpdateMesh(eng::Transform* meshTrans, int materialIndex) {
  if (!IsIndex(materialIndex, listMats.size())) return;
  const eng::MaterialPtr material = listMats[static_cast<std::size_t>(materialIndex)];
  EachNode(meshTrans, [&material](eng::GameObject& node) {
    if (auto* mesh = node.GetComponent<eng::SkinnedMeshRenderer>()) mesh->SetMaterials({material});
  });
}

void RotateCarController::UpdateSkin(eng::Transform* meshTrans, int skinID, int iLevel) {
  // skinID picks the table and iLevel the texture in it: skinID 1 with iLevel 0 reads
  // listSkins[0].
  const std::vector<std::string>& textures = skinID >= 2 ? listSkins1 : listSkins;
  if (listSkins.empty() || !IsIndex(skinID, textures.size()) || !IsIndex(iLevel, textures.size())) return;
  const std::string& texture = textures[static_cast<std::size_t>(iLevel)];
  EachNode(meshTrans, [&texture](eng::GameObject& node) {
    if (auto* mesh = node.GetComponent<eng::SkinnedMeshRenderer>()) mesh->material().SetMainTexture(texture);
  });
}

void RotateCarController::SetCarAnimator(bool idle) {
  isIdle = idle;
  if (isIdle) transform().SetLocalRotation(eng::Quaternion::identity());
  if (eng::Animator* animator = carAnimator.get()) animator->SetBool("isFavourite", isIdle);
}

void RotateCarController::OnChangeSound(bool isMute) {
  if (eng::AudioSource* source = engineSound.get()) source->mute = isMute;
  if (eng::AudioSource* source = idleSound.get()) source->mute = isMute;
}

void RotateCarController::OnEnable() {
  myRotate = transform().localRotation();
  // Dropping an earlier subscription first matters because only one is remembered; a second Add
  // would leave a handler that Unsubscribe can no longer remove.
  Unsubscribe();
  if (StaticEvent<bool>* event = CarModelSources::Get().OnChangeSound()) {
    // The event is kept because the removal must go to the same one, whatever CarModelSources
    // returns by then.
    soundEvent_ = event;
    soundSubscription_ = event->Add([this](bool isMute) { OnChangeSound(isMute); });
  }
}

void RotateCarController::OnDisable() {
  transform().SetLocalRotation(myRotate);
  Unsubscribe();
}

void RotateCarController::Unsubscribe() {
  if (soundEvent_) soundEvent_->Remove(soundSubscription_);
  soundEvent_ = nullptr;
  soundSubscription_ = 0;
}

void RotateCarController::FixedUpdate() {
  if (!isIdle) Turn(kIdleTurn);
}

void RotateCarController::OnDrag(eng::ui::PointerEventData&) {
  Turn(eng::Input::Of(world()).GetAxis("Mouse X") * rotationSpeed);
}

// About the model's own downward axis.
void RotateCarController::Turn(float radians) {
  // AngleAxis is given degrees: 0.5 radians becomes about 28.6. Multiplying the step on the right
  // below makes the axis the model's own; on the left it would be the parent's.
  const eng::Quaternion step = eng::Quaternion::AngleAxis(radians * eng::kRad2Deg, {0, -1, 0});
  transform().SetLocalRotation(transform().localRotation() * step);
}
