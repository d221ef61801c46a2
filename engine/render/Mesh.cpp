/*
 * Holds a mesh's data and keeps its lists consistent: the setters for vertices, triangles and
 * attributes check their input first, and on a mismatch log an error and leave the mesh as it was.
 * Vertices have to be set first, since triangles and attributes are checked against their number.
 * Accepted changes to these lists raise _updateCount, which works with the instance id to tell the
 * window what to upload.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {

int NextInstanceId() {
  static int next = 0;
  return ++next;
}

}  // namespace

Mesh::Mesh() : _instanceId(NextInstanceId()) {}

// _updateCount is left out on purpose of identity: the copy starts at 0 under a new id, as a mesh
// in its own right.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      _vertices(other._vertices),
      _triangles(other._triangles),
      _normals(other._normals),
      _uv(other._uv),
      _colors(other._colors),
      _bounds(other._bounds),
      _instanceId(NextInstanceId()) {}

// Takes the other mesh's data but keeps this one's id, so raising the count is what shows that the
// content changed. Assigning a mesh to itself changes nothing and leaves the count alone.
Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  name = other.name;
  _vertices = other._vertices;
  _triangles = other._triangles;
  _normals = other._normals;
  _uv = other._uv;
  _colors = other._colors;
  _bounds = other._bounds;
  ++_updateCount;
  return *this;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // Keeps every stored index within the vertices, which RecalculateNormals relies on when it reads
  // them unchecked. If the triangles use index 3, a list of 3 vertices is refused and one of 4 is
  // taken.
  for (int index : _triangles) {
    if (index >= static_cast<int>(vertices.size())) {
      Debug::LogError("Mesh.SetVertices: " + std::to_string(vertices.size()) +
                      " vertices are fewer than the triangles use");
      return;
    }
  }
  // Attributes are matched to vertices by position, so they cannot survive a new count. With the
  // same count they stay, and normals then still describe the old shape until they are set or
  // recalculated.
  if (vertices.size() != _vertices.size()) {
    _normals.clear();
    _uv.clear();
    _colors.clear();
  }
  _vertices = std::move(vertices);
  ++_updateCount;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh.SetTriangles: " + std::to_string(triangles.size()) +
                    " indices is not a whole number of triangles");
    return;
  }
  // All indices are checked before the list is stored, so one bad index leaves the previous
  // triangles whole.
  for (int index : triangles) {
    if (index < 0 || index >= vertexCount()) {
      Debug::LogError("Mesh.SetTriangles: index " + std::to_string(index) + " is outside the " +
                      std::to_string(vertexCount()) + " vertices");
      return;
    }
  }
  _triangles = std::move(triangles);
  RecalculateBounds();
  ++_updateCount;
}

// The length rule shared by the attribute setters; an empty list passes, which is how an attribute
// is removed.
bool Mesh::TakesAttribute(std::size_t count, const char* attribute) const {
  if (count == 0 || count == _vertices.size()) return true;
  Debug::LogError(std::string("Mesh: ") + std::to_string(count) + " " + attribute + " given for " +
                  std::to_string(_vertices.size()) + " vertices");
  return false;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!TakesAttribute(normals.size(), "normals")) return;
  _normals = std::move(normals);
  ++_updateCount;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (!TakesAttribute(uv.size(), "texture coordinates")) return;
  _uv = std::move(uv);
  ++_updateCount;
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (!TakesAttribute(colors.size(), "colours")) return;
  _colors = std::move(colors);
  ++_updateCount;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(_vertices.size(), Vector3::zero);
  for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
    const int a = _triangles[i];
    const int b = _triangles[i + 1];
    const int c = _triangles[i + 2];
    // The cross product's length is twice the triangle's area: the weight comes for free.
    const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
    // The sums stay unnormalised until all triangles are in, since their lengths carry the
    // weights: a face of area 2 adds a vector of length 4, one of area 1 a vector of length 2.
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& normal : normals) normal.Normalize();
  _normals = std::move(normals);
  ++_updateCount;
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = Bounds();
    return;
  }
  // Starts from a real vertex, not from zero, which would pull the origin into the box: x values 5
  // to 7 must not give 0 to 7.
  Vector3 min = _vertices.front();
  Vector3 max = _vertices.front();
  for (const Vector3& vertex : _vertices) {
    min = Vector3::Min(min, vertex);
    max = Vector3::Max(max, vertex);
  }
  _bounds.SetMinMax(min, max);
}

// With the triangles gone too, SetVertices has no indices to check against and takes a list of any
// length.
void Mesh::Clear() {
  _vertices.clear();
  _triangles.clear();
  _normals.clear();
  _uv.clear();
  _colors.clear();
  ++_updateCount;
}

}  // namespace engine
