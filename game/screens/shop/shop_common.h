#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/data/profile.h"
#include "game/screens/shop/awards/award_rules.h"
#include "game/ui/panel_types.h"

// What the shop's screens share: the shortage dialog and the reward panel.
namespace zenth::shop {

/// The shortage dialog for a currency, as `Tip`.
void ShowShortage(ReChargeBoxType type);
/// Grants every entry in order.
void Grant(const std::vector<PropItemParam>& list);
/// Fills the reward panel; `show` opens it through the scene's manager.
void SetReward(const std::vector<PropItemParam>& list);
void ShowReward(PanelPopUpState state);
/// In an advert build, the interstitial and its event when a gift offer closes.
void GiftCloseInterstitial();

template <class Item>
std::vector<Item*> ItemsBelow(Node* container) {
  std::vector<Item*> items;
  if (!container) return items;
  for (int i = 0; i < container->ChildCount(); ++i) {
    if (Item* item = container->Child(i)->GetComponent<Item>()) items.push_back(item);
  }
  return items;
}

inline void SetShown(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace zenth::shop
