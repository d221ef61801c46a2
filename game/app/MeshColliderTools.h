#pragma once

namespace engine {
class Mesh;
class MeshCollider;
}  // namespace engine

// Clean-up of meshes merged from many small pieces (the home map's cells): welding their shared
// corners, then dropping every vertex that does not shape the surface.
namespace brelmoss::MeshColliderTools {

// Merges each vertex into the first kept vertex of its grid bucket (cubes of `bucketStep`, which
// must be positive) whose squared distance to it is below 0.001. Vertices closer than that across a
// bucket border stay apart. The mesh keeps the vertices in first-seen order and its triangles, in
// order and renumbered (collapsed ones too); normals, uv and colours are dropped. `threshold` is
// not read: the merge distance is fixed, and callers pass 0.
void Weld(engine::Mesh& mesh, float threshold, float bucketStep);

// Collapses every vertex that lies inside a flat area, or on a straight crease or border, into a
// neighbour, as long as no other triangle would turn over or degenerate; corners stay. The mesh
// gets the vertices that were not collapsed (unused ones too) in their order, the remaining
// triangles with their winding (a collapsed corner replaced by its neighbour), the
// normal (0, 1, 0) on every vertex and fresh bounds. A mesh the graph cannot handle (an edge with
// one face to collapse, a degenerate triangle) logs an error, is left as it was, and gives false.
bool Simplify(engine::Mesh& mesh);
// Simplify on the collider's shared mesh, which its mesh filter may share too. A collider without
// a mesh logs an error and gives false.
bool Simplify(engine::MeshCollider& collider);

// Moves every coordinate to the nearest multiple of `gridDelta` (halves to even); a step below
// 0.00001 leaves the mesh alone.
void SnapToGrid(engine::Mesh& mesh, float gridDelta);

}  // namespace brelmoss::MeshColliderTools
