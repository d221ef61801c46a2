#pragma once

#include "engine/render/PrimitiveMesh.h"

namespace engine {

class GameObject;

// A new root object named after the shape ("Cube", "Sphere", ...) with a MeshFilter holding the
// shape's shared mesh and a MeshRenderer with the shared default material (white). The engine
// also gives a primitive a collider of its shape; that belongs with the physics colliders and is
// added there.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace engine
