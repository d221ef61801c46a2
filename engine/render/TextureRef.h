#pragma once

#include <memory>
#include <string>

#include "engine/io/JsonRecord.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A designer asset's reference to a picture, written in JSON as the picture's id: "maps/W1_L1"
// is the PNG file content/assets/maps/W1_L1.png. The picture is decoded when the reference is read;
// an id that does not decode, or that would leave the assets folder, is a read error of the
// referring asset. Null or an absent key leaves the reference empty.
class TextureRef {
 public:
  TextureRef() = default;

  // The picture of `id`, or an empty reference (with an error line) when it does not load.
  static TextureRef Load(const std::string& id);

  const std::string& id() const { return _id; }
  Texture2D* get() const { return _texture.get(); }
  const std::shared_ptr<Texture2D>& shared() const { return _texture; }
  Texture2D* operator->() const { return _texture.get(); }
  Texture2D& operator*() const { return *_texture; }
  explicit operator bool() const { return _texture != nullptr; }

  json::Json ToJsonValue() const;
  bool ReadJsonValue(const json::Json& json, std::string& expected);

 private:
  std::string _id;
  std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine
