/*
 * Turns the empty strings inside a JSON value into nulls, editing it in place at any depth.
 */
#include "game/data/SaveRecordJson.h"

namespace brelmoss {

void NullEmptyStrings(engine::json::Json& json) {
  if (json.is_string()) {
    if (json.get_ref<const std::string&>().empty()) json = nullptr;
  } else if (json.is_structured()) {
    // Iterating an object yields its values, so its keys stay untouched.
    for (auto& item : json) NullEmptyStrings(item);
  }
}

}  // namespace brelmoss
