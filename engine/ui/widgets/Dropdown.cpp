/*
 * Keeps a list of options with a chosen index, and builds the popup for choosing among them from
 * scratch each time it opens. Value changes go through Set, which clamps, refreshes the caption
 * and then notifies. Show creates two panels under the root canvas, a transparent blocker and the
 * list above it, whose buttons call back into the dropdown. Hide destroys both, and an open popup
 * is recognised by the _list reference.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Button.h"

namespace engine {
namespace {

// The list and its blocker sort over everything else on screen.
constexpr int kBlockerOrder = 29999;
// One above the blocker, so a click on a row reaches the row and a click elsewhere meets the
// blocker.
constexpr int kListOrder = 30000;
const Color kHighlighted{0.8f, 0.8f, 0.8f, 1.0f};

// The panel gets a canvas of its own so its sorting order can override that of its parent, and a
// raycaster so the graphics on that canvas can be hit.
RectTransform* CreatePanel(const std::string& name, RectTransform& parent, int sortingOrder) {
  GameObject* object = GameObject::Create<RectTransform>(name);
  auto* rect = static_cast<RectTransform*>(object->transform());
  rect->SetParent(&parent, false);
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  object->AddComponent<GraphicRaycaster>();
  return rect;
}

}  // namespace

// _list and _blocker are left null, since the open popup belongs to the source and the copy's Hide
// must not destroy it.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      _options(other._options),
      _value(other._value),
      _captionText(other._captionText),
      _captionImage(other._captionImage) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  _options = std::move(options);
  // Clamps the old index to the new list before the caption reads it: index 4 with three new
  // options becomes 2 and notifies. Set does nothing when the index still fits, so the caption is
  // refreshed separately for the new texts.
  Set(_value, true);
  RefreshShownValue();
}

// Appending leaves the existing indices as they were, so the value stays and nobody is notified.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) _options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  _options.insert(_options.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  _options.clear();
  // Set ignores an empty list, so the index is reset directly and without notification.
  _value = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
  _captionText = text;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  _captionImage = image;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  if (_options.empty()) return;
  int clamped = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
  if (clamped == _value) return;
  // Stored and shown before the event, so a listener sees the new value and caption.
  _value = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown = _options.empty() ? nullptr : &_options[static_cast<std::size_t>(_value)];
  if (Text* caption = _captionText.get()) caption->SetText(shown ? shown->text : std::string());
  if (Image* image = _captionImage.get()) {
    image->SetSprite(shown ? shown->image : nullptr);
    // The image is switched off when the option has no sprite, rather than left on with nothing to
    // show.
    image->SetEnabled(shown && shown->image);
  }
}

void Dropdown::Show() {
  if (IsExpanded() || !IsActive() || !IsInteractable()) return;
  auto* own = dynamic_cast<RectTransform*>(transform());
  Canvas* canvas = GetComponentInParent<Canvas>();
  RectTransform* canvasRect = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
  // Checked before anything is created, so a failed Show leaves no panel behind.
  if (!own || !canvasRect) {
    Debug::LogError("Dropdown '" + name() + "' is not under a canvas; its list can't be shown");
    return;
  }

  RectTransform* blocker = CreatePanel("Blocker", *canvasRect, kBlockerOrder);
  // Anchors at opposite corners with no size delta stretch the blocker over the whole root canvas.
  blocker->SetAnchorMin(Vector2::zero);
  blocker->SetAnchorMax(Vector2::one);
  blocker->SetSizeDelta(Vector2::zero);
  blocker->SetAnchoredPosition(Vector2::zero);
  blocker->gameObject()->AddComponent<Image>()->SetColor(Color::clear);
  // The panels are children of the root canvas, not of the dropdown, so their listeners hold a
  // reference they can test instead of a bare this.
  Ref<Dropdown> self = this;
  blocker->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->Hide();
  });

  // The list hangs from the dropdown's bottom edge, as wide as it, one row per option.
  Vector2 row = own->rect().size();
  RectTransform* list = CreatePanel("Dropdown List", *canvasRect, kListOrder);
  list->SetPivot({0.0f, 1.0f});
  // A dropdown of 160 by 30 with four options opens a list of 160 by 120. The top-left pivot makes
  // it grow downward from the corner it is placed on.
  list->SetSizeDelta({row.x, row.y * static_cast<float>(_options.size())});
  list->SetPosition(own->GetWorldCorners()[0]);
  list->gameObject()->AddComponent<Image>()->SetColor(Color::white);

  int fontSize = _captionText ? _captionText->fontSize() : 14;
  for (std::size_t i = 0; i < _options.size(); ++i) {
    GameObject* item = GameObject::Create<RectTransform>("Item " + std::to_string(i) + ": " + _options[i].text);
    auto* itemRect = static_cast<RectTransform*>(item->transform());
    itemRect->SetParent(list, false);
    itemRect->SetAnchorMin({0.0f, 1.0f});
    itemRect->SetAnchorMax({1.0f, 1.0f});
    itemRect->SetPivot({0.5f, 1.0f});
    itemRect->SetSizeDelta({0.0f, row.y});
    // Rows hang from the list's top edge, so with a height of 30 row 2 sits at -60.
    itemRect->SetAnchoredPosition({0.0f, -row.y * static_cast<float>(i)});
    item->AddComponent<Image>()->SetColor(static_cast<int>(i) == _value ? kHighlighted : Color::white);
    // Copied into the listener, so each row keeps its own index after the loop moves on.
    int index = static_cast<int>(i);
    item->AddComponent<Button>()->onClick.AddListener([self, index] {
      if (!self) return;
      // Choosing the current option again changes and notifies nothing, but the list still closes.
      self->SetValue(index);
      self->Hide();
    });

    GameObject* label = GameObject::Create<RectTransform>("Item Label");
    auto* labelRect = static_cast<RectTransform*>(label->transform());
    labelRect->SetParent(itemRect, false);
    labelRect->SetAnchorMin(Vector2::zero);
    labelRect->SetAnchorMax(Vector2::one);
    // With stretched anchors the delta is relative to the row, so the label is 20 units narrower
    // than it.
    labelRect->SetSizeDelta({-20.0f, 0.0f});
    Text* text = label->AddComponent<Text>();
    text->SetText(_options[i].text);
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAnchor::MiddleLeft);
    // Keeps the label from taking the hit in place of the row's image.
    text->SetRaycastTarget(false);
  }
  _list = list->gameObject();
  _blocker = blocker->gameObject();
}

void Dropdown::Hide() {
  if (_list) Object::Destroy(_list.get());
  if (_blocker) Object::Destroy(_blocker.get());
  // Clearing the references makes IsExpanded false right away, and a second Hide finds nothing to
  // destroy.
  _list = nullptr;
  _blocker = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnDisable() {
  // The popup lies outside this object's hierarchy, so it would stay on screen if it were not
  // closed here.
  Hide();
  Selectable::OnDisable();
}

// The popup references are not remapped, as a copy starts without them.
void Dropdown::RemapReferences(ReferenceMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(_captionText);
  map.Remap(_captionImage);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
