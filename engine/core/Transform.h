#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent, and the object hierarchy.
// World-space values are derived from the parents; the world matrix is kept until this transform
// or one above it moves or changes parent. Subclasses (RectTransform) are
// chosen when the object is created: GameObject::Create<RectTransform>(name).
class Transform : public Component {
 public:
  Transform() = default;
  // A copy takes the local pose only; the clone rebuilds parents and children.
  Transform(const Transform& other);

  Transform* parent() const { return _parent; }
  // Moves this object under `parent` (nullptr: to the root). worldPositionStays keeps the world
  // pose by rewriting the local one; otherwise the local pose is kept. Parenting an object under
  // itself or one of its descendants logs an error and does nothing.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(_children.size()); }
  // nullptr (with an error logged) for an index out of range.
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names through children ("Panel/Button").
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves every child to the root, keeping their world poses.
  void DetachChildren();
  bool IsChildOf(const Transform* ancestor) const;

  const Vector3& localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    Moved();
  }
  const Quaternion& localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation;
    Moved();
  }
  const Vector3& localScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    Moved();
  }
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }

  // A root's world position is its local one: read and written in place, with no matrix.
  Vector3 position() const { return _parent ? PositionUnderParent() : _localPosition; }
  void SetPosition(const Vector3& position) {
    if (_parent) {
      SetPositionUnderParent(position);
    } else {
      SetLocalPosition(position);
    }
  }
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
  // The product of the scales up the hierarchy; exact without rotated, non-uniform parents.
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  // Turns forward towards the point, up as close to worldUp as it can be.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }
  // Euler angles in degrees: z, then x, then y, about local axes (Self) or world axes (World).
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);

  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  // Rotation only: lengths are kept.
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  // Rotation and scale, no translation.
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Object;

  // Unhooks this transform from its parent's list, without any other bookkeeping.
  void RemoveFromParent();
  // After a change of the local pose or the parent: the world matrices here and below are out of
  // date. A stale transform's descendants are all stale, so marking stops at the first stale one.
  void Moved() {
    if (!_worldStale) MarkStale();
  }
  void MarkStale();
  const Matrix4x4& WorldMatrix() const;
  Vector3 PositionUnderParent() const;
  void SetPositionUnderParent(const Vector3& position);

  // What a world position and a change of activity read, in one cache line: the parent, whether
  // there are children, and the local position.
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  mutable bool _worldStale = true;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one;
  // The local-to-world matrix as of the last read, valid unless stale. Kept because a child's world
  // pose reads its parents' (cells and balls read their parents' every frame).
  mutable Matrix4x4 _localToWorld;
};

}  // namespace engine
