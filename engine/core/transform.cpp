/*
 * Keeps the tree of scene objects and works out world placement from it. World values are computed
 * by climbing the parents at each read, with nothing cached; world setters convert into the
 * parent's space and end in the local setters, which store the value and raise version_. An
 * object's place is either in its parent's child list or in the world's root list, and edits to
 * either are reported to the world's hierarchy listeners.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace eng {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Takes the first child of a matching name at each level and does not go back: with two children
// named "A", "A/B" searches only the first.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* c : at->children_)
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object, and that counts as not found.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto& roots = owner_.world().roots();
    auto it = std::find(roots.begin(), roots.end(), &owner_);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  const auto& list = parent_->children_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    auto& roots = owner_.world().roots_;
    // Taken out first, so the index counts the other objects: moving A to 1 in [A, B, C] gives [B,
    // A, C].
    std::erase(roots, &owner_);
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &owner_);
    owner_.world().HierarchyChanged(*this, nullptr);
    return;
  }
  auto& list = parent_->children_;
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  // Old and current parent are equal here, which tells listeners a reorder from a move.
  owner_.world().HierarchyChanged(*this, parent_);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// An object counts as its own child; SetParent relies on this to refuse itself as parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

std::string Transform::Path() const {
  std::string path = owner_.name();
  for (const Transform* t = parent_; t; t = t->parent_) path = t->owner_.name() + "/" + path;
  return path;
}

void Transform::RemoveChild(Transform* child) { std::erase(children_, child); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // World values are read before relinking, because they are computed through parent_.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  World& w = owner_.world();
  Transform* const oldParent = parent_;
  if (parent_) {
    parent_->RemoveChild(this);
  } else {
    std::erase(w.roots_, &owner_);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    owner_.persistent_ = false;
  } else {
    w.roots_.push_back(&owner_);
  }
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    // A world scale of 2 under a parent scale of 4 becomes 0.5 locally; a zero parent axis keeps
    // the world value.
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  // Needed when worldPositionStays is false, as no local setter has run then.
  ++version_;
  // Enable or disable callbacks run before the listeners hear of the move.
  w.RefreshActive(&owner_);
  w.HierarchyChanged(*this, oldParent);
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  ++version_;
}
void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  ++version_;
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  ++version_;
}

// Scales, rotates, then shifts: without rotation, x = 3 at scale 2 and position 1 gives 7.
Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint from the outermost parent inwards: 7 becomes 6, then 3. An axis of zero
// scale yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// Multiplies per axis and ignores the rotations in between.
Vector3 Transform::lossyScale() const {
  Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
  return Vector3::Scale(ps, localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulers, Space space) {
  Quaternion r = Quaternion::Euler(eulers);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  // Closer than a millionth of a unit there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::DetachChildren() {
  // A copy, since SetParent erases from children_.
  auto kids = children_;
  for (auto* c : kids) c->SetParent(nullptr, true);
}

}  // namespace eng
