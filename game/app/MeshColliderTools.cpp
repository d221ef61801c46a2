#include "game/app/MeshColliderTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

namespace brelmoss::MeshColliderTools {
namespace {

using engine::Vector3;

constexpr float kWeldSqrDistance = 0.001f;
constexpr float kGridMargin = 0.111111f;
constexpr float kFlatTolerance = 0.005f;
constexpr float kParallelTolerance = 0.000005f;
constexpr float kDegenerateTolerance = 0.0001f;
constexpr float kSmallestGridStep = 0.00001f;

struct Edge;
struct Face;

struct Vertice {
  std::vector<Edge*> edges;
  // Collapsed into another vertex. A vertex that no triangle uses has no edges but stays.
  bool removed = false;
  Vector3 position;
  int finalIndex = -1;
  // The direction of the crease line through the vertex; zero at a corner, none inside a flat area.
  std::optional<Vector3> linearPosition;
  // The pass of the work loop whose next set holds the vertex.
  int queuedPass = -1;

  bool IsStatic() const {
    return linearPosition && linearPosition->x == 0.0f && linearPosition->y == 0.0f && linearPosition->z == 0.0f;
  }
};

struct Edge {
  std::array<Vertice*, 2> vertices;
  std::vector<Face*> faces;

  bool Touches(const Vertice* vertex) const { return vertices[0] == vertex || vertices[1] == vertex; }
  Vertice* Other(const Vertice* vertex) const { return vertices[0] == vertex ? vertices[1] : vertices[0]; }
  Vector3 Direction() const { return vertices[1]->position - vertices[0]->position; }
};

struct Face {
  std::array<Edge*, 3> edges;
  bool taken = false;
};

// A mesh the graph cannot handle; Simplify reports it and leaves the mesh alone.
struct Unsupported : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const char* const kThreeSharedEdges = "A face seems to have three edges that all share a vertice with a given edge.";

template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
  list.erase(std::find(list.begin(), list.end(), value));
}

bool IsParallel(const Vector3& a, const Vector3& b) { return Vector3::Cross(a, b).sqrMagnitude() < kParallelTolerance; }

// The edge of `face` that does not touch `vertex`.
Edge* EdgeAvoiding(const Face& face, const Vertice* vertex) {
  for (Edge* edge : face.edges) {
    if (!edge->Touches(vertex)) return edge;
  }
  throw Unsupported(kThreeSharedEdges);
}

// The corner of `face` that is not an end of `edge`.
Vertice* CornerOpposite(const Face& face, const Edge* edge) {
  for (const Edge* other : face.edges) {
    for (Vertice* corner : other->vertices) {
      if (!edge->Touches(corner)) return corner;
    }
  }
  throw Unsupported(kThreeSharedEdges);
}

// The surface graph: vertices, edges shared by the faces that use them, faces.
class Graph {
 public:
  explicit Graph(const engine::Mesh& mesh) : _vertices(mesh.vertices().size()) {
    for (std::size_t i = 0; i < _vertices.size(); ++i) _vertices[i].position = mesh.vertices()[i];
    const std::vector<int>& triangles = mesh.triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      AddFace(_vertices[triangles[t]], _vertices[triangles[t + 1]], _vertices[triangles[t + 2]]);
    }
  }

  void Simplify() {
    for (Vertice& vertex : _vertices) AssignLinearPosition(vertex);
    std::vector<Vertice*> work;
    for (Vertice& vertex : _vertices) {
      if (!vertex.IsStatic()) work.push_back(&vertex);
    }
    // Only the neighbours of a collapse can collapse in turn, so each pass visits just those.
    for (int pass = 0; !work.empty(); ++pass) {
      std::vector<Vertice*> next;
      for (Vertice* vertex : work) {
        for (Edge* edge : vertex->edges) {
          if (!CanFollow(*vertex, *edge)) continue;
          Collapse(*vertex, *edge, pass, next);
          break;
        }
      }
      work = std::move(next);
    }
  }

  // The surviving vertices, and each remaining face once as a triangle in its original winding.
  void Rebuild(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    for (Vertice& vertex : _vertices) {
      if (vertex.removed) continue;
      vertex.finalIndex = static_cast<int>(vertices.size());
      vertices.push_back(vertex.position);
    }
    for (Vertice& vertex : _vertices) {
      for (Edge* edge : vertex.edges) {
        for (Face* face : edge->faces) {
          if (face->taken) continue;
          face->taken = true;
          // A face made from corners (a, b, c) has edges a-b, a-c, b-c.
          triangles.push_back(CornerOpposite(*face, face->edges[2])->finalIndex);
          triangles.push_back(CornerOpposite(*face, face->edges[1])->finalIndex);
          triangles.push_back(CornerOpposite(*face, face->edges[0])->finalIndex);
        }
      }
    }
  }

 private:
  Edge* GetEdge(Vertice& a, Vertice& b) {
    for (Edge* edge : a.edges) {
      if (edge->Touches(&a) && edge->Touches(&b)) return edge;
    }
    Edge& edge = _edges.emplace_back();
    edge.vertices = {&a, &b};
    a.edges.push_back(&edge);
    b.edges.push_back(&edge);
    return &edge;
  }

  void AddFace(Vertice& a, Vertice& b, Vertice& c) {
    Face& face = _faces.emplace_back();
    face.edges = {GetEdge(a, b), GetEdge(a, c), GetEdge(b, c)};
    for (Edge* edge : face.edges) edge->faces.push_back(&face);
  }

  // Whether the two faces of the edge lie in one plane. Edges on a border or shared by more than
  // two faces never count as flat.
  static bool HasEqualPlanes(const Edge& edge) {
    if (edge.faces.size() != 2) return false;
    auto otherEdge = [&edge](const Face& face) {
      return *std::find_if(face.edges.begin(), face.edges.end(), [&edge](const Edge* e) { return e != &edge; });
    };
    const Vector3 a = otherEdge(*edge.faces[0])->Direction();
    const Vector3 b = otherEdge(*edge.faces[1])->Direction();
    const float volume = Vector3::Dot(Vector3::Cross(edge.Direction(), a), b);
    return volume > -kFlatTolerance && volume < kFlatTolerance;
  }

  static void AssignLinearPosition(Vertice& vertex) {
    for (const Edge* edge : vertex.edges) {
      if (HasEqualPlanes(*edge)) continue;
      if (!vertex.linearPosition) {
        vertex.linearPosition = edge->Direction();
      } else if (!IsParallel(edge->Direction(), *vertex.linearPosition)) {
        vertex.linearPosition = Vector3::zero;
        return;
      }
    }
  }

  // Whether a face of `vertex` would degenerate or turn over if the vertex moved to `target`.
  static bool MoveWouldFlip(const Face& face, const Vertice& vertex, const Vector3& target) {
    const Edge* base = EdgeAvoiding(face, &vertex);
    const Vector3 a = base->vertices[0]->position;
    const Vector3 b = base->vertices[1]->position;
    const Vector3 moved = Vector3::Cross(target - a, b - a);
    const Vector3 now = Vector3::Cross(vertex.position - a, b - a);
    return moved.sqrMagnitude() < kDegenerateTolerance || now.sqrMagnitude() < kDegenerateTolerance ||
           Vector3::Dot(moved, now) < 0.0f;
  }

  static bool CanFollow(const Vertice& vertex, const Edge& edge) {
    if (vertex.IsStatic()) return false;
    if (vertex.linearPosition && !IsParallel(edge.Direction(), *vertex.linearPosition)) return false;
    const Vector3 target = edge.Other(&vertex)->position;
    for (const Edge* around : vertex.edges) {
      for (const Face* face : around->faces) {
        if (std::find(edge.faces.begin(), edge.faces.end(), face) != edge.faces.end()) continue;
        if (MoveWouldFlip(*face, vertex, target)) return false;
      }
    }
    return true;
  }

  // `vanishing` (of `face`, about to go) hands its other face to `surviving`.
  static void CollapseEdge(Edge& vanishing, Edge& surviving, Face& face) {
    if (vanishing.faces.size() == 1) {
      throw Unsupported("Collapsing an edge with only 1 face into another. This is not supported.");
    }
    Face* beyond =
        *std::find_if(vanishing.faces.begin(), vanishing.faces.end(), [&face](Face* f) { return f != &face; });
    *std::find(beyond->edges.begin(), beyond->edges.end(), &vanishing) = &surviving;
    *std::find(surviving.faces.begin(), surviving.faces.end(), &face) = beyond;
    for (Vertice* end : vanishing.vertices) EraseValue(end->edges, &vanishing);
  }

  // Moves `vertex` onto the other end of `edge`; the edge and its faces go.
  static void Collapse(Vertice& vertex, Edge& edge, int pass, std::vector<Vertice*>& next) {
    auto queue = [pass, &next](Vertice& candidate) {
      if (candidate.IsStatic() || candidate.queuedPass == pass) return;
      candidate.queuedPass = pass;
      next.push_back(&candidate);
    };
    Vertice& target = *edge.Other(&vertex);
    for (Face* face : edge.faces) {
      CollapseEdge(*EdgeAvoiding(*face, &target), *EdgeAvoiding(*face, &vertex), *face);
    }
    for (Edge* moved : vertex.edges) {
      if (moved == &edge) continue;
      *std::find(moved->vertices.begin(), moved->vertices.end(), &vertex) = &target;
      target.edges.push_back(moved);
      queue(*moved->Other(&target));
    }
    queue(target);
    EraseValue(target.edges, &edge);
    vertex.edges.clear();
    vertex.removed = true;
    edge.faces.clear();
  }

  std::vector<Vertice> _vertices;
  // Deques keep the addresses the graph links by.
  std::deque<Edge> _edges;
  std::deque<Face> _faces;
};

}  // namespace

void Weld(engine::Mesh& mesh, float /*threshold*/, float bucketStep) {
  if (!(bucketStep > 0.0f)) {
    engine::Debug::LogError("MeshColliderTools.Weld needs a positive bucket step; the mesh " + mesh.name +
                            " is left as it was");
    return;
  }
  const std::vector<Vector3>& vertices = mesh.vertices();
  Vector3 smallest = vertices.empty() ? Vector3::zero : vertices[0];
  for (const Vector3& vertex : vertices) smallest = Vector3::Min(smallest, vertex);
  const Vector3 origin = smallest - Vector3::one * kGridMargin;

  // Buckets are made as vertices reach them, so a fine step over a wide mesh costs nothing extra.
  std::map<std::tuple<long long, long long, long long>, std::vector<int>> buckets;
  std::vector<Vector3> kept;
  std::vector<int> placeOf(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 cell = (vertices[i] - origin) / bucketStep;
    std::vector<int>& bucket =
        buckets[{static_cast<long long>(std::floor(cell.x)), static_cast<long long>(std::floor(cell.y)),
                 static_cast<long long>(std::floor(cell.z))}];
    auto same = std::find_if(bucket.begin(), bucket.end(),
                             [&](int k) { return (kept[k] - vertices[i]).sqrMagnitude() < kWeldSqrDistance; });
    if (same != bucket.end()) {
      placeOf[i] = *same;
    } else {
      placeOf[i] = static_cast<int>(kept.size());
      bucket.push_back(placeOf[i]);
      kept.push_back(vertices[i]);
    }
  }

  std::vector<int> triangles = mesh.triangles();
  for (int& index : triangles) index = placeOf[index];
  mesh.Clear();
  mesh.SetVertices(std::move(kept));
  mesh.SetTriangles(std::move(triangles));
}

bool Simplify(engine::Mesh& mesh) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  try {
    Graph graph(mesh);
    graph.Simplify();
    graph.Rebuild(vertices, triangles);
  } catch (const Unsupported& error) {
    engine::Debug::LogError(error.what());
    return false;
  }
  const std::size_t count = vertices.size();
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetTriangles(std::move(triangles));
  mesh.SetNormals(std::vector<Vector3>(count, Vector3::up));
  mesh.RecalculateBounds();
  return true;
}

bool Simplify(engine::MeshCollider& collider) {
  if (!collider.sharedMesh()) {
    engine::Debug::LogError("MeshColliderTools.Simplify: the mesh collider on " + collider.name() +
                            " has no mesh to simplify");
    return false;
  }
  return Simplify(*collider.sharedMesh());
}

void SnapToGrid(engine::Mesh& mesh, float gridDelta) {
  if (gridDelta < kSmallestGridStep) return;
  std::vector<Vector3> vertices = mesh.vertices();
  for (Vector3& vertex : vertices) {
    for (int axis = 0; axis < 3; ++axis) vertex[axis] = std::nearbyint(vertex[axis] / gridDelta) * gridDelta;
  }
  mesh.SetVertices(std::move(vertices));
  mesh.RecalculateBounds();
}

}  // namespace brelmoss::MeshColliderTools
