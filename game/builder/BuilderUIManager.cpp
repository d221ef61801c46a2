#include "game/builder/BuilderUIManager.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/tween/UiTweens.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {

void BuilderUIManager::UpdateCoins() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  engine::Text* counter = references.FeezText.get();
  if (counter && hub) counter->SetText(std::to_string(hub->CurrencySaveState.State.HardCurrency));
}

void BuilderUIManager::SetXP(int xp, int max, int level, bool animate) {
  const float ratio = max > 0 ? static_cast<float>(xp) / static_cast<float>(max) : 1.0f;
  if (engine::Text* text = references.XPText.get()) text->SetText(std::to_string(xp) + "/" + std::to_string(max) + "XP");
  engine::Image* gauge = references.GaujeFiller.get();
  engine::Text* levelText = references.LvlText.get();
  const std::string levelLine = "Level " + std::to_string(level);
  if (!animate || !gauge) {
    if (gauge) gauge->SetFillAmount(ratio);
    if (levelText) levelText->SetText(levelLine);
    return;
  }
  _xpTween.Kill();
  if (ratio >= gauge->fillAmount()) {
    _xpTween = engine::DOFillAmount(gauge, ratio, 0.5f);
    if (levelText) levelText->SetText(levelLine);
    return;
  }
  // A level was gained: the gauge ends the old level before it starts the new one.
  _xpTween = engine::DOFillAmount(gauge, 1.0f, 0.25f)
                 .OnComplete([self = engine::Ref<BuilderUIManager>(this), ratio, levelLine] {
                   BuilderUIManager* screen = self.get();
                   engine::Image* filler = screen ? screen->references.GaujeFiller.get() : nullptr;
                   if (!filler) return;
                   filler->SetFillAmount(0.0f);
                   screen->_xpTween = engine::DOFillAmount(filler, ratio, 0.25f).OnComplete([self, levelLine] {
                     BuilderUIManager* done = self.get();
                     if (engine::Text* text = done ? done->references.LvlText.get() : nullptr) text->SetText(levelLine);
                   });
                 });
}

void BuilderUIManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.FeezText);
  map.Remap(references.GaujeFiller);
  map.Remap(references.XPText);
  map.Remap(references.LvlText);
}

}  // namespace brelmoss
