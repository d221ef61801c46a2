#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/home/TowerColor.h"

namespace brelmoss {

// One colour of the colour list: its tile, ticked while it is the player's colour.
class UIColorSelectionElement : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> Tick;
  };

  EditorReferences references;

  void Populate(const TowerColor& color, std::function<void()> callback);
  // The tick shows while PlayerSaveData.BallSkinId is this colour's skin.
  void Refresh();
  // The player takes this colour (the player record is marked dirty), then the callback runs.
  void ON_CLICK();

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  TowerColor _color;
  std::function<void()> _callback;
};

// The player colours to pick from, one entry per entry of the colour table, in table order.
class UIColorSelectionList : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::Transform> ElementsContainer;
    engine::Ref<UIColorSelectionElement> ColorElementPrefab;
  };

  EditorReferences references;

  // Built on first use, the ticks set, then the container opens sideways.
  void Show(std::function<void()> callback);
  void Hide();
  // The entries, once: later calls keep the first callback.
  void Populate(std::function<void()> callback);
  void RefreshElements();

  const std::vector<engine::Ref<UIColorSelectionElement>>& Elements() const { return _elements; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<UIColorSelectionElement>> _elements;
  bool _populated = false;
};

}  // namespace brelmoss
