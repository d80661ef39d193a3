#pragma once

#include <string_view>
#include <vector>

#include "engine/pool/pool.h"
#include "engine/scene/node.h"

namespace zenth {

/// How the development screens build their lists of cells from the menu's shared pool.
namespace cell_lists {

/// The menu's pool of list cells, found or made on first use, with the UI item `kind` registered in it.
Pool& UIItemPool(Ref<Pool>& pool, Node* owner, std::string_view kind);

/// Puts a cell built after its panel on the panel's layer and lifts it above the panel's frame, as the panel's sorter
/// lifted the template.
void SortWithPanel(Node* panel, Node* cell);

/// A cell of `kind` taken into `container`, active and on `panel`'s layer; a pooled cell comes back already lifted
/// above the frame (`Cell::sortedWithPanel`), so that is done once. Null when the template has no `Cell`.
template <class Cell>
Cell* Spawn(Pool& pool, std::string_view kind, Node* container, Node* panel) {
  Node* cellNode = pool.Spawn(kind, container);
  if (!cellNode) return nullptr;
  cellNode->SetLayerDeep(panel->layer);
  cellNode->SetActive(true);
  auto* cell = cellNode->GetComponent<Cell>();
  if (cell && !cell->sortedWithPanel) {
    SortWithPanel(panel, cellNode);
    cell->sortedWithPanel = true;
  }
  return cell;
}

/// Gives a list's cells back to the pool and empties the list.
template <class Cell>
void Return(Pool& pool, std::vector<Ref<Cell>>& cells) {
  for (const Ref<Cell>& cell : cells)
    if (cell) pool.Despawn(cell->node());
  cells.clear();
}

}  // namespace cell_lists
}  // namespace zenth
