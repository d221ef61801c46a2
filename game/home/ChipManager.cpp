/*
 * Lit ids are held twice: as a tree under ChipsRoot, which shows what hangs below an id, and as
 * the flat list _chipsDico, which serves lookups and saving. Every change has to touch both.
 * Waking creates the root, replays the stored ids through AddChip and then checks the free chest.
 * Registered views hold no badge state and are redrawn from the list by RefreshChips.
 */
#include "game/home/ChipManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/home/Chip.h"
#include "game/home/DateTimeBinary.h"
#include "platform/device/DeviceClock.h"

namespace brelmoss {
namespace {

// The shop's record of the last free chest opening.
constexpr const char* LastFreeChestOpenKey = "LAST_FREE_CHEST_OPEN";
constexpr std::int64_t FreeChestDelaySeconds = 14'400;

// Gives at least one part and keeps empty ones: "a..b" gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

// Joins the first `count` parts, which must not exceed the size: of "world", "Tower", "T_SPEED"
// the first two give "world.Tower".
std::string Joined(const std::vector<std::string>& parts, std::size_t count, char separator) {
  std::string joined;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

template <class Node>
void Erase(std::vector<std::shared_ptr<Node>>& nodes, const std::shared_ptr<Node>& node) {
  // Compares pointers, not ids, so exactly this node goes.
  nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
}

}  // namespace

void ChipManager::Awake() {
  DontDestroyOnLoad(gameObject());
  // The root must exist before Load, because AddChip and RefreshChips use it unchecked.
  ChipsRoot = std::make_shared<ChipTree>(ChipTree{"root", {}});
  Load();
  CheckChips();
}

void ChipManager::AddChip(const std::string& Id, bool fromSave) {
  const std::vector<std::string> parts = Split(Id, '.');
  std::shared_ptr<ChipTree> current = ChipsRoot;
  // For "shop.freechest" the first round finds or creates "shop" below the root, the second
  // "shop.freechest" below "shop". Nodes already lit are only walked through.
  for (std::size_t k = 1; k <= parts.size(); ++k) {
    const std::string prefix = Joined(parts, k, '.');
    std::shared_ptr<ChipTree> node = Find(prefix);
    if (!node) {
      node = std::make_shared<ChipTree>(ChipTree{prefix, {}});
      current->Childs.push_back(node);
      _chipsDico.push_back(node);
    }
    current = node;
  }
  // While loading, Load redraws once after the last id instead of once per id.
  if (!fromSave) {
    Save();
    RefreshChips();
  }
}

void ChipManager::RemoveChip(const std::string& Id) {
  std::vector<std::string> parts = Split(Id, '.');
  // Climbs from the full id towards the top. With only "shop.freechest" lit, that leaf goes first,
  // then "shop", which is now empty; were another id lit below "shop", the climb would stop there.
  while (!parts.empty()) {
    const std::string key = Joined(parts, parts.size(), '.');
    // Shortened before the lookups below, so `parts` now names the parent.
    parts.pop_back();
    const std::shared_ptr<ChipTree> node = Find(key);
    // Every prefix of a lit id is lit, so a missing node means the id itself was never lit: its
    // lit ancestors must stay as they are.
    if (!node || !node->Childs.empty()) break;
    Forget(key);
    if (parts.empty()) {
      Erase(ChipsRoot->Childs, node);
    } else if (const std::shared_ptr<ChipTree> parent = Find(Joined(parts, parts.size(), '.'))) {
      // The parent must lose this child, or the next round would still find it occupied and stop.
      Erase(parent->Childs, node);
    }
  }
  // The redraw may drop further top-level nodes, so saving comes after it.
  RefreshChips();
  Save();
}

std::shared_ptr<ChipManager::ChipTree> ChipManager::GetChipNonRecursive(const ChipTree& root, const std::string& Id) {
  for (const std::shared_ptr<ChipTree>& child : root.Childs) {
    if (child->Id == Id) return child;
  }
  return nullptr;
}

bool ChipManager::HasChip(const std::string& Id) const { return Find(Id) != nullptr; }

void ChipManager::RegisterUIChip(Chip& chip) { _uiChips.emplace_back(&chip); }

void ChipManager::UnRegisterUIChip(Chip& chip) {
  // Also sweeps out views that are already gone.
  std::erase_if(_uiChips, [&chip](const engine::Ref<Chip>& view) { return view.get() == &chip || !view; });
}

void ChipManager::RefreshChips() {
  // A copy, because the loop erases from the root's own list.
  const std::vector<std::shared_ptr<ChipTree>> topLevel = ChipsRoot->Childs;
  for (const std::shared_ptr<ChipTree>& node : topLevel) {
    // A top-level id stays lit only as the parent of deeper ones, so an id without a dot and with
    // nothing below it goes out here.
    if (!node->Childs.empty()) continue;
    Forget(node->Id);
    Erase(ChipsRoot->Childs, node);
  }
  // A view may start or go away while the others redraw, so walk a copy.
  const std::vector<engine::Ref<Chip>> views = _uiChips;
  for (const engine::Ref<Chip>& view : views) {
    if (view) view->ToggleChip();
  }
}

void ChipManager::Load() {
  const std::string stored = engine::PlayerPrefs::GetString(ChipsKey, "");
  engine::Debug::Log("LOADING CHIPS : " + stored);
  // Splitting an empty text would still give one part and light a badge with an empty id.
  if (!stored.empty()) {
    for (const std::string& part : Split(stored, '|')) AddChip(part, true);
  }
  RefreshChips();
}

void ChipManager::Save() {
  std::string stored;
  for (std::size_t i = 0; i < _chipsDico.size(); ++i) {
    if (i > 0) stored += '|';
    // An id must not contain '|', or Load would read it back as two.
    stored += _chipsDico[i]->Id;
  }
  engine::PlayerPrefs::SetString(ChipsKey, stored);
}

void ChipManager::CheckChips() {
  const std::string lastOpening = engine::PlayerPrefs::GetString(LastFreeChestOpenKey, "0");
  std::optional<std::int64_t> elapsed = DateTimeBinary::SecondsSince(lastOpening, platform::DeviceClock::Now());
  if (!elapsed) {
    // An unreadable time counts as no opening at all, as its default does.
    engine::Debug::LogWarning(std::string(LastFreeChestOpenKey) + " unreadable: " + lastOpening);
    elapsed = DateTimeBinary::SecondsSince("0", platform::DeviceClock::Now());
  }
  // Strictly more: at exactly 14,400 seconds the chest stays unlit. Passing false saves the set
  // and redraws the views.
  if (*elapsed > FreeChestDelaySeconds) AddChip(FreeChestChip, false);
}

std::shared_ptr<ChipManager::ChipTree> ChipManager::Find(const std::string& Id) const {
  auto found = std::find_if(_chipsDico.begin(), _chipsDico.end(),
                            [&Id](const std::shared_ptr<ChipTree>& node) { return node->Id == Id; });
  return found == _chipsDico.end() ? nullptr : *found;
}

void ChipManager::Forget(const std::string& Id) {
  std::erase_if(_chipsDico, [&Id](const std::shared_ptr<ChipTree>& node) { return node->Id == Id; });
}

}  // namespace brelmoss
