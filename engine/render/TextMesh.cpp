/*
 * Keeps enabled text meshes on one list, made on first use: OnEnable adds to it, OnDisable
 * removes, and allEnabled returns its items.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/EnabledList.h"

namespace engine {
namespace {

EnabledList<TextMesh, EnabledOrder::Creation>& Enabled() {
  static auto& list = EnabledList<TextMesh, EnabledOrder::Creation>::Make();
  return list;
}

}  // namespace

std::vector<TextMesh*> TextMesh::allEnabled() { return Enabled().items(); }

void TextMesh::OnEnable() { Enabled().Add(*this); }

void TextMesh::OnDisable() { Enabled().Remove(*this); }

}  // namespace engine
