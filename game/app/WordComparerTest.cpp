#include "game/app/WordComparerTest.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "game/app/JaroWinklerDistance.h"

namespace brelmoss {

void WordComparerTest::CALLBACK_EVENT_OnWordEdit() {
  if (!input1 || !input2 || !resultText) {
    engine::Debug::LogError("WordComparerTest on " + name() + " misses an input field or its result text");
    return;
  }
  const double proximity = JaroWinklerDistance::Proximity(input1->text(), input2->text());
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2f%%", 100.0 * proximity);
  resultText->SetText(shown);
}

void WordComparerTest::RemapReferences(engine::ReferenceMap& map) {
  engine::MonoBehaviour::RemapReferences(map);
  map.Remap(input1);
  map.Remap(input2);
  map.Remap(resultText);
}

}  // namespace brelmoss
