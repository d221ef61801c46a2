/*
 * A result is valid only while both its object and its raycaster exist.
 */
#include "engine/ui/events/RaycastResult.h"

#include "engine/ui/events/BaseRaycaster.h"

namespace engine {

bool RaycastResult::isValid() const { return gameObject && module; }

}  // namespace engine
