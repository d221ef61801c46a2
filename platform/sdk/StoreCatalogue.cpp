#include "platform/sdk/StoreCatalogue.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "platform/sdk/RecordFile.h"

namespace platform {

const StoreProduct* StoreCatalogue::Find(const std::string& productId) const {
  for (const StoreProduct& product : Products) {
    if (product.Id == productId) return &product;
  }
  return nullptr;
}

std::optional<StoreCatalogue> StoreCatalogue::Load(const std::string& path) {
  if (!engine::Files::Exists(path)) {
    engine::Debug::LogError("Ombrixkit: no store catalogue at " + path);
    return std::nullopt;
  }
  std::optional<StoreCatalogue> catalogue = LoadRecordFile<StoreCatalogue>(path);
  if (catalogue && catalogue->Products.empty()) {
    engine::Debug::LogError("Ombrixkit: the store catalogue " + path + " has no product");
    return std::nullopt;
  }
  return catalogue;
}

}  // namespace platform
