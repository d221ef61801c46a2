#pragma once

// Geometry for a MeshFilter: vertex positions with optional per-vertex normals, texture
// coordinates and colours, and triangles as triples of vertex indices. A triangle's front face is
// the side from which its corners run clockwise, so its face normal is Cross(b - a, c - a).
// Meshes are shared through std::shared_ptr; copying one gives the copy an identity of its own.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
 public:
  Mesh();
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;

  // Unique among the meshes of this run; the window keys its uploads on it.
  int GetInstanceID() const { return _instanceId; }
  // Moves on every change, so the window knows to upload again.
  unsigned updateCount() const { return _updateCount; }

  const std::vector<Vector3>& vertices() const { return _vertices; }
  int vertexCount() const { return static_cast<int>(_vertices.size()); }
  // Keeps the bounds as they were; call RecalculateBounds (or set triangles) after moving vertices.
  // Fewer vertices than the triangles use logs an error and changes nothing (Clear first to
  // rebuild a mesh). A new vertex count drops the normals, uv and colors.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<int>& triangles() const { return _triangles; }
  // A count that is not a multiple of 3 or an index outside the vertices logs an error and keeps
  // the previous triangles. Setting triangles recalculates the bounds.
  void SetTriangles(std::vector<int> triangles);
  // Normals, uv and colors are either empty or one per vertex; a list of another length logs an
  // error and is not taken.
  const std::vector<Vector3>& normals() const { return _normals; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return _uv; }
  void SetUV(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return _colors; }
  void SetColors(std::vector<Color> colors);

  const Bounds& bounds() const { return _bounds; }
  void SetBounds(const Bounds& bounds) { _bounds = bounds; }

  // Each vertex normal is the normalised sum of the face normals of the triangles that use it,
  // weighted by their areas; a vertex no triangle uses gets zero.
  void RecalculateNormals();
  // The smallest box around the vertices (zero size at the origin without any).
  void RecalculateBounds();
  // Drops every vertex, attribute and triangle.
  void Clear();

 private:
  bool TakesAttribute(std::size_t count, const char* attribute) const;

  std::vector<Vector3> _vertices;
  std::vector<int> _triangles;
  std::vector<Vector3> _normals;
  std::vector<Vector2> _uv;
  std::vector<Color> _colors;
  Bounds _bounds;
  int _instanceId;
  unsigned _updateCount = 0;
};

}  // namespace engine
