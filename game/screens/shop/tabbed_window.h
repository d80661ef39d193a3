#pragma once

#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"

namespace zenth {

/// The base of the shop's windows of tab pages (the shop, the recharge and the activity windows): child i of
/// `tabItemContainer` is the button of tab i and child i of `boxContainer` its page. A member keeps its own tab
/// enum and says what a change of tab does besides showing the page.
class TabbedWindow : public BasePanel {
 public:
  Ref<Node> tabItemContainer, boxContainer;
  /// The pages by tab index; a child without a page holds its place empty.
  std::vector<Ref<PanelBoxBase>> boxList;

  TabItem* Tab(int index) const;

 protected:
  /// Binds the first `count` tab buttons to this window, highlights tab `selected` and hides every page; with
  /// `initPages` each page's `Init` runs as well.
  void BindTabs(int count, int selected, bool initPages);
  /// Moves the highlight from tab `from` to tab `to`.
  void MarkTab(int from, int to);
  /// Shows page `index` and hides the others.
  void ShowPage(int index);

 private:
  std::map<int, Ref<TabItem>> tabs;

  REFLECT(TabbedWindow, BasePanel, FIELDS(tabItemContainer, boxContainer));
};

}  // namespace zenth
