/*
 * Loads a list entry from its template and fits it into a panel, with a given name, parent, layer,
 * sorting orders and position.
 */
#include "game/screens/levels/panel_entries.h"

#include "game/core/resources_manager.h"
#include "game/ui/widgets.h"

namespace zenth {

Node* LoadPanelEntry(Node* panel, std::string_view templateName, const EntryPlace& place) {
  Node* entry = ResourcesManager::Instance().LoadUIItem(templateName);
  // Null tells callers that build rows in a loop to stop.
  if (!entry) return nullptr;
  if (!place.name.empty()) entry->name = place.name;
  entry->SetParent(place.container ? place.container : panel, false);
  entry->SetLayerDeep(panel->layer);
  if (place.sortWithPanel) {
    if (auto* sorter = panel->GetComponent<ChangeSortLayer>()) sorter->ChangeSort(entry);
  }
  if (place.pos) entry->SetLocalPosition(*place.pos);
  return entry;
}

}  // namespace zenth
