/*
 * Finds the pool that list cells come from and fits a cell to its panel's layer and sorting.
 */
#include "game/screens/development/cell_lists.h"

#include <string>

#include "game/ui/panel_kit.h"
#include "game/ui/widgets.h"

namespace zenth::cell_lists {

Pool& UIItemPool(Ref<Pool>& pool, Node* owner, std::string_view kind) {
  // Looks the pool up again when the cached one lacks the kind; an empty kind is content with
  // whatever pool is cached.
  if (!pool || (!kind.empty() && !pool->Holds(kind))) {
    pool = zenth::UIItemPool(owner, kind, kind.empty() ? std::string() : "UI/Item/" + std::string(kind));
  }
  return *pool;
}

void SortWithPanel(Node* panel, Node* cell) {
  if (!panel || !cell) return;
  cell->SetLayerDeep(panel->layer);
  if (ChangeSortLayer* sorter = panel->GetComponentInParent<ChangeSortLayer>()) sorter->ChangeSort(cell);
}

}  // namespace zenth::cell_lists
