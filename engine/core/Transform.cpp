/*
 * Stores position, rotation and scale relative to the parent and derives world values from them on
 * demand. A change marks the cached world matrix stale here and down through the children, and
 * WorldMatrix rebuilds it at the next read, parent first. World setters convert their input to
 * local values and go through the local setters. Parent and child links are kept on both sides, so
 * code that changes one must change the other.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

// A parent scale of 0 can't be undone by any local scale, so the result is 0 rather than an
// infinity or NaN.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

}  // namespace

// Only the local values are copied. Parent and children are left out, since the original's parent
// does not list the copy among its children.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::RemoveFromParent() {
  if (!_parent) return;
  std::erase(_parent->_children, this);
  _parent = nullptr;
  Moved();
}

void Transform::MarkStale() {
  _worldStale = true;
  for (Transform* child : _children) child->Moved();
}

// Const, yet it refreshes the cache. The recursion climbs only while it meets stale ancestors and
// stops at the first fresh matrix.
const Matrix4x4& Transform::WorldMatrix() const {
  if (_worldStale) {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->WorldMatrix() * local : local;
    _worldStale = false;
  }
  return _localToWorld;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent || !isAlive() || (parent && !parent->isAlive())) return;
  // A loop in the hierarchy would keep root(), rotation() and every other walk up the parents from
  // ending.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("Can't parent '" + name() + "' under '" + parent->name() + "': it is one of its own children.");
    return;
  }
  // World values depend on the current parent, so they are read before the link is cut.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  RemoveFromParent();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  // RemoveFromParent marks nothing when there was no old parent, so the new link needs its own
  // call.
  Moved();
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // For example, a world scale of 4 under a parent scale of 2 gives a local scale of 2. Position
    // and rotation go first, but the order is free, as none of the three depends on this object's
    // other local values.
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)});
  }
  GameObject& object = *gameObject();
  // An object detached to the root keeps the scene it was in.
  if (parent) {
    int scene = parent->gameObject()->_sceneHandle;
    for (Ref<GameObject>& below : Lifecycle::Subtree(object)) below->_sceneHandle = scene;
  }
  // Run last, once the new parent and scene handle are in place.
  Lifecycle::UpdateGates(object);
  Lifecycle::UpdateActivation(object);
}

Transform* Transform::root() const {
  const Transform* at = this;
  while (at->_parent) at = at->_parent;
  return const_cast<Transform*>(at);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " + std::to_string(childCount()) +
                    " under '" + name() + "'.");
    return nullptr;
  }
  return _children[static_cast<std::size_t>(index)];
}

// Takes one name per step: "a/b" looks for a child "a", then for "b" among its children. The first
// child of a matching name is taken without going back, so a second "a" holding the "b" is not
// tried. An empty path gives nullptr, not this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : at->_children) {
      if (child->name() == step) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto found = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(found - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  std::vector<Transform*>& siblings = _parent->_children;
  std::erase(siblings, this);
  // Clamped after the removal, so the index is the final position: in A, B, C, moving A to 2 gives
  // B, C, A, and 5 does the same.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // The count is one past the last index; SetSiblingIndex clamps it.
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

void Transform::DetachChildren() {
  // A copy, because each SetParent erases the child from `_children`.
  std::vector<Transform*> children = _children;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* at = this; at; at = at->_parent) {
    if (at == ancestor) return true;
  }
  return false;
}

Matrix4x4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

// Needs a parent: `_parent` is dereferenced unchecked, here and in the setter below.
Vector3 Transform::PositionUnderParent() const { return _parent->WorldMatrix().MultiplyPoint3x4(_localPosition); }

void Transform::SetPositionUnderParent(const Vector3& position) {
  SetLocalPosition(_parent->InverseTransformPoint(position));
}

// Composed from the rotations up the chain rather than read from the matrix, so scale has no part
// in it.
Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(const Quaternion& rotation) {
  // The parent's inverse cancels the parent's rotation when rotation() multiplies it back in.
  SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
}

// A per-axis product that ignores rotation: local 2 under parents of 3 and 0.5 gives 3.
Vector3 Transform::lossyScale() const {
  Vector3 scale = _localScale;
  for (const Transform* at = _parent; at; at = at->_parent) scale = Vector3::Scale(scale, at->_localScale);
  return scale;
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 direction = worldPosition - position();
  // A target at this very position gives no direction to face, so the rotation stays.
  if (direction.sqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(_localRotation * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(_localRotation * Quaternion::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Uses rotation alone, so scale does not change the result, unlike InverseTransformVector, which
// goes through the matrix.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

}  // namespace engine
