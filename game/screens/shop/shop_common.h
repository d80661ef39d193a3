#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "game/data/profile.h"
#include "game/screens/shop/awards/award_rules.h"
#include "game/ui/panel_types.h"

// What the shop's screens share: paying in a currency of the game, the shortage dialog, the interstitial of a
// closed offer, and the cells of a page.
namespace zenth::shop {

/// The shortage dialog for a currency, as `Tip`.
void ShowShortage(ReChargeBoxType type);
/// Takes `cost` jewels, coins or tokens when the balance holds them. Otherwise logs `lackLog` (when there is one),
/// opens the shortage dialog and spends nothing.
bool Spend(ReChargeBoxType currency, int cost, std::string_view lackLog);
/// In an advert build, the interstitial and its event when a gift offer closes.
void GiftCloseInterstitial();

/// The `Item` of every child of `container` that has one, in child order.
template <class Item>
std::vector<Ref<Item>> ItemsBelow(Node* container) {
  std::vector<Ref<Item>> items;
  if (!container) return items;
  for (int i = 0; i < container->ChildCount(); ++i) {
    if (Item* item = container->Child(i)->GetComponent<Item>()) items.emplace_back(item);
  }
  return items;
}

/// Cell i for i below `count` is filled (`fill(cell, i)`), shown and put under `container`; every other cell is
/// hidden and put beside it, so that the container's grid lays out the shown ones alone. Returns those.
template <class Cell, class Fill>
std::vector<Node*> PlaceCells(Node* container, const std::vector<Ref<Cell>>& cells, std::size_t count, Fill fill) {
  std::vector<Node*> shown;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Cell* cell = cells[i].get();
    if (!cell) continue;
    Node* slot = cell->node();
    if (i < count) {
      fill(*cell, i);
      slot->SetActive(true);
      if (container) slot->SetParent(container, false);
      shown.push_back(slot);
    } else {
      slot->SetActive(false);
      if (container && container->Parent()) slot->SetParent(container->Parent(), false);
    }
  }
  return shown;
}

/// An item template below `parent`, on the layer of `owner` (a node of the panel) and drawn over its window as
/// the panel's own parts are.
Node* LoadItem(std::string_view name, Node* parent, Node* owner);
/// Lays out a container's grid again after its cells changed.
void Layout(Node* container);

inline void SetShown(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
inline void SetShown(const Ref<Node>& node, bool shown) { SetShown(node.get(), shown); }
inline void SetShown(Component* component, bool shown) {
  if (component) component->node()->SetActive(shown);
}

}  // namespace zenth::shop
