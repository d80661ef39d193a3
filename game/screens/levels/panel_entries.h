#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "game/ui/panel_kit.h"
#include "game/ui/widgets.h"

namespace zenth {

/// Where a generated list entry of a panel goes.
struct EntryPlace {
  /// The entry's parent; the panel itself when there is none.
  Node* container = nullptr;
  /// The node's name, which playtests and guide steps find it by; the template's when empty.
  std::string name;
  /// The template's position when not given (a panel that sorts its rows places them later).
  std::optional<Vec3> pos;
  /// Moves the entry's sorting orders above the panel's frame as the panel's own parts are.
  bool sortWithPanel = false;
};

/// Loads the list entry template `templateName` into `panel` as `place` says, on the panel's layer.
Node* LoadPanelEntry(Node* panel, std::string_view templateName, const EntryPlace& place);

/// The same, answering the entry's component; null when the template is missing or lacks it.
template <class Item>
Item* LoadPanelEntry(Node* panel, std::string_view templateName, const EntryPlace& place) {
  Node* entry = LoadPanelEntry(panel, templateName, place);
  return entry ? entry->GetComponent<Item>() : nullptr;
}

}  // namespace zenth
