/*
 * Captures the children of a container one after another in a coroutine. Space makes Update call
 * Shot, which restarts CapturePass; that shows a child, waits for the end of the frame and passes
 * the path from FileName to zzTransparencyCapture. The visible child is remembered in _shown, so
 * the next step or the next pass can hide it first.
 */
#include "game/tools/ScreenShot.h"

#include "engine/core/Object.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/routines/Waits.h"
#include "game/tools/zzTransparencyCapture.h"

namespace brelmoss {
namespace {

bool SafeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
         c == '-' || c == '(' || c == ')' || c == '.';
}

}  // namespace

void ScreenShot::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Shot();
}

void ScreenShot::Shot() {
  if (_pass.IsRunning()) StopCoroutine(_pass);
  _pass = StartCoroutine(CapturePass());
}

std::string ScreenShot::FileName(const std::string& objectName) {
  std::string name;
  for (char c : objectName) name += SafeCharacter(c) ? c : '_';
  // Added before the dot check, so a trailing dot counts too: "a." becomes "a..png" and then
  // "a_.png".
  name += ".png";
  // Dots stay for names like "Ball.v2", but never two in a row.
  for (std::size_t dots = name.find(".."); dots != std::string::npos; dots = name.find("..")) name[dots] = '_';
  return std::string(Folder) + "/" + name;
}

engine::Routine ScreenShot::CapturePass() {
  // At once rather than at the end of the frame: the first capture comes before that.
  for (engine::ParticleSystem* particles : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
    engine::Object::DestroyImmediate(particles);
  for (int i = 0;; ++i) {
    // The container and its child count are read afresh each round, since either can change during
    // the wait below.
    engine::GameObject* container = ObjectContainer.get();
    if (!container || i >= container->transform()->childCount()) break;
    engine::GameObject* child = container->transform()->GetChild(i)->gameObject();
    if (engine::GameObject* previous = _shown.get()) previous->SetActive(false);
    child->SetActive(true);
    _shown = child;
    co_await engine::WaitForEndOfFrame{};
    // Read again through the Ref after the wait: a child destroyed in the meantime is skipped and
    // the pass goes on.
    if (engine::GameObject* captured = _shown.get()) zzTransparencyCapture::captureScreenshot(FileName(captured->name()));
  }
}

void ScreenShot::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(ObjectContainer);
  map.Remap(_shown);
}

}  // namespace brelmoss
