/*
 * Fills a carousel with the skins of one kind and keeps it in step with the inventory and the skin
 * in use. Initialize gets the items from the subclass, then RefreshButtons sorts, renumbers and
 * marks them. Scrolling and taps both end in OnScrollToIndex, which stores _currentIndex, and the
 * use and try buttons act on the item with that index. The subclasses supply the catalogue, the
 * save fields and the home redraw.
 */
#include "game/home/HomeUISkins.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "game/app/App.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUISubScreen.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void HomeUISkins::Initialize() {
  if (_initialized) return;
  _initialized = true;
  // Active only while the items are built and laid out; the last line switches it off again, so
  // the screen starts closed.
  gameObject()->SetActive(true);
  if (SnapScrollView* scroll = references.scrollView.get()) {
    // The callbacks hold a Ref and test it, so an event that arrives after the screen is gone does
    // nothing.
    scroll->OnElementHighlighted.AddListener([self = engine::Ref<HomeUISkins>(this)](int i) {
      if (HomeUISkins* screen = self.get()) screen->OnScrollToIndex(i);
    });
  }
  _currentItems = BuildItems([self = engine::Ref<HomeUISkins>(this)](int i) {
    if (HomeUISkins* screen = self.get()) screen->OnSelectSkin(i);
  });
  HomeUISubScreen::RebuildLayout(references.scrollView.get(), ScreenName());
  gameObject()->SetActive(false);
}

void HomeUISkins::Show() {
  // Must come before Open: its first run ends by switching the object off, which would undo the
  // opening.
  Initialize();
  HomeUISubScreen::Open(*gameObject(), references.container.get());
  RefreshButtons();
}

void HomeUISkins::Hide() { HomeUISubScreen::Close(*gameObject(), references.container.get()); }

void HomeUISkins::CALLBACK_BUTTON_Close() {
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIMain* menu = home ? home->references.mainUi.get() : nullptr) menu->OnCloseSubMenu();
  Hide();
}

// Searches by the item's own index, not by its place in the list, and gives null when no item has
// that index.
HomeUISkinScrollItem* HomeUISkins::ItemAt(int index) const {
  for (const engine::Ref<HomeUISkinScrollItem>& ref : _currentItems) {
    if (HomeUISkinScrollItem* item = ref.get(); item && item->Index() == index) return item;
  }
  return nullptr;
}

void HomeUISkins::RefreshButtons() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError(std::string(ScreenName()) + ": no player data to show the skins of");
    return;
  }
  const InventorySaveData& inventory = hub->InventorySaveState.State;
  std::vector<engine::Ref<HomeUISkinScrollItem>> unlocked;
  std::vector<engine::Ref<HomeUISkinScrollItem>> locked;
  for (const engine::Ref<HomeUISkinScrollItem>& ref : _currentItems) {
    HomeUISkinScrollItem* item = ref.get();
    // An item that is gone or has no skin joins neither group and so leaves _currentItems. The
    // second loop relies on this when it reads Parameters without a test.
    if (!item || !item->Parameters()) continue;
    const SkinParameters& skin = *item->Parameters();
    // A skin without an achievement is unlocked for everyone, whether or not the inventory lists
    // it.
    const bool isUnlocked = !skin.unlockAchievement || inventory.IsUnlocked(skin.Id);
    const InventorySaveData::SkinData* entry = inventory.GetSkinData(skin.Id);
    item->SetUnlocked(isUnlocked);
    // A Usage of -1 stands for unlocked but not looked at yet; a skin with no entry gets no mark.
    item->SetNew(entry && entry->Usage == -1);
    (isUnlocked ? unlocked : locked).push_back(ref);
  }
  // Each group keeps the order its items had in the list before. With A and C locked and B and D
  // unlocked, A B C D becomes B D A C.
  unlocked.insert(unlocked.end(), locked.begin(), locked.end());
  _currentItems = std::move(unlocked);
  // Renumbering must follow the sort and precede the rest, since the layout, the jump and ItemAt
  // go by the new order. From here on, place k in the list is also the item's index.
  HomeUISubScreen::Reindex(_currentItems);
  HomeUISubScreen::RebuildLayout(references.scrollView.get(), ScreenName());

  const std::string current = CurrentSkin(hub->PlayerSaveData.State);
  for (std::size_t k = 0; k < _currentItems.size(); ++k) {
    HomeUISkinScrollItem* item = _currentItems[k].get();
    const bool selected = item->Parameters()->Id == current;
    item->SetSelected(selected);
    if (!selected) continue;
    HomeUISubScreen::JumpTo(references.scrollView.get(), *item, ScreenName());
    // Called directly, so the details and buttons are refreshed even when the carousel already
    // rests on this item.
    OnScrollToIndex(static_cast<int>(k));
  }
}

void HomeUISkins::OnScrollToIndex(int i) {
  // Stored before the tests below, so the index follows the carousel even when there is nothing to
  // show for it.
  _currentIndex = i;
  HomeUISkinScrollItem* item = ItemAt(i);
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!item || !item->Parameters() || !hub) return;
  const SkinParameters& skin = *item->Parameters();

  if (HomeUIAchievementInformations* panel = references.achievement.get()) {
    // The achievement is shown for locked and unlocked skins alike; only a skin that has none
    // hides the panel.
    if (const Achievement* achievement = skin.unlockAchievement.get()) {
      panel->SetName(achievement->Name);
      panel->SetDescription(achievement->GetDescription());
      panel->ShowProgression(achievement->HasPersistentProgression);
      panel->SetProgress(achievement->GetCurrentState(), achievement->GetObjective());
      panel->Show();
    } else {
      panel->Hide();
    }
  }

  InventorySaveData& inventory = hub->InventorySaveState.State;
  const bool current = skin.Id == CurrentSkin(hub->PlayerSaveData.State);
  const bool isUnlocked = !skin.unlockAchievement || inventory.IsUnlocked(skin.Id);
  // The skin in use gets neither button, another unlocked skin gets the use button, and a locked
  // one gets the try button if a video is available. Availability is read only here, so the button
  // keeps its state until the next call.
  if (engine::GameObject* use = references.useButton.get()) use->SetActive(!current && isUnlocked);
  if (engine::GameObject* tryButton = references.tryButton.get())
    tryButton->SetActive(!current && !isUnlocked && platform::Ombrixkit::IsRewardedVideoAvailable());

  // The first look at a new skin moves its Usage from -1 to 0, so this block runs once per skin.
  // The entry changes before the home screen is asked to update its badges.
  if (InventorySaveData::SkinData* entry = inventory.GetSkinData(skin.Id); entry && entry->Usage == -1) {
    entry->Usage = 0;
    item->SetNew(false);
    hub->InventorySaveState.SetDirty();
    if (HomeManager* home = HomeManager::Instance()) home->UpdateSkinNotifications();
  }
}

void HomeUISkins::OnSelectSkin(int i) {
  // The tapped index serves as a place in the list, which holds because RefreshButtons renumbers
  // after each sort.
  if (i >= 0 && static_cast<std::size_t>(i) < _currentItems.size()) {
    if (const HomeUISkinScrollItem* item = _currentItems[static_cast<std::size_t>(i)].get())
      HomeUISubScreen::GlideTo(references.scrollView.get(), *item, ScreenName());
  }
  // The details change at once, without waiting for the glide to end.
  OnScrollToIndex(i);
}

void HomeUISkins::CALLBACK_BUTTON_OnUseSkin() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeUISkinScrollItem* item = ItemAt(_currentIndex);
  if (!hub || !item || !item->Parameters()) return;
  PlayerSaveData& player = hub->PlayerSaveData.State;
  // A trial skin takes precedence over the chosen one, so a trial left in place would hide the new
  // choice.
  SetTrial(player, "");
  SetChosen(player, item->Parameters()->Id);
  hub->PlayerSaveData.SetDirty();
  AfterChange();
}

void HomeUISkins::CALLBACK_BUTTON_OnTrySkin() {
  // The skin is looked up when the video ends, from _currentIndex at that moment. A video not
  // watched through, or a screen or player data gone meanwhile, gives no trial.
  platform::Ombrixkit::ShowRewardedVideo([self = engine::Ref<HomeUISkins>(this)](bool watched) {
    HomeUISkins* screen = self.get();
    NakamaPlayerData* hub = NakamaPlayerData::Instance();
    if (!watched || !screen || !hub) return;
    const HomeUISkinScrollItem* item = screen->ItemAt(screen->_currentIndex);
    if (!item || !item->Parameters()) return;
    screen->SetTrial(hub->PlayerSaveData.State, item->Parameters()->Id);
    // The trial field itself is never saved.
    hub->PlayerSaveData.SetDirty();
    screen->AfterChange();
  });
}

void HomeUISkins::AfterChange() {
  // Moves the selected mark to the new skin and, through OnScrollToIndex, switches off the use and
  // try buttons, as the skin in view is now the one in use.
  RefreshButtons();
  RefreshHome();
  if (HomeManager* home = HomeManager::Instance()) home->UpdateSkinNotifications();
}

void HomeUISkins::SetNotificationCount(int n) {
  if (engine::GameObject* badge = references.notificationObject.get()) badge->SetActive(n > 0);
  // A hidden badge keeps its old text, which is rewritten before it matters, when n is above 0
  // again.
  if (engine::Text* text = references.notificationText.get(); text && n > 0) text->SetText(std::to_string(n));
}

void HomeUISkins::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.scrollView);
  map.Remap(references.prefab);
  map.Remap(references.achievement);
  map.Remap(references.notificationObject);
  map.Remap(references.notificationText);
  map.Remap(references.tryButton);
  map.Remap(references.useButton);
  // The built items are held outside the editor references, so they need remapping of their own.
  for (auto& item : _currentItems) map.Remap(item);
}

std::vector<engine::Ref<HomeUISkinScrollItem>> HomeUIBalls::BuildItems(const std::function<void(int)>& onClick) {
  return HomeUISubScreen::BuildItems(references.prefab.get(), App::Parameters().BallSkinParameters, onClick);
}

std::string HomeUIBalls::CurrentSkin(const PlayerSaveData& player) const { return player.GetCurrentBallSkin(); }

void HomeUIBalls::SetChosen(PlayerSaveData& player, const std::string& id) const { player.BallSkinId = id; }

// The trial has its own field, so BallSkinId still holds the skin to return to when the trial
// ends.
void HomeUIBalls::SetTrial(PlayerSaveData& player, const std::string& id) const { player.BallSkinIdTrial = id; }

void HomeUIBalls::RefreshHome() const {
  if (HomeManager* home = HomeManager::Instance()) home->UpdatePlayerColor();
}

std::vector<engine::Ref<HomeUISkinScrollItem>> HomeUIHeroes::BuildItems(const std::function<void(int)>& onClick) {
  return HomeUISubScreen::BuildItems(references.prefab.get(), App::Parameters().CharacterSkinParameters, onClick);
}

std::string HomeUIHeroes::CurrentSkin(const PlayerSaveData& player) const { return player.GetCurrentCharacterSkin(); }

void HomeUIHeroes::SetChosen(PlayerSaveData& player, const std::string& id) const { player.CharacterSkinId = id; }

// Separate from the ball fields, so a character trial and a ball trial can run side by side.
void HomeUIHeroes::SetTrial(PlayerSaveData& player, const std::string& id) const { player.CharacterSkinIdTrial = id; }

void HomeUIHeroes::RefreshHome() const {
  if (HomeManager* home = HomeManager::Instance()) home->InitializeCharacter();
}

}  // namespace brelmoss
