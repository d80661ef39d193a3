/*
 * Keeps a window's tab buttons and pages matched by child index. BindTabs fills both collections,
 * which MarkTab and ShowPage then read, so it has to run first. The highlight and the visible page
 * change separately, and a full tab switch needs both calls.
 */
#include "game/screens/shop/tabbed_window.h"

namespace zenth {

TabItem* TabbedWindow::Tab(int index) const {
  const auto found = tabs.find(index);
  return found == tabs.end() ? nullptr : found->second.get();
}

void TabbedWindow::BindTabs(int count, int selected, bool initPages) {
  tabs.clear();
  boxList.clear();
  for (int i = 0; i < count; ++i) {
    if (tabItemContainer && i < tabItemContainer->ChildCount()) {
      if (auto* tab = tabItemContainer->Child(i)->GetComponent<TabItem>()) {
        tab->SetTabIndex(i, this);
        tab->SetTabState(i == selected);
        tabs[i] = tab;
      }
    }
    if (boxContainer && i < boxContainer->ChildCount()) {
      Node* page = boxContainer->Child(i);
      page->SetActive(false);
      auto* box = page->GetComponent<PanelBoxBase>();
      if (box && initPages) box->Init();
      // A null box is stored too, so later pages keep their index.
      boxList.emplace_back(box);
    }
  }
}

void TabbedWindow::MarkTab(int from, int to) {
  if (from == to) return;
  if (TabItem* old = Tab(from)) old->SetTabState(false);
  if (TabItem* now = Tab(to)) now->SetTabState(true);
}

// An index that matches no page hides them all.
void TabbedWindow::ShowPage(int index) {
  for (std::size_t i = 0; i < boxList.size(); ++i) {
    if (!boxList[i]) continue;
    if (static_cast<int>(i) == index) {
      boxList[i]->ShowBox();
    } else {
      boxList[i]->HideBox();
    }
  }
}

}  // namespace zenth
