/*
 * Runs the builder screen from the building sheet and the player data. Init keeps the sheet's rows
 * and opens the first category; from then on a tab change filters the kept rows and hands them to
 * the list, while RefreshBuildingList lets the list update itself without filtering again. The XP
 * gauge is driven by tweens, and the newest one is held so that the next change can stop it.
 * Widgets are tested before use, so a screen without one of them still works.
 */
#include "game/builder/BuilderUIManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/tween/UiTweens.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/UIBuildingBuiltPopup.h"
#include "game/builder/UIBuildingList.h"
#include "game/builder/UIBuildingPopup.h"
#include "game/builder/UIBuildingTabs.h"
#include "game/config/DataManager.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // Passing both end iterators makes std::equal compare the lengths too, so a category does not
  // match a longer one that begins with it.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

void BuilderUIManager::Awake() {
  if (engine::GameObject* menu = references.BuilderMenuContainer.get()) menu->SetActive(false);
}

void BuilderUIManager::Init() {
  Island.UpdateXP(false);
  _buildings.clear();
  std::vector<std::string> categories;
  if (const auto rows = DataManager::GetAll<RCM_BuildingsData>()) {
    for (const RCM_BuildingsData& row : *rows) {
      // Each pointer aims at one row but shares ownership of the whole table, so the rows stay
      // valid after this function without being copied.
      _buildings.emplace_back(rows, &row);
      // A linear search keeps the order of first appearance: rows of types A, B, A, C give the
      // tabs A, B, C.
      if (std::find(categories.begin(), categories.end(), row.Buiding_type()) == categories.end())
        categories.push_back(row.Buiding_type());
    }
  }
  if (categories.empty()) {
    engine::Debug::LogError("BuilderUIManager: the building sheet has no rows; the building list stays empty");
    if (UIBuildingList* list = references.UIBuildingList.get()) list->Clean();
  } else {
    ChangeTab(categories.front());
  }
  UpdateCoins();
  OpenBuilder();
}

void BuilderUIManager::ChangeTab(const std::string& category) {
  // Must be set before UpdateBuildingList, which filters by it.
  _currentTab = category;
  if (UIBuildingTabs* tabs = references.UIBuildingTabs.get()) tabs->ChangeTab(category);
  UpdateBuildingList();
}

void BuilderUIManager::UpdateBuildingList() {
  UIBuildingList* list = references.UIBuildingList.get();
  if (!list) return;
  std::vector<std::shared_ptr<const RCM_BuildingsData>> rows;
  for (const auto& row : _buildings)
    if (SameIgnoringCase(row->Buiding_type(), _currentTab)) rows.push_back(row);
  list->Clean();
  list->Populate(rows);
}

void BuilderUIManager::RefreshBuildingList() {
  if (UIBuildingList* list = references.UIBuildingList.get()) list->Refresh();
}

void BuilderUIManager::OpenBuildingDetail(Building& building) {
  if (UIBuildingPopup* popup = references.Popup.get()) popup->Open(building);
}

void BuilderUIManager::OpenBuildingBuiltPopup(Building& building) {
  if (UIBuildingBuiltPopup* popup = references.PopupBuilt.get()) popup->Open(building);
}

void BuilderUIManager::OpenBuilder() {
  if (engine::GameObject* menu = references.BuilderMenuContainer.get()) menu->SetActive(true);
}

void BuilderUIManager::ShowNotif(Building& /*building*/) {}

void BuilderUIManager::UpdateCoins() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  engine::Text* counter = references.FeezText.get();
  if (counter && hub) counter->SetText(std::to_string(hub->CurrencySaveState.State.HardCurrency));
}

void BuilderUIManager::SetXP(int xp, int max, int level, bool animate) {
  // 30 XP of 120 fill a quarter of the gauge. A max of 0 or less shows it full and avoids the
  // division.
  const float ratio = max > 0 ? static_cast<float>(xp) / static_cast<float>(max) : 1.0f;
  if (engine::Text* text = references.XPText.get()) text->SetText(std::to_string(xp) + "/" + std::to_string(max) + "XP");
  engine::Image* gauge = references.GaujeFiller.get();
  const BuilderManager* builder = BuilderManager::Instance();
  if (const BallSkinParameters* skin = builder ? builder->Skin() : nullptr; skin && gauge)
    gauge->SetColor(skin->Color.shadowColor);
  engine::Text* levelText = references.LvlText.get();
  const std::string levelLine = "Level " + std::to_string(level);
  // Without a gauge there is no tween whose end could write the level, so the text is set at once,
  // as it is without animation.
  if (!animate || !gauge) {
    if (gauge) gauge->SetFillAmount(ratio);
    if (levelText) levelText->SetText(levelLine);
    return;
  }
  // A tween still running would write the fill amount at the same time as the new one.
  _xpTween.Kill();
  // From 0.4 to 0.7 the gauge moves straight there in half a second. From 0.8 to 0.2 it fills to
  // 1, drops to 0 and rises to 0.2, in two legs of a quarter second each.
  if (ratio >= gauge->fillAmount()) {
    _xpTween = engine::DOFillAmount(gauge, ratio, 0.5f);
    if (levelText) levelText->SetText(levelLine);
    return;
  }
  // A level was gained: the gauge ends the old level before it starts the new one.
  _xpTween = engine::DOFillAmount(gauge, 1.0f, 0.25f)
                 .OnComplete([self = engine::Ref<BuilderUIManager>(this), ratio, levelLine] {
                   // The tween can outlive the screen, so the callback holds a Ref and looks up
                   // the screen and its gauge again before touching them.
                   BuilderUIManager* screen = self.get();
                   engine::Image* filler = screen ? screen->references.GaujeFiller.get() : nullptr;
                   if (!filler) return;
                   filler->SetFillAmount(0.0f);
                   // The second leg replaces the stored tween, so a later SetXP stops this leg and
                   // not the finished first one.
                   screen->_xpTween = engine::DOFillAmount(filler, ratio, 0.25f).OnComplete([self, levelLine] {
                     BuilderUIManager* done = self.get();
                     if (engine::Text* text = done ? done->references.LvlText.get() : nullptr) text->SetText(levelLine);
                   });
                 });
}

void BuilderUIManager::ShowSettings() {
  if (HomeUISettings* settings = references.Settings.get()) settings->Show();
}

// Lists each field of EditorReferences; a newly added field needs its own line here to be remapped
// as well.
void BuilderUIManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.FeezText);
  map.Remap(references.BuilderMenuContainer);
  map.Remap(references.UIBuildingList);
  map.Remap(references.UIBuildingTabs);
  map.Remap(references.GaujeFiller);
  map.Remap(references.XPText);
  map.Remap(references.LvlText);
  map.Remap(references.Popup);
  map.Remap(references.PopupBuilt);
  map.Remap(references.Settings);
}

}  // namespace brelmoss
