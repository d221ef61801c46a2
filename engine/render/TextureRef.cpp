/*
 * Resolves a picture id to a decoded texture and writes it back to JSON as that id. Reading goes
 * through Load, whose empty result becomes a read error.
 */
#include "engine/render/TextureRef.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/io/Files.h"

namespace engine {

TextureRef TextureRef::Load(const std::string& id) {
  std::optional<std::string> file =
      Files::ContainedPath(Files::Join(Application::contentPath(), "assets"), id + ".png");
  if (!file) return {};  // the path check has logged why
  TextureRef loaded;
  loaded._texture = Texture2D::LoadFromFile(*file);
  if (!loaded._texture) return {};
  // Reached only with a texture in hand, so `_id` is never set without one.
  loaded._texture->name = id;
  loaded._id = id;
  return loaded;
}

json::Json TextureRef::ToJsonValue() const { return _texture ? json::Json(_id) : json::Json(nullptr); }

bool TextureRef::ReadJsonValue(const json::Json& json, std::string& expected) {
  if (!json.is_string()) {
    expected = "a picture id";
    return false;
  }
  // Loaded into a local first, so a failed read leaves the current picture in place.
  TextureRef loaded = Load(json.get<std::string>());
  if (!loaded) {
    expected = "a picture that loads, not \"" + json.get<std::string>() + "\"";
    return false;
  }
  *this = std::move(loaded);
  return true;
}

}  // namespace engine
