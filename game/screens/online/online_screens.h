#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "game/data/profile.h"
#include "game/ui/panel_kit.h"
#include "game/ui/panel_types.h"

namespace zenth {

/// What the online screens share: the tip and filling widgets that a template may lack.
namespace online_screens {

void ShowTip(const std::string& text);
void SetText(Node* node, std::string_view text);
void SetSprite(Node* node, std::string_view sprite);
void SetActive(Node* node, bool active);
/// The fill of a bar, or of the bar's child "Fill".
void SetFill(Node* node, float value, bool animate);
/// Lights the first `count` children of a row of stars.
void SetStars(Node* row, int count);

/// Takes a row `kind` from `pool` and shows it under `container` at `at`, drawn on `panel`'s layer and sorting.
Node* PlaceRow(Pool* pool, std::string_view kind, Node* container, Node* panel, Vec3 at);

/// Gives the shown `rows` back to `pool`.
template <class Item>
void ReturnRows(Pool* pool, std::vector<Ref<Item>>& rows) {
  for (const Ref<Item>& row : rows)
    if (row && pool) pool->Despawn(row->node());
  rows.clear();
}

/// Builds a list again: the shown `rows` go back to `pool`, then `count` rows step down by `step` from `first`,
/// each filled by `fill(item, index)`.
template <class Item, class Fill>
void RebuildRows(Pool* pool, std::string_view kind, Node* container, Node* panel, std::vector<Ref<Item>>& rows,
                 size_t count, Vec3 first, float step, Fill fill) {
  ReturnRows(pool, rows);
  for (size_t i = 0; i < count; ++i) {
    Node* row = PlaceRow(pool, kind, container, panel, first - Vec3(0, step * static_cast<float>(i), 0));
    if (!row) break;
    if (auto* item = row->template GetComponent<Item>()) {
      fill(*item, i);
      rows.push_back(item);
    }
  }
}

}  // namespace online_screens
}  // namespace zenth
