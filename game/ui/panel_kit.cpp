/*
 * Looks the shared pool up by name before creating it, so later screens extend one pool.
 */
#include "game/ui/panel_kit.h"

#include <string>

namespace zenth {

Pool* UIItemPool(Node* owner, std::string_view kind, std::string_view prefab) {
  Pool* pool = Pool::Find("UIItemPool");
  if (!pool) pool = Pool::Create("UIItemPool", owner);
  if (!kind.empty() && !pool->Holds(kind)) pool->Add(std::string(kind), std::string(prefab));
  return pool;
}

}  // namespace zenth
