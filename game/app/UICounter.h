#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// A number on its own text, written only when it changes.
class UICounter : public engine::MonoBehaviour {
 public:
  // Written before the number.
  std::string Prefix;

  // Writes Prefix and `nb` when `nb` differs from the number shown, with a bump when `withAnim`.
  // The counter starts at -1, so -1 first writes nothing.
  void SetCounter(int nb, bool withAnim);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  int _counter = -1;
  engine::Ref<engine::Text> _text;
};

}  // namespace brelmoss
