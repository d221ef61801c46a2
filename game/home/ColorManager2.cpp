/*
 * Both lookups end in GetBySkinParam, so the fallback to the first entry is decided in one place.
 * The chosen id lives in the player-data hub, not here.
 */
#include "game/home/ColorManager2.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {

void ColorManager2::Start() { DontDestroyOnLoad(gameObject()); }

const TowerColor* ColorManager2::GetBySkinParam(const std::string& id) const {
  const std::vector<TowerColor>& colors = references.Colors;
  if (colors.empty()) {
    engine::Debug::LogError("ColorManager2: the colour table is empty");
    return nullptr;
  }
  auto found = std::find_if(colors.begin(), colors.end(), [&id](const TowerColor& color) {
    // An entry without a ball skin matches no id, but can still be returned as the fallback when
    // it comes first.
    return color.SkinParameter && color.SkinParameter->Id == id;
  });
  return found == colors.end() ? &colors.front() : &*found;
}

const TowerColor* ColorManager2::GetCurrentColor() const {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("ColorManager2.GetCurrentColor: no NakamaPlayerData");
    return GetBySkinParam(DefaultColor);
  }
  // A reference, so filling in the default below writes into the save record itself.
  std::string& chosen = hub->PlayerSaveData.State.BallSkinId;
  if (chosen.empty()) chosen = DefaultColor;
  return GetBySkinParam(chosen);
}

void ColorManager2::ChooseColor(const std::string& id) {
  if (NakamaPlayerData* hub = NakamaPlayerData::Instance()) {
    // The id is not checked against the table; an unknown one shows as the first entry at the next
    // lookup.
    hub->PlayerSaveData.State.BallSkinId = id;
  } else {
    engine::Debug::LogError("ColorManager2.ChooseColor: no NakamaPlayerData");
  }
}

}  // namespace brelmoss
