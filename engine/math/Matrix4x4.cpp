/*
 * Wraps a glm matrix, converting the engine's vectors and quaternions on the way in and out. TRS
 * is the central builder: Translate, Rotate, Scale and LookAt all call it with neutral values for
 * the parts they do not need. Projections come from glm directly.
 */
#include "engine/math/Matrix4x4.h"

#include <cstdio>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
    : _m(c0.ToGlm(), c1.ToGlm(), c2.ToGlm(), c3.ToGlm()) {}

void Matrix4x4::SetRow(int i, const Vector4& row) {
  // glm stores columns, so the column index comes first and a row is spread over all four.
  for (int col = 0; col < 4; ++col) _m[col][i] = row[col];
}

Matrix4x4 Matrix4x4::inverse() const {
  // Only an exactly zero determinant counts as having no inverse; a merely tiny one is still
  // inverted.
  if (glm::determinant(_m) == 0.0f) return zero;
  return Matrix4x4(glm::inverse(_m));
}

Matrix4x4 Matrix4x4::transpose() const { return Matrix4x4(glm::transpose(_m)); }

float Matrix4x4::determinant() const { return glm::determinant(_m); }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
  glm::vec4 r = _m * glm::vec4(point.ToGlm(), 1.0f);
  // A w of 0 yields the zero vector instead of infinities.
  float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
  return {r.x * w, r.y * w, r.z * w};
}

// Ignores the resulting w, so it matches MultiplyPoint only when the bottom row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
  return Vector3(glm::vec3(_m * glm::vec4(point.ToGlm(), 1.0f)));
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const { return Vector3(glm::mat3(_m) * vector.ToGlm()); }

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  // Normalised first, because the conversion to a matrix expects a unit quaternion and would
  // otherwise distort the result.
  glm::mat4 m = glm::mat4_cast(rotation.normalized().ToGlm());
  // Scaling the columns equals rotation * scale, so the scale acts along the object's own axes.
  // With scale (2, 1, 1) and a 90 degree turn about z, (1, 0, 0) becomes (2, 0, 0) and then (0, 2,
  // 0).
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position.ToGlm(), 1.0f);
  return Matrix4x4(m);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) { return TRS(offset, Quaternion::identity, Vector3::one); }

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  // glm takes radians. The RH_NO variants fix handedness and depth range whatever glm's
  // configuration macros say.
  return Matrix4x4(glm::perspectiveRH_NO(fieldOfView * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return Matrix4x4(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

// Unlike glm::lookAt, this places an object in the world; it is not a world-to-view matrix.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

std::string Matrix4x4::ToString() const {
  std::string text;
  char row[128];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(row, sizeof row, "%.5f\t%.5f\t%.5f\t%.5f\n", _m[0][i], _m[1][i], _m[2][i], _m[3][i]);
    text += row;
  }
  return text;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4(a.ToGlm() * b.ToGlm()); }

// Keeps w undivided, unlike MultiplyPoint.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) { return Vector4(m.ToGlm() * v.ToGlm()); }

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i) {
    if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
  }
  return true;
}

}  // namespace engine
