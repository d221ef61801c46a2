/*
 * Builds UI trees and plays mouse gestures for the tests. The builders attach finished objects to
 * the scene and return raw pointers, while the gestures queue input through InputFeed and call
 * Step to let the engine handle it.
 */
#include "tests/engine/ui/UIFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace testing_support {

using namespace engine;

UIFixture::UIFixture() {
  // The screen size is static and outlives the fixture, so it is set for each test here and set
  // again, to 540 x 960, in the destructor.
  Screen::SetWidth(kScreenWidth);
  Screen::SetHeight(kScreenHeight);
}

UIFixture::~UIFixture() {
  Screen::SetWidth(540);
  Screen::SetHeight(960);
}

Canvas* UIFixture::MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  object->AddComponent<GraphicRaycaster>();
  return canvas;
}

RectTransform* UIFixture::MakeRect(const std::string& name, Transform* parent, const Vector2& anchoredPosition,
                                   const Vector2& size, const Vector2& anchorMin, const Vector2& anchorMax,
                                   const Vector2& pivot) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  // The cast holds because the object was created with a RectTransform as its transform.
  auto* rect = static_cast<RectTransform*>(object->transform());
  // The parent comes first, as the anchors refer to it; the anchored position comes last, so no
  // later setter can disturb it.
  rect->SetParent(parent, false);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(anchoredPosition);
  return rect;
}

Image* UIFixture::MakeImage(const std::string& name, Transform* parent, const Vector2& anchoredPosition,
                            const Vector2& size) {
  return MakeRect(name, parent, anchoredPosition, size)->gameObject()->AddComponent<Image>();
}

EventSystem* UIFixture::MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

void UIFixture::Click(const Vector2& at) {
  InputFeed::MoveMouse(at);
  InputFeed::PressMouseButton(0);
  InputFeed::ReleaseMouseButton(0);
  Step();
}

void UIFixture::Drag(const Vector2& from, const Vector2& to, int steps) {
  InputFeed::MoveMouse(from);
  InputFeed::PressMouseButton(0);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // The fraction reaches exactly 1 on the last step, so the pointer ends on `to`: from 0 to 100
    // in 4 steps it visits 25, 50, 75 and 100. With the press and release frames, a drag takes
    // steps + 2 frames.
    InputFeed::MoveMouse(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
    Step();
  }
  InputFeed::ReleaseMouseButton(0);
  Step();
}

}  // namespace testing_support
