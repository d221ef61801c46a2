#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"

namespace brelmoss {

// Developer screen: shows how alike the words typed in two fields are, as a percentage.
class WordComparerTest : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::InputField> input1;
  engine::Ref<engine::InputField> input2;
  engine::Ref<engine::Text> resultText;

  // Bound to both fields' edits in the scene: resultText shows 100 × the proximity of the two
  // words with two decimals and a "%" ("96.11%").
  void CALLBACK_EVENT_OnWordEdit();

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
