#pragma once

// The engine's built-in shapes, centred on the origin: a cube of side 1, a sphere of diameter 1,
// a cylinder of diameter 1 and height 2 along y, a quad of side 1 in the xy plane facing -z
// (towards a camera that looks along +z), and a plane of 10 × 10 in the xz plane facing up. Each
// comes with normals and texture coordinates.

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Sphere, Cylinder, Cube, Plane, Quad };

// The shared mesh of a shape, built on first use. Do not change it: every primitive uses it (a
// MeshFilter's mesh() hands out a copy for changes).
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

// The sphere in a quarter of the triangles (8 rings of 12 segments), for the many small spheres
// a far camera shows a few pixels across, such as a match's balls. Shared as PrimitiveMesh's are.
std::shared_ptr<Mesh> CoarseSphereMesh();

}  // namespace engine
