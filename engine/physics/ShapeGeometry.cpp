#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

float Clamp01(float t) { return Mathf::Clamp(t, 0.0f, 1.0f); }

}  // namespace

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  Vector3 ab = b - a;
  float length = Vector3::Dot(ab, ab);
  if (length <= kTiny) return a;
  return a + ab * Clamp01(Vector3::Dot(point - a, ab) / length);
}

// Minimises over both segment parameters, clamping one and solving for the other again when the
// unclamped solution leaves a segment.
void ClosestBetweenSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                            Vector3& onFirst, Vector3& onSecond) {
  Vector3 d1 = q1 - p1;
  Vector3 d2 = q2 - p2;
  Vector3 r = p1 - p2;
  float a = Vector3::Dot(d1, d1);
  float e = Vector3::Dot(d2, d2);
  float f = Vector3::Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e > kTiny) {
    t = Clamp01(f / e);
  } else if (a > kTiny) {
    float c = Vector3::Dot(d1, r);
    if (e <= kTiny) {
      s = Clamp01(-c / a);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denominator = a * e - b * b;
      // Parallel segments: any s gives the same distance, so take the start.
      s = denominator > kTiny ? Clamp01((b * f - c * e) / denominator) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Clamp01((b - c) / a);
      }
    }
  }
  onFirst = p1 + d1 * s;
  onSecond = p2 + d2 * t;
}

Vector3 ClosestOnBox(const Vector3& point, const WorldShape& box) {
  Vector3 offset = point - box.center;
  Vector3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    float along = Mathf::Clamp(Vector3::Dot(offset, box.axes[i]), -box.extents[i], box.extents[i]);
    closest += box.axes[i] * along;
  }
  return closest;
}

float PointBoxSqDistance(const Vector3& point, const WorldShape& box) {
  Vector3 offset = point - box.center;
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float outside = std::fabs(Vector3::Dot(offset, box.axes[i])) - box.extents[i];
    if (outside > 0.0f) sum += outside * outside;
  }
  return sum;
}

// Along the segment, the squared distance to the box is a sum of one quadratic per axis on which
// the point lies outside the box's slab; it changes form only where the segment crosses a slab's
// face. Between those crossings each span is minimised exactly.
Vector3 ClosestOnSegmentToBox(const Vector3& a, const Vector3& b, const WorldShape& box) {
  if ((b - a).sqrMagnitude() <= kTiny) return a;
  float origin[3];
  float along[3];
  float cuts[8] = {0.0f, 1.0f};
  int cutCount = 2;
  for (int i = 0; i < 3; ++i) {
    origin[i] = Vector3::Dot(a - box.center, box.axes[i]);
    along[i] = Vector3::Dot(b - a, box.axes[i]);
    if (along[i] == 0.0f) continue;
    for (float face : {-box.extents[i], box.extents[i]}) {
      float t = (face - origin[i]) / along[i];
      if (t > 0.0f && t < 1.0f) cuts[cutCount++] = t;
    }
  }
  std::sort(cuts, cuts + cutCount);
  float best = 0.0f;
  float bestDistance = Mathf::Infinity;
  for (int k = 0; k + 1 < cutCount; ++k) {
    float low = cuts[k];
    float high = cuts[k + 1];
    float middle = 0.5f * (low + high);
    // The span's quadratic: sum over the axes outside of (origin + along t - face)^2.
    float curvature = 0.0f;
    float slope = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float at = origin[i] + along[i] * middle;
      if (std::fabs(at) <= box.extents[i]) continue;
      float face = at < 0.0f ? -box.extents[i] : box.extents[i];
      curvature += along[i] * along[i];
      slope += (origin[i] - face) * along[i];
    }
    float t = curvature > kTiny ? Mathf::Clamp(-slope / curvature, low, high) : middle;
    float distance = PointBoxSqDistance(Vector3::LerpUnclamped(a, b, t), box);
    if (distance < bestDistance) {
      best = t;
      bestDistance = distance;
    }
  }
  return Vector3::LerpUnclamped(a, b, best);
}

}  // namespace engine
