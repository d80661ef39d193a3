#pragma once

#include <fmt/format.h>

#include <map>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/ref.h"
#include "engine/pool/pool.h"
#include "engine/scene/node.h"
#include "game/ui/widgets.h"

namespace zenth {

/// Binds the tab buttons in `container`, each named by its tab's value name and "TabItem", to `panel`, all shown
/// unselected; a tab without its button is left out.
template <class Tab>
std::map<Tab, Ref<TabItem>> BindTabs(Node* container, BasePanel* panel, int tabCount) {
  std::map<Tab, Ref<TabItem>> tabs;
  for (int i = 0; i < tabCount && container; ++i) {
    const auto type = static_cast<Tab>(i);
    Node* tabNode = container->Find(fmt::format("{}TabItem", EnumName(type)));
    auto* tab = tabNode ? tabNode->GetComponent<TabItem>() : nullptr;
    if (!tab) continue;
    tab->SetTabIndex(i, panel);
    tab->SetTabState(false);
    tabs[type] = tab;
  }
  return tabs;
}

/// The pool "UIItemPool" that the menu's lists share, made under `owner` when none exists yet, holding the item
/// `kind` made from the template `prefab`. Whichever screen made the pool, the kind is added when it is missing; an
/// empty kind adds nothing.
Pool* UIItemPool(Node* owner, std::string_view kind, std::string_view prefab);

}  // namespace zenth
