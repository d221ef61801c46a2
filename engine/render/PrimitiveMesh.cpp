#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 16;
constexpr int kCoarseSegments = 12;
constexpr int kCoarseRings = 8;

struct MeshBuilder {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  int Add(const Vector3& position, const Vector3& normal, const Vector2& texture) {
    vertices.push_back(position);
    normals.push_back(normal);
    uv.push_back(texture);
    return static_cast<int>(vertices.size()) - 1;
  }

  // A triangle whose corners are given clockwise as seen from its front.
  void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

  // A flat rectangle facing `normal`, seen from the front with `up` pointing up, split into a grid
  // of cells; texture coordinates run 0..1 left to right and bottom to top.
  void Face(const Vector3& center, const Vector3& normal, const Vector3& up, float width, float height, int cells) {
    // For a viewer looking along -normal with this up, Cross(right, up) is the viewing direction.
    const Vector3 right = Vector3::Cross(normal, up);
    const int first = static_cast<int>(vertices.size());
    for (int row = 0; row <= cells; ++row) {
      for (int column = 0; column <= cells; ++column) {
        const float u = static_cast<float>(column) / cells;
        const float v = static_cast<float>(row) / cells;
        Add(center + right * ((u - 0.5f) * width) + up * ((v - 0.5f) * height), normal, {u, v});
      }
    }
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        const int bottomLeft = first + row * (cells + 1) + column;
        const int topLeft = bottomLeft + cells + 1;
        Triangle(bottomLeft, topLeft, topLeft + 1);
        Triangle(bottomLeft, topLeft + 1, bottomLeft + 1);
      }
    }
  }

  // Quads between rows of a grid whose rows run downwards and whose columns run round the y axis
  // in the sense that turns +x towards +z; that order makes (a, b, c) face outwards.
  void Band(int first, int rows, int columns, bool closedTop, bool closedBottom) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int a = first + row * (columns + 1) + column;
        const int b = a + 1;
        const int c = a + columns + 1;
        const int d = c + 1;
        // At a pole a row is one point repeated; its half of the quad has no area.
        if (!(closedTop && row == 0)) Triangle(a, b, c);
        if (!(closedBottom && row == rows - 1)) Triangle(b, d, c);
      }
    }
  }

  std::shared_ptr<Mesh> Build(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
  }
};

Vector3 Around(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

std::shared_ptr<Mesh> BuildCube() {
  MeshBuilder builder;
  builder.Face(Vector3::back * 0.5f, Vector3::back, Vector3::up, 1, 1, 1);
  builder.Face(Vector3::forward * 0.5f, Vector3::forward, Vector3::up, 1, 1, 1);
  builder.Face(Vector3::left * 0.5f, Vector3::left, Vector3::up, 1, 1, 1);
  builder.Face(Vector3::right * 0.5f, Vector3::right, Vector3::up, 1, 1, 1);
  builder.Face(Vector3::up * 0.5f, Vector3::up, Vector3::forward, 1, 1, 1);
  builder.Face(Vector3::down * 0.5f, Vector3::down, Vector3::back, 1, 1, 1);
  return builder.Build("Cube");
}

std::shared_ptr<Mesh> BuildSphere(int rings, int segments, const char* name) {
  MeshBuilder builder;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = std::numbers::pi_v<float> * ring / rings;
    for (int segment = 0; segment <= segments; ++segment) {
      const float around = 2.0f * std::numbers::pi_v<float> * segment / segments;
      const Vector3 normal = Around(around) * std::sin(polar) + Vector3::up * std::cos(polar);
      builder.Add(normal * 0.5f, normal,
                  {static_cast<float>(segment) / segments, 1.0f - static_cast<float>(ring) / rings});
    }
  }
  builder.Band(0, rings, segments, true, true);
  return builder.Build(name);
}

std::shared_ptr<Mesh> BuildCylinder() {
  MeshBuilder builder;
  for (float y : {1.0f, -1.0f}) {
    for (int segment = 0; segment <= kRoundSegments; ++segment) {
      const float around = 2.0f * std::numbers::pi_v<float> * segment / kRoundSegments;
      builder.Add(Around(around) * 0.5f + Vector3::up * y, Around(around),
                  {static_cast<float>(segment) / kRoundSegments, y > 0 ? 1.0f : 0.0f});
    }
  }
  builder.Band(0, 1, kRoundSegments, false, false);
  for (float y : {1.0f, -1.0f}) {
    const Vector3 normal = Vector3::up * y;
    const int center = builder.Add(normal, normal, {0.5f, 0.5f});
    for (int segment = 0; segment < kRoundSegments; ++segment) {
      const float around = 2.0f * std::numbers::pi_v<float> * segment / kRoundSegments;
      const Vector3 rim = Around(around) * 0.5f;
      builder.Add(rim + normal, normal, {0.5f + rim.x, 0.5f + rim.z});
    }
    for (int segment = 0; segment < kRoundSegments; ++segment) {
      const int here = center + 1 + segment;
      const int next = center + 1 + (segment + 1) % kRoundSegments;
      // Seen from above, the rim runs anticlockwise; the top cap takes it backwards.
      if (y > 0)
        builder.Triangle(center, next, here);
      else
        builder.Triangle(center, here, next);
    }
  }
  return builder.Build("Cylinder");
}

std::shared_ptr<Mesh> BuildPlane() {
  MeshBuilder builder;
  builder.Face(Vector3::zero, Vector3::up, Vector3::forward, 10, 10, 10);
  return builder.Build("Plane");
}

std::shared_ptr<Mesh> BuildQuad() {
  MeshBuilder builder;
  builder.Face(Vector3::zero, Vector3::back, Vector3::up, 1, 1, 1);
  return builder.Build("Quad");
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: {
      static const std::shared_ptr<Mesh> sphere = BuildSphere(kSphereRings, kRoundSegments, "Sphere");
      return sphere;
    }
    case PrimitiveType::Cylinder: {
      static const std::shared_ptr<Mesh> cylinder = BuildCylinder();
      return cylinder;
    }
    case PrimitiveType::Cube: {
      static const std::shared_ptr<Mesh> cube = BuildCube();
      return cube;
    }
    case PrimitiveType::Plane: {
      static const std::shared_ptr<Mesh> plane = BuildPlane();
      return plane;
    }
    case PrimitiveType::Quad: {
      static const std::shared_ptr<Mesh> quad = BuildQuad();
      return quad;
    }
  }
  return nullptr;
}

std::shared_ptr<Mesh> CoarseSphereMesh() {
  static const std::shared_ptr<Mesh> sphere = BuildSphere(kCoarseRings, kCoarseSegments, "Coarse Sphere");
  return sphere;
}

}  // namespace engine
