/*
 * Reads and parses the JSON document behind an asset id, and keeps loaded assets in one cache
 * shared by all asset types. The Load template asks Cached first, and calls Store only once an
 * asset was built.
 */
#include "engine/io/Assets.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using CacheKey = std::pair<std::type_index, std::string>;

std::map<CacheKey, std::shared_ptr<void>>& Cache() {
  static std::map<CacheKey, std::shared_ptr<void>> cache;
  return cache;
}

}  // namespace

// Drops only the references of the cache: an asset held elsewhere lives on, and the next load
// builds a separate object.
void Assets::ClearCache() { Cache().clear(); }

std::optional<json::Json> Assets::ReadDocument(std::string_view id) {
  std::optional<std::string> file =
      Files::ContainedPath(Files::Join(Application::contentPath(), "assets"), std::string(id) + ".json");
  if (!file) return std::nullopt;
  std::optional<std::string> text = Files::ReadText(*file);
  if (!text) return std::nullopt;
  std::string error;
  json::Json document = json::Parse(*text, &error);
  if (document.is_discarded()) {
    LogUnreadable(id, error);
    return std::nullopt;
  }
  return document;
}

std::shared_ptr<void> Assets::Cached(std::type_index type, std::string_view id) {
  // The type is part of the key because Load casts the untyped pointer back to it unchecked.
  auto found = Cache().find(CacheKey(type, std::string(id)));
  return found == Cache().end() ? nullptr : found->second;
}

void Assets::Store(std::type_index type, std::string_view id, std::shared_ptr<void> asset) {
  Cache()[CacheKey(type, std::string(id))] = std::move(asset);
}

void Assets::LogUnreadable(std::string_view id, const std::string& error) {
  Debug::LogError("Could not read asset \"" + std::string(id) + "\": " + error);
}

}  // namespace engine
