#pragma once

// A choice among options. The caption shows the chosen option; a click opens a list of the
// options over the rest of the UI (with a blocker behind it that closes the list when pressed),
// and clicking an option chooses it and closes the list.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  UIEvent<int> onValueChanged;

  const std::vector<OptionData>& options() const { return _options; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();
  // The chosen option's index, clamped to the options; a change notifies and refreshes the caption.
  // Nothing changes while there are no options.
  int value() const { return _value; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  Text* captionText() const { return _captionText.get(); }
  void SetCaptionText(Text* text);
  Image* captionImage() const { return _captionImage.get(); }
  void SetCaptionImage(Image* image);

  // Shows the chosen option in the caption (text and image); an empty caption without options.
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(_list); }

  Dropdown() = default;
  // A copy has no open list.
  Dropdown(const Dropdown& other);

  void OnPointerClick(PointerEventData& eventData) override;

  void RemapReferences(ReferenceMap& map) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int value, bool notify);

  std::vector<OptionData> _options;
  int _value = 0;
  Ref<Text> _captionText;
  Ref<Image> _captionImage;
  Ref<GameObject> _list;
  Ref<GameObject> _blocker;
};

}  // namespace engine
