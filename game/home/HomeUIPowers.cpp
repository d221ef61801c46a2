/*
 * Runs the powers screen: a carousel of ball powers to browse, raise with fragments and stars, and
 * equip in two slots. Initialize builds the items once; Show redraws them from the player's save
 * and jumps to an equipped power. Scrolls and taps both end in OnScrollToIndex, which sets
 * _currentIndex and _item and redraws the details; the level-up and slot buttons then act on that
 * item. They change the save states in NakamaPlayerData, mark them dirty and call RefreshButtons
 * to redraw from there.
 */
#include "game/home/HomeUIPowers.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/App.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIStart.h"
#include "game/home/HomeUISubScreen.h"

namespace brelmoss {
namespace {

constexpr const char* ScreenName = "HomeUIPowers";
constexpr float FlyDuration = 0.5f;
constexpr float NoticeFold = 0.3f;
constexpr float NoticeSeconds = 1.5f;

// The prices of a power's next level, from the server config object.
struct Prices {
  // A reference, not a copy: a Prices object is a short-lived local and must not outlive the
  // player data it was made from.
  const ConfigData& config;

  // Levels below this can rise: both lists price them.
  int Levels() const {
    // The shorter list sets the limit: with 5 fragment costs and 4 star costs this is 4, so level
    // 3 can still rise and level 4 is the last.
    return static_cast<int>(std::min(config.AbilityFragmentCost.size(), config.AbilityStarCost.size()));
  }
  bool IsMax(int level) const { return level >= Levels(); }
  // Indexed by the current level, so entry 0 is the price of going from level 0 to 1. There is no
  // bounds check here or in Stars; callers rule out IsMax first.
  int Fragments(int level) const { return config.AbilityFragmentCost[static_cast<std::size_t>(level)]; }
  int Stars(int level) const { return config.AbilityStarCost[static_cast<std::size_t>(level)]; }
  bool CanRise(const AbilitySaveData::Data& power, int stars) const {
    // The level tests come first because they guard the list reads after them. If level 2 costs 10
    // fragments and 50 stars, exactly 10 and 50 are enough, while 9 fragments are not.
    return power.Level >= 0 && !IsMax(power.Level) && power.FragmentCount >= Fragments(power.Level) &&
           stars >= Stars(power.Level);
  }
};

void SetActive(const engine::Ref<engine::GameObject>& object, bool state) {
  if (engine::GameObject* shown = object.get()) shown->SetActive(state);
}

// For an id without parameters the image keeps its picture and the label shows the id itself.
void ShowPower(engine::Image* image, engine::Text* label, const std::string& id) {
  const std::shared_ptr<BallParameters> power = App::Parameters().GetBallParameters(id);
  if (image && power) HomeUISubScreen::SetIcon(image, power->IconNew);
  if (label) label->SetText(power ? power->Name : id);
}

}  // namespace

void HomeUIPowers::Initialize() {
  // Show calls this each time; the flag keeps the items and the scroll listener from being added
  // twice.
  if (_initialized) return;
  _initialized = true;
  // The object is active while the items are built and laid out, then goes off again until Show
  // opens it.
  gameObject()->SetActive(true);
  if (SnapScrollView* scroll = references.scrollView.get()) {
    // The callbacks hold a Ref and check it, as the screen may be gone by the time one is called.
    scroll->OnElementHighlighted.AddListener([self = engine::Ref<HomeUIPowers>(this)](int i) {
      if (HomeUIPowers* screen = self.get()) screen->OnScrollToIndex(i);
    });
  }
  _currentItems = HomeUISubScreen::BuildItems(references.prefab.get(), App::Parameters().BallParameters,
                                              [self = engine::Ref<HomeUIPowers>(this)](int i) {
                                                if (HomeUIPowers* screen = self.get()) screen->OnSelectSkin(i);
                                              });
  HomeUISubScreen::RebuildLayout(references.scrollView.get(), ScreenName);
  gameObject()->SetActive(false);
}

void HomeUIPowers::Show() {
  Initialize();
  HomeUISubScreen::Open(*gameObject(), references.container.get());
  // The slots and the list are redrawn before the search below, which depends on the order that
  // RefreshButtons leaves.
  RefreshCurrentPowers();
  RefreshButtons();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  // Stops at the first equipped power in list order, whichever slot it is in. With none equipped,
  // the view stays where RefreshButtons left it.
  for (std::size_t k = 0; k < _currentItems.size(); ++k) {
    HomeUIPowerScrollItem* item = _currentItems[k].get();
    if (!item || !item->Parameters()) continue;
    const std::string& id = item->Parameters()->Id;
    if (id != abilities.FirstAbility && id != abilities.SecondAbility) continue;
    HomeUISubScreen::JumpTo(references.scrollView.get(), *item, ScreenName);
    // The list position serves as the element index here, while ItemAt searches by Index(); the
    // two agree through the Reindex in RefreshButtons.
    OnScrollToIndex(static_cast<int>(k));
    return;
  }
}

void HomeUIPowers::Hide() { HomeUISubScreen::Close(*gameObject(), references.container.get()); }

void HomeUIPowers::CALLBACK_BUTTON_Close() {
  StopSelectingPower();
  const HomeManager* home = HomeManager::Instance();
  HomeUIStart* start = home ? home->references.start.get() : nullptr;
  // If the level start panel is still open, the player returns to it and the menu stays away;
  // otherwise the menu comes back.
  if (start && start->IsOpen) {
    start->Show();
  } else if (HomeUIMain* menu = home ? home->references.mainUi.get() : nullptr) {
    menu->OnCloseSubMenu();
  }
  Hide();
}

// Searches by the element's own index rather than by list position, and returns null when no item
// carries it.
HomeUIPowerScrollItem* HomeUIPowers::ItemAt(int index) const {
  for (const engine::Ref<HomeUIPowerScrollItem>& ref : _currentItems) {
    if (HomeUIPowerScrollItem* item = ref.get(); item && item->Index() == index) return item;
  }
  return nullptr;
}

void HomeUIPowers::RefreshCurrentPowers() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  ShowPower(references.firstBallImage.get(), references.firstBallLabel.get(), abilities.FirstAbility);
  ShowPower(references.secondBallImage.get(), references.secondBallLabel.get(), abilities.SecondAbility);
}

void HomeUIPowers::RefreshButtons() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("HomeUIPowers: no player data to show the powers of");
    return;
  }
  const Prices prices{hub->Config};
  const int stars = hub->CurrencySaveState.State.Currency;
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  if (engine::Text* text = references.starText.get()) text->SetText(std::to_string(stars));

  // Powers with a save record move to the front, and each group keeps its previous order: if the
  // second and fourth of four items have records, the order becomes second, fourth, first, third.
  // A record at level 0 counts as owned here although its item is drawn locked.
  std::vector<engine::Ref<HomeUIPowerScrollItem>> owned;
  std::vector<engine::Ref<HomeUIPowerScrollItem>> others;
  for (const engine::Ref<HomeUIPowerScrollItem>& ref : _currentItems) {
    HomeUIPowerScrollItem* item = ref.get();
    // A skipped item also drops out of _currentItems, which is replaced below. That is why the
    // selection loop can use its items and their Parameters() unchecked.
    if (!item || !item->Parameters()) continue;
    const AbilitySaveData::Data* power = abilities.GetAbility(item->Parameters()->Id);
    if (power) {
      item->SetLevel(power->Level, prices.IsMax(power->Level));
      item->SetUnlocked(power->Level > 0);
      item->SetIsActionAvailable(prices.CanRise(*power, stars));
    } else {
      item->SetUnlocked(false);
      item->SetIsActionAvailable(false);
    }
    (power ? owned : others).push_back(ref);
  }
  owned.insert(owned.end(), others.begin(), others.end());
  _currentItems = std::move(owned);
  // The new order needs new indices and a new layout before anything scrolls by them.
  HomeUISubScreen::Reindex(_currentItems);
  HomeUISubScreen::RebuildLayout(references.scrollView.get(), ScreenName);

  for (const engine::Ref<HomeUIPowerScrollItem>& ref : _currentItems) {
    HomeUIPowerScrollItem* item = ref.get();
    const std::string& id = item->Parameters()->Id;
    item->SetSelected(id == abilities.FirstAbility || id == abilities.SecondAbility);
  }
  // The sort may have moved the item in view, so the carousel jumps to its new place and
  // _currentIndex is renewed from its new index. The details are redrawn on the way, which also
  // ends a slot choice.
  if (HomeUIPowerScrollItem* inView = _item.get()) {
    HomeUISubScreen::JumpTo(references.scrollView.get(), *inView, ScreenName);
    OnScrollToIndex(inView->Index());
  }
}

void HomeUIPowers::OnSelectSkin(int i) {
  if (const HomeUIPowerScrollItem* item = ItemAt(i)) HomeUISubScreen::GlideTo(references.scrollView.get(), *item, ScreenName);
  // The tapped power becomes current at once, without waiting for the glide to arrive.
  OnScrollToIndex(i);
}

void HomeUIPowers::OnScrollToIndex(int i) {
  // Both are set together: SelectAs finds its power through the index, the level-up button through
  // the item. An index that no item carries makes _item null, and the details then keep their old
  // content.
  _currentIndex = i;
  _item = ItemAt(i);
  UpdateCurrentItemInformations();
}

void HomeUIPowers::UpdateCurrentItemInformations() {
  // Each redraw of the details ends a slot choice, so a choice begun for one power does not carry
  // over to the next one scrolled to.
  StopSelectingPower();
  const HomeUIPowerScrollItem* item = _item.get();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!item || !item->Parameters() || !hub) return;
  const BallParameters& ball = *item->Parameters();
  const AbilitySaveData::Data* power = hub->AbilitySaveState.State.GetAbility(ball.Id);
  const bool unlocked = power && power->Level != 0;
  if (engine::Text* name = references.ballNameText.get()) name->SetText(ball.Name);
  for (const engine::Ref<engine::Text>& text : references.levelUpText) {
    if (engine::Text* caption = text.get()) caption->SetText(unlocked ? "UPGRADE" : "UNLOCK");
  }
  // A locked power is described at level 1, the level that unlocking gives.
  if (engine::Text* description = references.ballDescriptionText.get())
    description->SetText(ball.GetDescription(unlocked ? power->Level : 1));

  // Without a save record there is no level to read a price for, so only the locked mark is shown.
  if (!power) {
    SetActive(references.lockedObject, true);
    SetActive(references.progressObject, false);
    SetActive(references.levelUpButton, false);
    // Nothing to pay for: the greyed button would offer a level that does not exist.
    SetActive(references.levelUpDisabledButton, false);
    SetActive(references.useButton, false);
    return;
  }
  const Prices prices{hub->Config};
  // Has to come before the prices are read: at the last level, the current level is already past
  // the end of the shorter cost list.
  if (prices.IsMax(power->Level)) {
    SetActive(references.lockedObject, false);
    SetActive(references.progressObject, false);
    SetActive(references.levelUpButton, false);
    SetActive(references.levelUpDisabledButton, false);
    SetActive(references.useButton, true);
    return;
  }
  const int fragments = prices.Fragments(power->Level);
  const int price = prices.Stars(power->Level);
  // A level that costs no fragments is fully gathered.
  const float fill = fragments > 0 ? static_cast<float>(power->FragmentCount) / static_cast<float>(fragments) : 1.0f;
  // 3 of 10 fragments fill 0.3 of the bar. 15 of 10 would give 1.5 and is cut to 1, while the text
  // still says "15 / 10".
  if (engine::Image* bar = references.progressImage.get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  if (engine::Text* text = references.progressText.get())
    text->SetText(std::to_string(power->FragmentCount) + " / " + std::to_string(fragments));
  SetActive(references.progressObject, true);
  SetActive(references.lockedObject, power->Level == 0);
  SetActive(references.useButton, power->Level > 0);
  for (const engine::Ref<engine::Text>& text : references.levelUpPriceText) {
    if (engine::Text* caption = text.get()) caption->SetText(std::to_string(price));
  }
  // Only the stars choose between the two buttons. Missing fragments leave the normal button in
  // place, and the tap on it then brings up the notice.
  const bool affordable = hub->CurrencySaveState.State.Currency >= price;
  SetActive(references.levelUpDisabledButton, !affordable);
  SetActive(references.levelUpButton, affordable);
}

void HomeUIPowers::CALLBACK_BUTTON_OnLevelUp() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeUIPowerScrollItem* item = _item.get();
  if (!hub || !item || !item->Parameters()) return;
  AbilitySaveData::Data* power = hub->AbilitySaveState.State.GetAbility(item->Parameters()->Id);
  const Prices prices{hub->Config};
  if (!power || power->Level < 0 || prices.IsMax(power->Level)) {
    engine::Debug::LogError("HomeUIPowers: " + item->Parameters()->Id + " has no level to rise to");
    return;
  }
  CurrencySaveData& currency = hub->CurrencySaveState.State;
  // The balances are read here, at the moment of paying, not when the button was drawn.
  if (prices.CanRise(*power, currency.Currency)) {
    // Both prices are read before the level rises, since they are looked up by the current level.
    // At level 1 with 12 fragments and a cost of 10, the power ends at level 2 with 2 fragments
    // left.
    const int fragments = prices.Fragments(power->Level);
    const int stars = prices.Stars(power->Level);
    power->Level += 1;
    power->FragmentCount -= fragments;
    hub->AbilitySaveState.SetDirty();
    currency.Currency -= stars;
    hub->CurrencySaveState.SetDirty();
  } else if (engine::GameObject* notice = references.insufficientFragmentsObject.get()) {
    engine::Transform* body = notice->transform();
    // A repeated tap ends the running notice and starts it afresh from a folded height of 0.
    engine::Tweens::Kill(body);
    notice->SetActive(true);
    body->SetLocalScale({1.0f, 0.0f, 1.0f});
    // Unfolds in 0.3 s, holds for 1.5 s and folds in 0.3 s, about 2.1 s in all. SetTarget ties the
    // whole sequence to body, which is what lets the Kill above find it.
    engine::Tweens::CreateSequence()
        .Append(engine::DOScaleY(body, 1.0f, NoticeFold).SetEase(engine::Ease::OutBack))
        .Append(engine::DOScaleY(body, 0.0f, NoticeFold).SetEase(engine::Ease::InBack).SetDelay(NoticeSeconds))
        .SetTarget(body)
        .OnComplete([shown = engine::Ref<engine::GameObject>(notice)] {
          if (engine::GameObject* object = shown.get()) object->SetActive(false);
        });
  }
  RefreshButtons();
  UpdateCurrentItemInformations();
  // The rise and the spent stars can change which powers are able to rise, so the home counts are
  // renewed as well.
  if (HomeManager* home = HomeManager::Instance()) home->UpdateSkinNotifications();
}

void HomeUIPowers::CALLBACK_BUTTON_OnUse() { StartSelectingPower(); }

// Opens the slot choice: both slots become tappable and shake, and the select prompt replaces the
// description. A tap on a slot leads to SelectAs.
void HomeUIPowers::StartSelectingPower() {
  _isChangingPower = true;
  for (const auto& [button, container] : {std::pair{references.firstAbilityButton, references.firstAbilityContainer},
                                          std::pair{references.secondAbilityButton, references.secondAbilityContainer}}) {
    if (engine::Button* slot = button.get()) slot->SetInteractable(true);
    if (engine::Transform* shaken = container.get()) {
      engine::Tweens::Kill(shaken);
      // Loops without end; the Kill in StopSelectingPower is what stops it.
      engine::DOShakePosition(shaken, 1.0f, 2.0f, 10, 90.0f, false, true).SetLoops(-1);
    }
  }
  SetActive(references.powerDescriptionObject, false);
  SetActive(references.powerSelectObject, true);
}

// Also runs when no choice is under way, as each redraw of the details calls it; it then just sets
// the resting state again.
void HomeUIPowers::StopSelectingPower() {
  _isChangingPower = false;
  for (const auto& [button, container] : {std::pair{references.firstAbilityButton, references.firstAbilityContainer},
                                          std::pair{references.secondAbilityButton, references.secondAbilityContainer}}) {
    if (engine::Button* slot = button.get()) slot->SetInteractable(false);
    if (engine::Transform* shaken = container.get()) {
      engine::Tweens::Kill(shaken);
      // A killed shake leaves the container at whatever offset it had reached, so it is put back
      // to its resting place, the local origin.
      shaken->SetLocalPosition(engine::Vector3::zero);
    }
  }
  SetActive(references.powerDescriptionObject, true);
  SetActive(references.powerSelectObject, false);
}

void HomeUIPowers::CALLBACK_BUTTON_OnSelectAsFirst() { SelectAs(true); }

void HomeUIPowers::CALLBACK_BUTTON_OnSelectAsSecond() { SelectAs(false); }

void HomeUIPowers::SelectAs(bool first) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeUIPowerScrollItem* item = ItemAt(_currentIndex);
  if (!hub || !item || !item->Parameters()) return;
  const std::shared_ptr<BallParameters> power = item->Parameters();
  AbilitySaveData& abilities = hub->AbilitySaveState.State;
  std::string& slot = first ? abilities.FirstAbility : abilities.SecondAbility;
  std::string& other = first ? abilities.SecondAbility : abilities.FirstAbility;
  // A power already in the other slot trades places: with fire first and ice second, choosing ice
  // as first gives ice first and fire second. slot is a reference into the save, so its old id
  // must be passed on before the next line overwrites it.
  if (power->Id == other) other = slot;
  slot = power->Id;
  hub->AbilitySaveState.SetDirty();
  RefreshButtons();
  // Puts the shaken containers at rest before the flight below reads the position of its target.
  StopSelectingPower();

  const engine::Image* target = (first ? references.firstBallImage : references.secondBallImage).get();
  engine::Image* flyer = references.powerSelectImage.get();
  const HomeUIPowerScrollItem* inView = _item.get();
  // Without all the pieces of the flight the slots are redrawn at once. Otherwise they keep their
  // old pictures until the flying icon lands.
  if (!flyer || !target || !inView) {
    RefreshCurrentPowers();
    return;
  }
  // The flight uses a copy, so the template stays as it is and each flight destroys its own image.
  engine::Image* copy = engine::Object::Instantiate(flyer, flyer->transform()->parent());
  copy->gameObject()->SetActive(true);
  HomeUISubScreen::SetIcon(copy, power->Icon);
  copy->transform()->SetPosition(inView->transform()->position());
  engine::DOMove(copy->transform(), target->transform()->position(), FlyDuration)
      .OnComplete([self = engine::Ref<HomeUIPowers>(this), flying = engine::Ref<engine::GameObject>(copy->gameObject())] {
        // The screen and the copy are checked separately, as either may be gone when the flight
        // ends.
        if (HomeUIPowers* screen = self.get()) screen->RefreshCurrentPowers();
        if (engine::GameObject* object = flying.get()) Destroy(object);
      });
}

void HomeUIPowers::SetNotificationCount(int val) {
  if (engine::GameObject* badge = references.notificationObject.get()) badge->SetActive(val > 0);
  // At 0 the text is left alone, since the badge around it is hidden.
  if (engine::Text* text = references.notificationText.get(); text && val > 0) text->SetText(std::to_string(val));
}

void HomeUIPowers::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.starText);
  map.Remap(references.ballNameText);
  map.Remap(references.ballDescriptionText);
  map.Remap(references.firstBallImage);
  map.Remap(references.secondBallImage);
  map.Remap(references.firstBallLabel);
  map.Remap(references.secondBallLabel);
  map.Remap(references.firstAbilityButton);
  map.Remap(references.firstAbilityContainer);
  map.Remap(references.secondAbilityButton);
  map.Remap(references.secondAbilityContainer);
  map.Remap(references.powerDescriptionObject);
  map.Remap(references.powerSelectObject);
  map.Remap(references.powerSelectImage);
  map.Remap(references.scrollView);
  map.Remap(references.prefab);
  map.Remap(references.notificationObject);
  map.Remap(references.notificationText);
  map.Remap(references.insufficientFragmentsObject);
  map.Remap(references.lockedObject);
  map.Remap(references.progressObject);
  map.Remap(references.progressImage);
  map.Remap(references.progressText);
  map.Remap(references.levelUpButton);
  map.Remap(references.levelUpDisabledButton);
  for (auto& text : references.levelUpText) map.Remap(text);
  for (auto& text : references.levelUpPriceText) map.Remap(text);
  map.Remap(references.useButton);
  // Besides the editor references, the items built at run time and the current one need remapping
  // too.
  for (auto& item : _currentItems) map.Remap(item);
  map.Remap(_item);
}

}  // namespace brelmoss
