/*
 * Joins the component's own switch with its object's active state; unattached counts as inactive.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const { return enabled() && gameObject() && gameObject()->activeInHierarchy(); }

}  // namespace engine
