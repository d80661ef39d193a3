#include "game/screens/development/cell_lists.h"

#include <string>

#include "game/ui/widgets.h"

namespace zenth::cell_lists {

Pool& UIItemPool(Ref<Pool>& pool, Node* owner, std::string_view kind) {
  if (!pool) {
    pool = Pool::Find("UIItemPool");
    if (!pool) pool = Pool::Create("UIItemPool", owner);
  }
  if (!kind.empty() && !pool->Holds(kind)) pool->Add(std::string(kind), "UI/Item/" + std::string(kind));
  return *pool;
}

void SortWithPanel(Node* panel, Node* cell) {
  if (!panel || !cell) return;
  cell->SetLayerDeep(panel->layer);
  if (ChangeSortLayer* sorter = panel->GetComponentInParent<ChangeSortLayer>()) sorter->ChangeSort(cell);
}

}  // namespace zenth::cell_lists
