#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace brelmoss {

// An area that slows the balls of other players touching it (the ice zone of the ice ball and the
// ice tower ability). Its trigger collider carries the tag "EffectZone"; what a zone does to a ball
// is the ball's rule.
class EffectZone : public engine::MonoBehaviour {
 public:
  enum class ZoneType { Ice = 0 };

  struct EditorReferences {
    // Scaled with the zone.
    engine::Ref<engine::Transform> ToScale;
  };

  // How long a zone lasts after Set.
  static constexpr float LIFETIME = 4.0f;

  EditorReferences References;
  ZoneType Type = ZoneType::Ice;

  // Right after the zone is made: its owner and radius; the zone goes LIFETIME seconds later.
  void Set(float radius, int playerId);
  int OwnerId() const { return _playerId; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  int _playerId = -1;
};

}  // namespace brelmoss
