#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/profile.h"
#include "game/ui/panel_types.h"

namespace zenth {

class Node;

/// What the online screens share: the tip, the shared reward panel, and filling widgets that a template may lack.
namespace online_screens {

void ShowTip(const std::string& text);
/// Adds every item to the profile.
void Grant(const std::vector<PropItemParam>& items);
/// Hands the items to the reward panel and shows it on top.
void ShowRewards(const std::vector<PropItemParam>& items);
void SetText(Node* node, std::string_view text);
void SetSprite(Node* node, std::string_view sprite);
void SetActive(Node* node, bool active);
/// The fill of a bar, or of the bar's child "Fill".
void SetFill(Node* node, float value, bool animate);
/// Lights the first `count` children of a row of stars.
void SetStars(Node* row, int count);

}  // namespace online_screens
}  // namespace zenth
