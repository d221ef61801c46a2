#pragma once

// A 4x4 transformation matrix acting on column vectors: (a * b).MultiplyPoint(p) applies b first.
// Element (row, col) follows the usual maths layout; the translation is column 3. A
// default-constructed matrix is the identity.

#include <ostream>
#include <string>

#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Matrix4x4 {
 public:
  constexpr Matrix4x4() = default;
  constexpr explicit Matrix4x4(const glm::mat4& m) : _m(m) {}
  // The four columns.
  Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);
  const glm::mat4& ToGlm() const { return _m; }

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  float operator()(int row, int col) const { return _m[col][row]; }
  float& operator()(int row, int col) { return _m[col][row]; }
  Vector4 GetColumn(int i) const { return Vector4(_m[i]); }
  Vector4 GetRow(int i) const { return {_m[0][i], _m[1][i], _m[2][i], _m[3][i]}; }
  void SetColumn(int i, const Vector4& column) { _m[i] = column.ToGlm(); }
  void SetRow(int i, const Vector4& row);

  // The inverse, or the zero matrix when this one has none (a zero scale, say).
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  // A point through the full projective transform, divided by the resulting w.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // A point through an affine transform (rotation, scale, translation); faster, no division.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // A direction: rotation and scale only, no translation.
  Vector3 MultiplyVector(const Vector3& vector) const;

  // Scales, then rotates, then translates.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);
  // Projections into clip space with depth in [-1, 1], for a view space that looks down -z (a
  // camera builds its world-to-view matrix with z flipped). fieldOfView is vertical, in degrees.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The local-to-world matrix of something standing at `from` and looking at `to`, its up as
  // close to `up` as it can be: what a camera's transform would hold.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

  std::string ToString() const;

 private:
  glm::mat4 _m{1.0f};
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{glm::mat4(0.0f)};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Column by column, with the vectors' approximate equality.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) { return out << m.ToString(); }

}  // namespace engine
