/*
 * Builds the tower carousel once, then keeps its marks, its use button and the saved tower choice
 * in step. Scrolling and tapping both end in OnScrollToIndex, which records the element in view in
 * _currentIndex. The use button equips that element's tower and refreshes the screen from the save
 * state. Lookups by Index() and by place in _currentItems both occur, so the two must agree;
 * RefreshButtons renumbers the elements to keep them so.
 */
#include "game/home/HomeUITowers.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "game/app/App.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUISubScreen.h"

namespace brelmoss {
namespace {

constexpr const char* ScreenName = "HomeUITowers";

}  // namespace

void HomeUITowers::Initialize() {
  if (_initialized) return;
  // Set before the work, so a second call cannot add another listener or another set of elements.
  _initialized = true;
  gameObject()->SetActive(true);
  if (SnapScrollView* scroll = references.scrollView.get()) {
    scroll->OnElementHighlighted.AddListener([self = engine::Ref<HomeUITowers>(this)](int i) {
      // The listener holds a Ref rather than a bare pointer and does nothing when it no longer
      // resolves.
      if (HomeUITowers* screen = self.get()) screen->OnScrollToIndex(i);
    });
  }
  _currentItems = HomeUISubScreen::BuildItems(references.prefab.get(), App::Parameters().TowerParameters,
                                              [self = engine::Ref<HomeUITowers>(this)](int i) {
                                                if (HomeUITowers* screen = self.get()) screen->OnSelectSkin(i);
                                              });
  HomeUISubScreen::RebuildLayout(references.scrollView.get(), ScreenName);
  gameObject()->SetActive(false);
}

void HomeUITowers::Show() {
  // The refresh below needs the elements, whichever start step built them or none.
  Initialize();
  // Must follow Initialize, whose first run ends by switching the screen off.
  HomeUISubScreen::Open(*gameObject(), references.container.get());
  RefreshButtons();
}

void HomeUITowers::Hide() { HomeUISubScreen::Close(*gameObject(), references.container.get()); }

void HomeUITowers::CALLBACK_BUTTON_Close() {
  const HomeManager* home = HomeManager::Instance();
  // The main menu is told before the fold starts; without a home or menu the screen still closes.
  if (HomeUIMain* menu = home ? home->references.mainUi.get() : nullptr) menu->OnCloseSubMenu();
  Hide();
}

HomeUITowerSnapElement* HomeUITowers::ItemAt(int index) const {
  // Searches by the element's own index, not by its place in the vector; an index no element has
  // gives null.
  for (const engine::Ref<HomeUITowerSnapElement>& ref : _currentItems) {
    if (HomeUITowerSnapElement* item = ref.get(); item && item->Index() == index) return item;
  }
  return nullptr;
}

void HomeUITowers::RefreshButtons() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("HomeUITowers: no player data to show the towers of");
    return;
  }
  for (const engine::Ref<HomeUITowerSnapElement>& ref : _currentItems) {
    if (HomeUITowerSnapElement* item = ref.get()) item->SetUnlocked(true);
  }
  // Numbering and layout come first, because the jump below reads an element's XPosition and
  // OnScrollToIndex finds it by index.
  HomeUISubScreen::Reindex(_currentItems);
  HomeUISubScreen::RebuildLayout(references.scrollView.get(), ScreenName);
  const std::string& equipped = hub->AbilitySaveState.State.TowerAbility;
  for (std::size_t k = 0; k < _currentItems.size(); ++k) {
    HomeUITowerSnapElement* item = _currentItems[k].get();
    if (!item || !item->Parameters()) continue;
    const bool selected = item->Parameters()->Id == equipped;
    item->SetSelected(selected);
    // Only the equipped tower moves the carousel. If no element matches, the scroll position, the
    // use button and _currentIndex stay as they were.
    if (!selected) continue;
    HomeUISubScreen::JumpTo(references.scrollView.get(), *item, ScreenName);
    OnScrollToIndex(static_cast<int>(k));
  }
}

void HomeUITowers::OnScrollToIndex(int i) {
  // Recorded before the checks, so it can name an index without an element;
  // CALLBACK_BUTTON_OnUseSkin looks it up again and returns if nothing is found.
  _currentIndex = i;
  const HomeUITowerSnapElement* item = ItemAt(i);
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!item || !item->Parameters() || !hub) return;
  const std::string& id = item->Parameters()->Id;
  // The button shows only for a tower that is not the equipped one.
  if (engine::GameObject* use = references.useButton.get()) use->SetActive(id != hub->AbilitySaveState.State.TowerAbility);
  // A Usage of -1 marks an entry as new. Setting it to 0 makes this run once per entry, so later
  // stops neither dirty the save nor update the notifications.
  if (InventorySaveData::SkinData* entry = hub->InventorySaveState.State.GetSkinData(id); entry && entry->Usage == -1) {
    entry->Usage = 0;
    hub->InventorySaveState.SetDirty();
    if (HomeManager* home = HomeManager::Instance()) home->UpdateSkinNotifications();
  }
}

void HomeUITowers::OnSelectSkin(int i) {
  if (i >= 0 && static_cast<std::size_t>(i) < _currentItems.size()) {
    if (const HomeUITowerSnapElement* item = _currentItems[static_cast<std::size_t>(i)].get())
      HomeUISubScreen::GlideTo(references.scrollView.get(), *item, ScreenName);
  }
  // Called at once, so the button and the mark do not wait for the glide to end.
  OnScrollToIndex(i);
}

void HomeUITowers::CALLBACK_BUTTON_OnUseSkin() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeUITowerSnapElement* item = ItemAt(_currentIndex);
  if (!hub || !item || !item->Parameters()) return;
  const std::string id = item->Parameters()->Id;
  AbilitySaveData& abilities = hub->AbilitySaveState.State;
  // An existing entry keeps its values; adding one only when none is found avoids duplicates.
  if (!abilities.GetAbility(id)) abilities.Abilities.push_back({id, 1, 0});
  abilities.TowerAbility = id;
  hub->AbilitySaveState.SetDirty();
  // Runs after TowerAbility is set, so the mark moves to the new tower and the use button hides.
  RefreshButtons();

  const ABTestManager* ab = ABTestManager::Instance();
  // Without an ABTestManager the home is redrawn, as in the new variant.
  if (ab && ab->OldVersion()) return;
  if (HomeManager* home = HomeManager::Instance()) {
    home->InitializeCharacter();
    home->UpdatePlayerColor();
    home->InitializeEnemies();
  }
}

void HomeUITowers::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.scrollView);
  map.Remap(references.prefab);
  map.Remap(references.useButton);
  for (auto& item : _currentItems) map.Remap(item);
}

}  // namespace brelmoss
